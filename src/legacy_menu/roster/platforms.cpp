// The part of `PoolManager` that fills the story page's platforms and the versus page's.
#include "fight/battle/act.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

// The spawn effects build up for this long, and their burst hides the change.
constexpr float kBuildUp = 3.7f;

// From its start, also if the sparks of its last burst are still in the air.
void Replay(Object& effect) {
  effect.Hide();
  effect.Show();
}

}  // namespace

void PoolManager::BringMainHeroToStoryMode() {
  if (LastUsedChar == Instantiated(kLeadHero)) return;
  SendToPool(std::exchange(LastUsedChar, Instantiated(kLeadHero)));
  Run(BringMainHeroToStoryMode_Coroutines());
}

Sequence PoolManager::BringMainHeroToStoryMode_Coroutines() {
  co_await EndOfFrame{};
  PutOnShow(*Instantiated(kLeadHero), *FrontPage);
}

void PoolManager::BringHeroToPartnerPlatform(int partner, int platform) {
  Run(PartnerArrivalCoroutines(PartnerOnCard(partner), &_partner_Platform[platform - 1]));
}

Sequence PoolManager::PartnerArrivalCoroutines(RosterSlot partner, PartnerPlatform* platform) {
  Replay(*platform->spawnParticles);
  co_await Seconds{kBuildUp};
  platform->_current_Partner = &Fetch(partner);
  PutOnShow(*platform->_current_Partner, *platform->container);
}

Sequence PoolManager::FusionUpCoroutines(Fusion fusion) {
  Object* lead = Instantiated(kLeadHero);
  lead->Get<Animator>().Play("level_up_generate_one");
  Replay(*MainHero_SpawnParticles);
  co_await Seconds{kBuildUp};
  SendToPool(lead);
  CurrentActiveHero = LastUsedChar = &Fetch(FusedHero(fusion));
  PutOnShow(*LastUsedChar, *HeroPage);
  PutPartnerBackToPool(1);
  PutPartnerBackToPool(2);
}

void PoolManager::VsMode_Change_Sub_Char(Side side, RosterSlot slot) {
  VsMode_Clear_Platform(side);
  _vs_Char[side] = &Fetch(slot);
  PutOnShow(*_vs_Char[side], *vs_Char_Container[side]);
}

// A record that was kept would later take its character off the other platform.
void PoolManager::VsMode_Clear_Platform(Side side) { SendToPool(std::exchange(_vs_Char[side], nullptr)); }

Sequence PoolManager::SetCharactersToVSModeACTCoroutines() {
  CurrentActiveHero = std::exchange(_vs_Char.hero, nullptr);
  CurrentActiveEnemy = std::exchange(_vs_Char.enemy, nullptr);
  BringEnemyToPlace();
  PlaceHero();
  co_await Seconds{0.1f};
  CurrentActiveHeroMeshRenderer->HideChar();
  _vsAct_Script->Enable();
}

}  // namespace pellumar
