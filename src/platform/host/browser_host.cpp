/*
 * Connects the engine to a canvas in a web page: the page pushes input in, and it waits in a list
 * until PollInput hands it over.
 */
#include "platform/host/browser_host.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/core/log.hpp"

namespace pellumar {
namespace {

constexpr const char* kCanvas = "#screen";

std::vector<InputEvent> pending;

}  // namespace

// C linkage and KEEPALIVE let the page call this by name. The kind arrives as a plain number, so
// the page depends on the values of InputEvent::Kind.
extern "C" EMSCRIPTEN_KEEPALIVE void SendInput(InputEvent::Kind kind, int finger, float x, float y) {
  pending.push_back({kind, finger, {x, y}});
}

BrowserHost::BrowserHost() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  // The world is drawn into a framebuffer of its own, which has the depth and smooths the edges.
  attributes.alpha = attributes.depth = attributes.antialias = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) Fatal("WebGL 2 is not available");
  emscripten_webgl_make_context_current(context);
  MeasureCanvas();
}

void BrowserHost::MeasureCanvas() { emscripten_get_canvas_element_size(kCanvas, &size_.x, &size_.y); }

// The script's result lies in a buffer that the next such call reuses, so it is copied into a
// string at once.
std::string BrowserHost::Locale() const { return emscripten_run_script_string("navigator.language"); }

void BrowserHost::PollInput(std::vector<InputEvent>& events) {
  events.insert(events.end(), pending.begin(), pending.end());
  pending.clear();
}

// The page must have put onDataWritten on Module before the first write, or this call throws.
void BrowserHost::FlushStorage() { EM_ASM(Module.onDataWritten()); }

}  // namespace pellumar
