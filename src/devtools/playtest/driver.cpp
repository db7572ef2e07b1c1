/*
 * Steps an engine over a host that mixes scripted input with the real one. `Send` only queues an
 * event; the next frame's `PollInput` hands it over, so input has no effect until `Frames` runs.
 * Waiting and pressing are built on `WaitUntil`, which runs one frame at a time.
 */
#include "devtools/playtest/driver.hpp"

#include "devtools/playtest/temporary_folder.hpp"
#include "platform/host/frame_pacer.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/render/gl.hpp"

namespace pellumar {

// A real host with scripted input and a chosen locale on top.
class Driver::ScriptedHost : public Host {
 public:
  explicit ScriptedHost(const PlaytestOptions& options) : options_(options) {
    if (options.dataFolder.empty()) temporary_.emplace();
    if (options.window) {
      real = std::make_unique<SdlHost>(options.size);
    } else {
      real = std::make_unique<HeadlessHost>(options.size);
    }
  }

  std::unique_ptr<Host> real;
  std::vector<InputEvent> scripted;

  const std::string& DataPath() const { return temporary_ ? temporary_->Path() : options_.dataFolder; }
  float NextFrameSeconds() {
    // A window is paced by the clock, while a headless run reports the same step for each frame,
    // 1/60 of a second at 60 frames per second, however long the frame took.
    return options_.window ? pacer_.WaitForFrame(options_.framesPerSecond) : 1.f / options_.framesPerSecond;
  }

  IVec2 ScreenSize() const override { return real->ScreenSize(); }
  std::string Locale() const override { return options_.locale; }
  void PollInput(std::vector<InputEvent>& events) override {
    real->PollInput(events);
    // Scripted events follow the real ones in the order they were sent, and are cleared so that
    // each arrives once.
    events.insert(events.end(), scripted.begin(), scripted.end());
    scripted.clear();
  }
  void PrepareGraphics() override { real->PrepareGraphics(); }
  void Present() override { real->Present(); }

 private:
  PlaytestOptions options_;
  std::optional<TemporaryFolder> temporary_;
  FramePacer pacer_;
};

Driver::Driver(const PlaytestOptions& options)
    : host_(std::make_unique<ScriptedHost>(options)),
      engine_(
          std::make_unique<Engine>(*host_, EngineOptions{host_->DataPath(), options.seed, options.window})) {}

// Defined here because `ScriptedHost` is incomplete in the header. The engine, declared after the
// host it uses, is destroyed before it.
Driver::~Driver() = default;

void Driver::Frames(int count) {
  Root().Show();
  for (int i = 0; i < count && !engine_->HasQuit(); ++i) {
    if (beforeFrame) beforeFrame();
    engine_->Frame(host_->NextFrameSeconds());
    if (afterFrame) afterFrame();
  }
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  constexpr double kRounding = 1e-4;
  // Half a second at 60 frames per second is 30 frames. Should their sum fall just short of 0.5,
  // this margin keeps a 31st from running.
  const double end = Time().realNow + seconds - kRounding;
  // The condition is tested before the time, so with 0 seconds it is still tested once, and no
  // frame runs.
  while (!condition()) {
    // After a quit `Frames` runs nothing and the time stands still, so without this test the loop
    // would not end.
    if (Time().realNow >= end || engine_->HasQuit()) return false;
    Frames();
  }
  return true;
}

void Driver::Send(const InputEvent& event) { host_->scripted.push_back(event); }

void Driver::SendTap(Vec2 position) {
  Send({InputEvent::Kind::TouchDown, 0, position});
  Send({InputEvent::Kind::TouchUp, 0, position});
}

void Driver::Tap(Vec2 position) {
  SendTap(position);
  Frames();
}

bool Driver::Press(std::string_view button, float seconds) {
  std::optional<Vec2> spot;
  // The spot comes from the very test that succeeded, and no frame runs before the tap that could
  // move the button.
  if (!WaitUntil([&] { return (spot = FindButton(button)).has_value(); }, seconds)) return false;
  Tap(*spot);
  return true;
}

void Driver::Back() {
  Send({InputEvent::Kind::BackKey});
  Frames();
}

void Driver::Resize(IVec2 size) {
  if (auto* headless = dynamic_cast<HeadlessHost*>(host_->real.get())) {
    headless->size = size;
  } else {
    // The constructor makes only these two kinds of host, so one that is not headless is an
    // `SdlHost`.
    static_cast<SdlHost&>(*host_->real).Resize(size);
  }
}

bool Driver::Shot(const std::string& path) {
  engine_->Draw();
  Pixels pixels = ReadPixels(ScreenSize());
  // Every fourth byte, from index 3, is an alpha; 255 makes the picture opaque whatever the
  // drawing left there.
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
  return SavePng(pixels, path);
}

}  // namespace pellumar
