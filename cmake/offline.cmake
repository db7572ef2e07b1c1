# Writes a site's service worker, which names each file of the site with its digest and the build for them all, so that
# a change to any file makes a new worker and the same files make the same one.
#   cmake -DFOLDER=build/web/site -P cmake/offline.cmake
cmake_path(ABSOLUTE_PATH FOLDER)
file(GLOB names LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM names offline.js)
list(SORT names)
set(FILES "{")
foreach(name ${names})
  file(SHA256 ${FOLDER}/${name} digest)
  string(APPEND FILES "\n  '${name}': '${digest}',")
endforeach()
string(APPEND FILES "\n}")
string(SHA256 BUILD "${FILES}")
string(SUBSTRING ${BUILD} 0 16 BUILD)

file(READ ${CMAKE_CURRENT_LIST_DIR}/../src/app/page/offline.js worker)
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE ${FOLDER}/offline.js "${worker}")
