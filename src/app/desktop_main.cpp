// The game in a desktop window.
#include <random>

#include "platform/engine.hpp"
#include "platform/host/frame_pacer.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/storage/folder_lock.hpp"
#include "scene/game_scene.hpp"

int main() {
  using namespace pellumar;
  const std::string folder = DataFolder::DefaultPath();
  // Before anything reads the player's data, and until the engine has stored it for the last time.
  const FolderLock lock(folder);
  // Both refusals show a window first, because a player who started the game from an icon may see
  // no terminal.
  if (lock.InUse()) {
    SdlHost::ShowMessage(
        "Pellumar is already running with this player's progress.\n"
        "Close that game first, then start Pellumar again.");
    Fatal("{} is in use by another game that is running", folder);
  }
  if (!lock.Unopenable().empty()) {
    SdlHost::ShowMessage(
        fmt::format("Pellumar cannot tell whether another game is using this player's progress:\n{}.\n"
                    "Delete that file while no game is running, then start Pellumar again.",
                    lock.Unopenable()));
    Fatal("{}", lock.Unopenable());
  }

  // Locals are destroyed in reverse order: the scene goes before the engine, the engine before its
  // host, and the lock last of all. Moving the lock below the engine would free the folder while
  // the engine could still write to it.
  SdlHost host;
  Engine engine(host, {.dataFolder = folder, .seed = std::random_device{}(), .live = true});
  GameScene game(engine.GetScene().Root());
  game.root.Show();

  // The target rate is asked for anew before each frame, so a change of it takes effect at the
  // next wait.
  FramePacer pacer;
  while (!engine.HasQuit()) engine.Frame(pacer.WaitForFrame(engine.TargetFrameRate()));
}
