# `libraries`: everything that the game takes from the system's packages.
add_library(libraries INTERFACE)

if(EMSCRIPTEN)
  # The browser's compiler must not see /usr/include, so it gets a folder of links to the header-only ones.
  set(links ${CMAKE_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${links})
  foreach(library fmt glm nlohmann stb tiny_gltf.h)
    file(CREATE_LINK /usr/include/${library} ${links}/${library} SYMBOLIC)
  endforeach()
  target_include_directories(libraries SYSTEM INTERFACE ${links})
  # The headers' checks carry their file names into the game. Named from the source folder, the same commit builds the
  # same site in any folder, and the site names no folder of the machine that built it.
  target_compile_options(libraries INTERFACE -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                                             -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
  target_compile_definitions(libraries INTERFACE FMT_HEADER_ONLY)
  target_compile_options(libraries INTERFACE -fcoroutines-ts -Wno-deprecated-experimental-coroutine)
  target_link_libraries(libraries INTERFACE openal)
else()
  find_package(fmt REQUIRED)
  find_package(pugixml REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2 openal)
  target_link_libraries(libraries INTERFACE fmt::fmt PkgConfig::SYSTEM_LIBRARIES)
endif()
