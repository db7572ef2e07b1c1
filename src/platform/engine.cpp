/*
 * Steps the game one frame at a time: due answers and input come first, then the scene and its
 * animators, then sound and drawing if the engine is live, and at last the preferences. The free
 * functions at the end reach the one current engine, which the constructor sets and the destructor
 * clears; outside that span they abort. Draw makes the graphics objects when they are first
 * needed, and again after ForgetGraphics.
 */
#include "platform/engine.hpp"

#include "platform/animation/animator.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/render/world_renderer.hpp"
#include "platform/ui/ui_painter.hpp"

namespace pellumar {
namespace {

Engine* current = nullptr;

Engine& Current() {
  Assert(current != nullptr, "there is no engine");
  return *current;
}

}  // namespace

struct Engine::Graphics {
  WorldRenderer world;
  UiPainter interface;
};

Engine::Engine(Host& host, const EngineOptions& options)
    : host_(host), live_(options.live), dataFolder_(options.dataFolder), random_(options.seed) {
  current = this;
  dataFolder_.onWritten = [this] { host_.FlushStorage(); };
  if (live_) mixer_ = std::make_unique<Mixer>();
}

Engine::~Engine() {
  preferences_.Store();
  current = nullptr;
}

void Engine::Frame(float realSeconds) {
  scene_.BeginFrame(realSeconds);
  DeliverAnswers();
  HandleInput();
  scene_.Update();
  Animator::AdvanceAll(Time().delta);
  if (live_) {
    mixer_->Update();
    Draw();
    host_.Present();
  }
  scene_.EndFrame();
  StorePreferences();
}

DrawStats Engine::Draw() {
  host_.PrepareGraphics();
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  Animator::PoseAll();
  DrawStats stats;
  graphics_->world.Draw(host_.ScreenSize(), stats);
  graphics_->interface.Draw(host_.ScreenSize(), stats);
  return stats;
}

void Engine::ForgetGraphics() { graphics_.reset(); }

// Answers given meanwhile wait for a later frame. Those due together come in the order of their requests.
void Engine::DeliverAnswers() {
  const double now = Time().realNow;
  auto waiting = answers_.begin();
  for (Answer& answer : answers_) {
    if (answer.due <= now) {
      dueAnswers_.push_back(std::move(answer));
    } else {
      // Moving a function onto itself could empty it, so an answer already in place is left alone.
      // With dues of 1, 5 and 2 at time 3, the 5 moves to the front and stays.
      if (&*waiting != &answer) *waiting = std::move(answer);
      ++waiting;
    }
  }
  answers_.erase(waiting, answers_.end());
  // Only now may answers run: they can call AnswerLater, which appends to answers_ and would upset
  // the loop above.
  for (const Answer& due : dueAnswers_) due.answer();
  dueAnswers_.clear();
}

void Engine::HandleInput() {
  input_.clear();
  host_.PollInput(input_);
  // Animators move parts of the interface too, and a touch must find them whether or not frames are drawn.
  if (!input_.empty()) Animator::PoseAll();
  for (const InputEvent& event : input_) touches_.Route(event);
}

void Engine::StorePreferences() {
  constexpr double kSecondsBetweenRetries = 2;
  // Quitting skips the wait, so that one more attempt is made before the end.
  if (!quit_ && Time().realNow < nextStoreAttempt_) return;
  // A failure at second 10 puts off the next attempt to second 12.
  if (!preferences_.Store()) nextStoreAttempt_ = Time().realNow + kSecondsBetweenRetries;
}

IVec2 ScreenSize() { return Current().host_.ScreenSize(); }

std::string SystemLanguage() {
  const std::string locale = Current().host_.Locale();
  // Both de-DE and de_DE.UTF-8 give de; without a separator the whole text remains.
  return locale.substr(0, locale.find_first_of("_-."));
}

void SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate_ = framesPerSecond; }

void QuitApplication() { Current().quit_ = true; }

Preferences& Prefs() { return Current().preferences_; }

DataFolder& PlayerData() { return Current().dataFolder_; }

Random& Dice() { return Current().random_; }

void AnswerNextFrame(std::function<void()> answer) { AnswerLater(0, std::move(answer)); }

void AnswerLater(double seconds, std::function<void()> answer) {
  Current().answers_.push_back({Time().realNow + seconds, std::move(answer)});
}

}  // namespace pellumar
