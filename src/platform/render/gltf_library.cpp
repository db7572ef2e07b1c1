// Its writer uses file streams without including them.
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include "platform/render/gltf_library.hpp"
