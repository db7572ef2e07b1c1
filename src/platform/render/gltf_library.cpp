#define TINYGLTF_IMPLEMENTATION
#include "platform/render/gltf_library.hpp"
