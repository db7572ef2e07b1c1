#include "devtools/tools/rehearsal.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/stage/lighting.hpp"
#include "frontend/shell/splash.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "scene/battle/fighter_template.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {

void Rehearsal::Prepare() {
  // It would bring the menu up over the stage.
  if (auto* splash = game_.splash.FindBelow<UI_CAM_SCRIPT>()) splash->Owner().Destroy();
  if (game_.arena->FindBelow<PlayerScript>()) return;

  game_.spawner->ChooseStage(Stage::City);
  game_.lighting->StageLight();
  PlayerScript& hero = BringOn(Side::Hero);
  PlayerScript& enemy = BringOn(Side::Enemy);
  KeepTheBattleOut(hero, enemy);
  DirectTheEnemy(hero, enemy);
  game_.director->GetStageCharacterScripts();

  // A fighter without health would blink red at the first hit.
  InsertFighters(hero.Owner().Get<CharStatisticScript>(), enemy.Owner().Get<CharStatisticScript>(), 1);
  THEPLAYERSTATS::CalculateFightVariable();
}

PlayerScript& Rehearsal::BringOn(Side side) {
  const std::optional<CharacterCode> code = CharacterCode::Parse(cast[side]);
  if (!code) Log("There is no character \"{}\": {} stands in.", cast[side], CharacterCode{}.Text());
  Object& space = *(side == Side::Hero ? game_.director->PlayerContainer : game_.director->EnemyContainer);
  Object& fighter = space.Instantiate(FighterTemplate(code.value_or(CharacterCode{}).Text()));
  fighter.Get<Animator>().Play("Fight Idle");
  return fighter.Get<PlayerScript>();
}

// These events would swap the hero, open the next mini-game or end the battle.
void Rehearsal::KeepTheBattleOut(PlayerScript& hero, PlayerScript& enemy) {
  Animator& attacker = *hero.thisAnimator;
  attacker.OnEvent("LevelUpSuccessEnd", [&attacker] { attacker.Play("PlayerSpecial"); });
  for (const char* event : {"BlockingEnd", "CheckBlockingEnd"}) {
    enemy.thisAnimator->OnEvent(event, [&director = *game_.director] {
      director.SetAllCharacterAnimationToFightingIdle();
      director.TurnOffAllBodyCam();
    });
  }
}

void Rehearsal::DirectTheEnemy(PlayerScript& hero, PlayerScript& enemy) {
  Animator& attacker = *hero.thisAnimator;
  // It steps back as it does in a battle, out of the way of the hero's cameras.
  attacker.OnEvent("ActivateSpecialScript", [&hero, &enemy] {
    hero.SpecialEmptyContainer->Show();
    enemy.thisAnimator->Play("blocking_idle");
  });

  // Taking the beam would bring a hidden enemy back into view.
  const MeshRenderer& target = *enemy._playerMesh->thisCharMesh;
  attacker.OnEvent("BlockingHits", [&hero, &target] {
    if (target.IsEnabled()) hero.BlockingHits();
  });
}

}  // namespace pellumar
