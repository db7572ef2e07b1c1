// Sets the arena up for the tools that work without a battle: no splash, a stage, and two fighters on it
// whose clips hand nothing over to the battle.
#pragma once

#include <string>

#include "fight/side.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class PlayerScript;
struct GameScene;

class Rehearsal : public Component {
 public:
  explicit Rehearsal(GameScene& game) : game_(game) {}

  PerSide<std::string> cast{"8a", "9a"};  // character codes

  // Whoever is on the stage already, from a battle or from an earlier call, stays there.
  void Prepare();

 private:
  PlayerScript& BringOn(Side side);
  void KeepTheBattleOut(PlayerScript& hero, PlayerScript& enemy);
  static void DirectTheEnemy(PlayerScript& hero, PlayerScript& enemy);

  GameScene& game_;
};

}  // namespace pellumar
