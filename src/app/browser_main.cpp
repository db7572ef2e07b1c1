// The game in a browser. The page owns the loop, and calls these functions.
#include <emscripten.h>

#include <random>

#include "platform/engine.hpp"
#include "platform/host/browser_host.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {
namespace {

struct BrowserGame {
  BrowserHost host;
  Engine engine{host, {.dataFolder = BrowserHost::kDataFolder, .seed = std::random_device{}(), .live = true}};
  GameScene scene{engine.GetScene().Root()};
};

// Lives until the page is closed.
BrowserGame* game = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void StartGame() {
  game = new BrowserGame;
  game->scene.root.Show();
}

// False once the player has quit.
EMSCRIPTEN_KEEPALIVE bool RunFrame(float seconds) {
  game->host.MeasureCanvas();
  game->engine.Frame(seconds);
  return !game->engine.HasQuit();
}

EMSCRIPTEN_KEEPALIVE int FrameRate() { return game->engine.TargetFrameRate(); }

EMSCRIPTEN_KEEPALIVE void ForgetGraphics() { game->engine.ForgetGraphics(); }
}

}  // namespace pellumar
