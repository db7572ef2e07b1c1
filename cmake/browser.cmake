# The browser build: site/ is a folder of static files that any web server can host.
set(site ${CMAKE_BINARY_DIR}/site)
set(page ${CMAKE_SOURCE_DIR}/src/app/page)

add_executable(pellumar src/app/browser_main.cpp)
target_link_libraries(pellumar PRIVATE scene idbfs.js)
target_link_options(
  pellumar PRIVATE
  --no-entry -sMODULARIZE -sEXPORT_NAME=loadPellumar -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB
  "SHELL:--pre-js ${page}/exports.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")

file(GLOB_RECURSE assets CONFIGURE_DEPENDS assets/*)
set_target_properties(pellumar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} LINK_DEPENDS "${assets};${page}/exports.js")

foreach(file ${page}/index.html ${page}/page.css ${page}/page.js ${page}/words.js assets/ui/icon.png assets/ui/logo.png)
  cmake_path(GET file FILENAME name)
  configure_file(${file} ${site}/${name} COPYONLY)
endforeach()
