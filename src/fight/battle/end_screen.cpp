/*
 * Writes the earned bonus into its label before asking the controller to show the tripled figure.
 */
#include "fight/battle/end_screen.hpp"

#include "fight/battle/state_machine.hpp"

namespace pellumar {

void EndScreenCheckScript::OnEnable() {
  _bonus_shardNumber->text = std::to_string(GAMECORESCRIPT::SpinBonusEarned);
  _wow_3x_Bonus->Show();
  gamecore->Shard_Tripled();
}

}  // namespace pellumar
