# Names the game's package in its script for the package's bytes, in place of the random number that the packer draws
# at each link, so that the same files make the same script. Only the packer's cache of packages in IndexedDB reads
# that name, and the game does not use that cache.
#   cmake -DFOLDER=build/web/site -P cmake/package_name.cmake
file(SHA256 ${FOLDER}/pellumar.data digest)
file(READ ${FOLDER}/pellumar.js script)
set(pattern "\"package_uuid\":\"[^\"]*\"")
if(NOT script MATCHES "${pattern}")
  message(FATAL_ERROR "${FOLDER}/pellumar.js names no package")
endif()
string(REGEX REPLACE "${pattern}" "\"package_uuid\":\"${digest}\"" script "${script}")
file(WRITE ${FOLDER}/pellumar.js "${script}")
