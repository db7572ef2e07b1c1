// The frame loop's body: it owns the scene and steps everything in a fixed order, on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "platform/host/host.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/ui/touch_router.hpp"

namespace pellumar {

struct DrawStats;
class Mixer;

struct EngineOptions {
  std::string dataFolder;
  std::uint64_t seed = 1;
  bool live = false;  // draws every frame and makes sound; otherwise it draws only when asked to
};

class Engine {
 public:
  Engine(Host& host, const EngineOptions& options);
  ~Engine();

  Scene& GetScene() { return scene_; }

  void Frame(float realSeconds);
  // Draws the scene as it stands, without presenting it.
  DrawStats Draw();
  // For a host that has lost its OpenGL context: the next drawing makes everything anew.
  void ForgetGraphics();

  bool HasQuit() const { return quit_; }
  int TargetFrameRate() const { return targetFrameRate_; }

 private:
  friend IVec2 ScreenSize();
  friend std::string SystemLanguage();
  friend void SetTargetFrameRate(int);
  friend void QuitApplication();
  friend Preferences& Prefs();
  friend DataFolder& PlayerData();
  friend Random& Dice();
  friend void AnswerNextFrame(std::function<void()>);
  friend void AnswerLater(double, std::function<void()>);

  struct Graphics;
  struct Answer {
    double due;  // in real time
    std::function<void()> answer;
  };

  void DeliverAnswers();
  void HandleInput();
  void StorePreferences();

  Host& host_;
  const bool live_;
  DataFolder dataFolder_;
  Preferences preferences_{dataFolder_};
  double nextStoreAttempt_ = 0;
  Random random_;
  Scene scene_;
  TouchRouter touches_;
  std::vector<InputEvent> input_;
  std::vector<Answer> answers_;
  std::vector<Answer> dueAnswers_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Mixer> mixer_;
  int targetFrameRate_ = 60;
  bool quit_ = false;
};

}  // namespace pellumar
