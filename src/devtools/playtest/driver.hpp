// Runs an engine frame by frame and works it as a player would, through the real input path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "devtools/playtest/screen_reader.hpp"
#include "platform/engine.hpp"

namespace pellumar {

struct PlaytestOptions {
  std::string dataFolder = "";  // a temporary one if empty
  std::uint64_t seed = 1;
  IVec2 size{1280, 720};
  int framesPerSecond = 60;
  std::string locale = "en_US";
  bool window = false;  // otherwise headless, on a fixed clock and as fast as it can go
};

class Driver {
 public:
  explicit Driver(const PlaytestOptions& options = {});
  virtual ~Driver();

  // For whoever watches every frame, no matter who runs it.
  std::function<void()> beforeFrame, afterFrame;

  Engine& GetEngine() { return *engine_; }
  // Shown at the first frame, so that switches can be set before anything is created.
  Object& Root() { return engine_->GetScene().Root(); }

  void Frames(int count = 1);
  // In real time: also while the game is paused.
  void Wait(float seconds);
  // False if the time ran out.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

  // Input arrives in the next frame. `Tap`, `Press` and `Back` run that frame; `Send` and `SendTap` do not.
  void Send(const InputEvent& event);
  void SendTap(Vec2 position);
  void Tap(Vec2 position);
  // Waits until the button can be pressed. False if the time ran out.
  [[nodiscard]] bool Press(std::string_view button, float seconds = 30);
  void Back();

  // The screen has that size from the next frame on, as a folding phone's that is opened or shut; a window
  // takes it as the desktop allows.
  void Resize(IVec2 size);
  bool Shot(const std::string& path);

 private:
  class ScriptedHost;

  std::unique_ptr<ScriptedHost> host_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace pellumar
