// Captions that an asset holds in pairs, a pair for each language: {"en": ["...", "..."], "id": ...}.
#pragma once

#include "localisation/caption.hpp"

namespace pellumar {

class JsonValue;

// `which` is 0 or 1. The texts are kept for the life of the process.
Caption ReadCaptionOfPair(const JsonValue& pairs, int which);

}  // namespace pellumar
