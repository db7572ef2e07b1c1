// What the benchmark puts in place of the drivers and the allocator. The linker sends the game's calls here.
#pragma once

#include <cstdint>

namespace pellumar {

// Lets go of the OpenGL context. Every OpenGL call then does nothing, and reports that it worked.
void UnplugGraphicsDriver();

// Sound goes to a device that plays only when it is told to, so that the mixer has as much to decode in each
// frame as it has in real time.
void PlaySound(float seconds);

// Calls of `operator new` on this thread so far.
std::int64_t AllocationCount();

}  // namespace pellumar
