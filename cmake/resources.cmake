# The programs look for assets/ and fonts/ beside themselves.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE font /usr/share/fonts/Play-Bold.ttf)
if(NOT font)
  message(FATAL_ERROR "Play-Bold.ttf was not found: install the package fonts-play")
endif()
list(GET font 0 font)
configure_file(${font} ${CMAKE_BINARY_DIR}/fonts/Play-Bold.ttf COPYONLY)
