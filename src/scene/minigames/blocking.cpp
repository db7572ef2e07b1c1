// The blocking of the enemy's normal attacks: one dial and the stop button.
#include "minigames/blocking/enemy_attack.hpp"
#include "minigames/blocking/enemy_attack_tutorial.hpp"
#include "scene/minigames/mini_games.hpp"
#include "scene/minigames/tutorial_pieces.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"BLOCK!", "TANGKIS!", "TANGKIS!", "SALAGIN!", "BLOQUEIE!", "BLOCKEN!"};

// The demonstration gets its own dial, so the tutorial never touches the bar that the game reads.
void AddBlockingTutorial(EnemyAttckScript& game) {
  EnemyAttackTutorial& tutorial = AddTutorial<EnemyAttackTutorial>(game);
  AddBarDemonstration(tutorial);
  tutorial.Instruction1 = &AddInstruction(tutorial.Owner(), Hint::_push_this_button);
  tutorial.Instruction2 = &AddInstruction(tutorial.Owner(), Hint::_when_indicator);
}

}  // namespace

// Only the dial and button go into the hidden container. The title and shouts hang on the folder,
// so the opening can show before the dial does. AddOpening must run before the return, since
// BuildMiniGames takes titleText from the result.
EnemyAttckScript& BuildBlocking(Object& folder) {
  EnemyAttckScript& game = folder.Add<EnemyAttckScript>();
  game.ImageContainer = &AddHiddenGroup(folder, "Dial and button");
  game.bar = AddTimingBar(*game.ImageContainer, kDialSpot);
  game._level_Color = {palette::kCyan, palette::kAmber, Rgb(0xff7a2e), Rgb(0xd45cff)};
  // The label's address is kept so that the number can be rewritten; the bar has to be stored
  // first.
  game._BarNumber = &AddDialNumber(game.bar, "01");
  // The button arrives disabled, so a press does nothing until it is enabled.
  game.StopingButton = &AddStopButton(*game.ImageContainer, [&game] { game.StopsTheBar(); });

  game._buttonClick1 = &AddSound(folder, "effects/click_1");
  game._wrongButtonSound = &AddSound(folder, "effects/wrong");
  game._beep = &AddSound(folder, "effects/beep");
  AddOpening(game, kTitle, icon::kShield, palette::kCyan);
  AddBlockingTutorial(game);
  return game;
}

}  // namespace pellumar
