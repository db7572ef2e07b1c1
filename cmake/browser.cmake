# The browser build. A site is a folder of static files that any web server can host.
set(page ${CMAKE_SOURCE_DIR}/src/app/page)
file(GLOB_RECURSE assets CONFIGURE_DEPENDS assets/*)
include(cmake/site_files.cmake)
# Each of the site's own files comes from the page's folder, or else from the game's pictures. Only the desktop's
# window shows a home screen file, so the game's packed files leave them out.
set(site_sources)
set(home_screen_pictures)
foreach(name ${site_page_files} ${site_home_screen_files})
  if(EXISTS ${page}/${name})
    list(APPEND site_sources ${page}/${name})
  else()
    list(APPEND site_sources ${CMAKE_SOURCE_DIR}/assets/ui/${name})
    if(name IN_LIST site_home_screen_files)
      list(APPEND home_screen_pictures assets/ui/${name})
    endif()
  endif()
endforeach()
# The game's files are packed one by one in the order of their names, since a folder's listing is in another order on
# another file system.
set(packed)
foreach(file ${assets})
  cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE name)
  if(NOT name IN_LIST home_screen_pictures)
    list(APPEND packed "SHELL:--preload-file ${file}@/${name}")
  endif()
endforeach()

function(add_site name)
  set(folder ${CMAKE_BINARY_DIR}/${name})
  add_executable(pellumar-${name} src/app/browser_main.cpp ${ARGN})
  target_link_libraries(pellumar-${name} PRIVATE scene idbfs.js)
  target_link_options(
    pellumar-${name} PRIVATE
    --no-entry -sMODULARIZE -sEXPORT_NAME=loadPellumar -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB
    "SHELL:--pre-js ${page}/exports.js"
    ${packed} "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")
  set_target_properties(
    pellumar-${name} PROPERTIES
    OUTPUT_NAME pellumar
    RUNTIME_OUTPUT_DIRECTORY ${folder}
    LINK_DEPENDS "${assets};${page}/exports.js")
  add_custom_command(
    TARGET pellumar-${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${CMAKE_SOURCE_DIR}/cmake/package_name.cmake)

  set(copies)
  foreach(file ${site_sources})
    cmake_path(GET file FILENAME copy)
    configure_file(${file} ${folder}/${copy} COPYONLY)
    list(APPEND copies ${folder}/${copy})
  endforeach()

  # The list of the site's files and the service worker name every other file of the site, so they are written last.
  # The target that has the site's name builds all of it.
  add_custom_command(
    OUTPUT ${folder}/offline.js ${folder}/build.json
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${CMAKE_SOURCE_DIR}/cmake/offline.cmake
    DEPENDS pellumar-${name} ${copies} ${page}/offline.js ${CMAKE_SOURCE_DIR}/cmake/offline.cmake
            ${CMAKE_SOURCE_DIR}/cmake/site_files.cmake)
  add_custom_target(${name} ALL DEPENDS ${folder}/offline.js)
endfunction()

add_site(site)
add_site(probed-site tests/programs/browser_probe.cpp src/devtools/playtest/screen_reader.cpp)
