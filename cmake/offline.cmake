# Writes a site's list of its files, build.json, which the page reads first, and its service worker, which keeps them.
# Both name each file of the site with its size and the SHA-256 digest of its bytes, and the build for them all, so
# that a change to any file makes a new build and a new worker, and the same files make the same ones.
#   cmake -DFOLDER=build/web/site -P cmake/offline.cmake
cmake_path(ABSOLUTE_PATH FOLDER)
file(GLOB names LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM names offline.js build.json)
list(SORT names)
set(digests)
set(sizes)
foreach(name ${names})
  file(SHA256 ${FOLDER}/${name} digest)
  file(SIZE ${FOLDER}/${name} size)
  string(APPEND digests "\n  '${name}': '${digest}',")
  string(APPEND sizes ",\n    \"${name}\": {\"bytes\": ${size}, \"sha256\": \"${digest}\"}")
endforeach()
string(SHA256 BUILD "${digests}")
string(SUBSTRING ${BUILD} 0 16 BUILD)

string(SUBSTRING "${sizes}" 1 -1 sizes)
file(WRITE ${FOLDER}/build.json "{\n  \"build\": \"${BUILD}\",\n  \"files\": {${sizes}\n  }\n}\n")
file(SHA256 ${FOLDER}/build.json digest)
set(FILES "{${digests}\n  'build.json': '${digest}',\n}")

file(READ ${CMAKE_CURRENT_LIST_DIR}/../src/app/page/offline.js worker)
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE ${FOLDER}/offline.js "${worker}")
