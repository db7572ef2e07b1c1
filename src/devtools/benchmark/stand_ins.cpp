/*
 * Stands between the game and the graphics, sound and memory libraries, so that the game's own
 * work can be timed without them. The linker leads the wrapped calls here, and most pass through
 * to the library. Once `UnplugGraphicsDriver` has set its flag, the OpenGL questions whose answers
 * the game needs are answered here. The opened sound device is remembered, and plays when
 * `PlaySound` pulls samples out of it.
 */
#include "devtools/benchmark/stand_ins.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/core/log.hpp"

namespace {

constexpr int kSampleRate = 44100;

bool unplugged = false;
ALCdevice* soundDevice = nullptr;
// One counter a thread, so the count needs no lock and other threads' allocations do not show up
// in it.
thread_local std::int64_t allocations = 0;

}  // namespace

// With the linker's `--wrap=NAME`, our calls of NAME reach `__wrap_NAME`, and `__real_NAME` is the library's.
extern "C" {

decltype(glGetShaderiv) __real_glGetShaderiv, __real_glGetProgramiv;
decltype(glGetString) __real_glGetString;
decltype(glCheckFramebufferStatus) __real_glCheckFramebufferStatus;
decltype(alcCreateContext) __real_alcCreateContext;
// The compiler's name for `operator new(std::size_t)` where that type is an `unsigned long`.
void* __real__Znwm(std::size_t size);

// Success is written first: a call that does nothing leaves it standing, while a real driver
// overwrites it with the true answer.
void __wrap_glGetShaderiv(GLuint shader, GLenum question, GLint* answer) {
  *answer = GL_TRUE;
  __real_glGetShaderiv(shader, question, answer);
}

void __wrap_glGetProgramiv(GLuint program, GLenum question, GLint* answer) {
  *answer = GL_TRUE;
  __real_glGetProgramiv(program, question, answer);
}

const GLubyte* __wrap_glGetString(GLenum name) {
  return unplugged ? reinterpret_cast<const GLubyte*>("") : __real_glGetString(name);
}

// A call that does nothing cannot return the status for a complete framebuffer, so it is given
// here.
GLenum __wrap_glCheckFramebufferStatus(GLenum target) {
  return unplugged ? GL_FRAMEBUFFER_COMPLETE : __real_glCheckFramebufferStatus(target);
}

ALCdevice* __wrap_alcOpenDevice(const ALCchar*) { return soundDevice = alcLoopbackOpenDeviceSOFT(nullptr); }

// The caller's attributes are replaced, because a loopback device must be told its format. It has
// to match the buffer in `PlaySound`: two channels of floats at `kSampleRate`.
ALCcontext* __wrap_alcCreateContext(ALCdevice* device, const ALCint*) {
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           kSampleRate,
                           0};
  return __real_alcCreateContext(device, format);
}

// `operator new`.
void* __wrap__Znwm(std::size_t size) {
  ++allocations;
  return __real__Znwm(size);
}
}

namespace pellumar {

void UnplugGraphicsDriver() {
  if (SDL_GL_MakeCurrent(nullptr, nullptr) != 0) Fatal("OpenGL cannot be let go of ({})", SDL_GetError());
  // Set after the context is gone, so that until then the real driver is asked.
  unplugged = true;
}

void PlaySound(float seconds) {
  if (!soundDevice) Fatal("OpenAL has no loopback device");
  // Rounds down: 0.016 s gives 705 frames, which take 1410 floats, one for each ear.
  const int frames = static_cast<int>(seconds * kSampleRate);
  std::vector<float> samples(2 * frames);
  alcRenderSamplesSOFT(soundDevice, samples.data(), frames);
}

std::int64_t AllocationCount() { return allocations; }

}  // namespace pellumar
