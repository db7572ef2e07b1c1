// The game in a desktop window.
#include <random>

#include "platform/engine.hpp"
#include "platform/host/frame_pacer.hpp"
#include "platform/host/sdl_host.hpp"
#include "scene/game_scene.hpp"

int main() {
  using namespace pellumar;
  SdlHost host;
  Engine engine(host,
                {.dataFolder = DataFolder::DefaultPath(), .seed = std::random_device{}(), .live = true});
  GameScene game(engine.GetScene().Root());
  game.root.Show();

  FramePacer pacer;
  while (!engine.HasQuit()) engine.Frame(pacer.WaitForFrame(engine.TargetFrameRate()));
}
