/*
 * Turns the battle's requests into animator states, parameters, cameras, effects and health bar
 * updates for the two fighters. GetStageCharacterScripts has to run first for each battle, since
 * most methods go through the fighter pointers that it fills some frames later. Fighters answer
 * through their animation events: GetReaction leads to React, and BlockingHits to
 * PlayBlockingAnimation. A special attack stores its outcome in defenceAnimation_ before the
 * defender's animation reads it. The counters of the beat-em are static and shared with
 * PlayerScript and BeatEmLimits.
 */
#include "fight/fighters/director.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/dialogue.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/registry.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

constexpr float kAuraBrightness = 11;

// In the order of `DefenceOutcome`.
constexpr std::array kDefenceStates{"blocking_shield", "blocking_normal", "blocking_death"};

void ShowOnSide(Object& effect, Side side) {
  // The sign is set, not flipped, so the effect can be shown on the same side twice running. An x
  // of 2 becomes -2 for the hero and 2 for the enemy.
  float& x = effect.local.position.x;
  x = side == Side::Hero ? -std::abs(x) : std::abs(x);
  effect.Show();
}

}  // namespace

Sequence ActionAnimationManager::FindManagers() {
  // The manager pointers stay null until this wait is over, so methods that use them must not be
  // called before.
  co_await Seconds{0.3f};
  gamecore = StaticScript::_sceneGameCore;
  _poolMan = StaticScript::_scenePoolManager;
  _audioMan = StaticScript::_sceneAudioManager;
}

void ActionAnimationManager::GetStageCharacterScripts() {
  // The counters are cleared at once, but the fighter pointers keep their old values until
  // LookUpFighters has waited its two frames.
  NumberOfQueuedAnim = 0;
  BeatEmLimits::totalAttackAnimation = 0;
  delayActionCamChange = false;
  Run(LookUpFighters());
}

Sequence ActionAnimationManager::LookUpFighters() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  PlayerAnims = &PlayerContainer->GetBelow<Animator>();
  EnemyAnim = &EnemyContainer->GetBelow<Animator>();
  heroCharScript = &PlayerContainer->GetBelow<PlayerScript>();
  enemyCharScript = &EnemyContainer->GetBelow<PlayerScript>();
  // Set explicitly, because the same fighter may have stood on the hero's side in an earlier
  // battle.
  enemyCharScript->playerStatus = Side::Enemy;
  // Both fighters must be known by now, as AdoptHero turns off the cameras of both.
  AdoptHero();
  AuraMaterial.SetColour(kEmissionProperty, heroCharScript->__player_Aura * kAuraBrightness);
  co_await EndOfFrame{};
  for (const Side side : kSides) {
    ShowOnHud(side);
    DialogueManager::Speaker& speaker = DialogueManager::Fighting[side];
    speaker.NameA = Fighter(side)._nameOfCharacterA;
    speaker.NameB = Fighter(side)._nameOfCharacterB.Text();
    // Read back from the bar after ShowOnHud, so the speaker also gets the picture that a fighter
    // without one of its own was given.
    speaker.Pic = _healthbarmanager->bars[side].pic->sprite;
  }
  co_await Seconds{0.3f};
  co_await EndOfFrame{};
  enemyCharScript->PlayIntroMusic();
}

Sequence ActionAnimationManager::AdoptNewForm() {
  // The caller has already replaced the hero's pointers, so nothing is looked up here. The enemy's
  // pointers stay as they are.
  co_await Until{[this] { return heroCharScript != nullptr; }};
  co_await EndOfFrame{};
  AdoptHero();
  ShowOnHud(Side::Hero);
}

void ActionAnimationManager::AdoptHero() {
  heroCharScript->playerStatus = Side::Hero;
  heroCharScript->CurrentAttackNumber = 0;
  GAMECORESCRIPT::PlayerSpecialButtonNumbers = heroCharScript->PlayerSpecialRequiredButtonNumbers;
  TurnOffAllBodyCam();
}

void ActionAnimationManager::ShowOnHud(Side side) {
  const PlayerScript& fighter = Fighter(side);
  FighterBars& bars = _healthbarmanager->bars[side];
  bars.name->text = fighter._nameOfCharacterA;
  bars.mesh = fighter._playerMesh;
  bars.pic->sprite = fighter._charPic_s;
  if (!fighter._charPic_s) _healthbarmanager->SetImageDefault(side);
}

void ActionAnimationManager::PlayFightMusic() { _audioMan->PlayFigthMusic(); }

void ActionAnimationManager::ShowPlaying(Side side, std::string_view state) {
  Fighter(side).MakeMeshVisible();
  AnimatorOf(side).Play(state);
}

void ActionAnimationManager::SetAllCharacterAnimationToFightingIdle() {
  for (const Side side : kSides) ShowPlaying(side, "Fight Idle");
  SetAnimationSpeedNormal();
}

// The hero's state decides when the ending is over: "Outro" here and "Knocked_B" after a defeat
// both raise EndingAnimation. PlayerScript ignores that event when it comes from the enemy.
void ActionAnimationManager::PlayEndingLoopWin() {
  ShowPlaying(Side::Hero, "Outro");
  ShowPlaying(Side::Enemy, "Knocked_B");
}

void ActionAnimationManager::PlayEndingLoopLose() {
  ShowPlaying(Side::Enemy, "Outro_Idle");
  ShowPlaying(Side::Hero, "Knocked_B");
  // Comes after ShowPlaying and, through CamOn, also clears _delaySpecialMove.
  TurnOnCam(Side::Hero, BodyCam::C);
}

void ActionAnimationManager::FreezeAllChar() {
  for (const Object* container : {PlayerContainer, EnemyContainer}) {
    PlayerScript* fighter = container->FindBelow<PlayerScript>();
    // A container can be empty, for example during a level-up, between the old form's leaving and
    // the new one's arrival.
    if (!fighter) continue;
    fighter->thisAnimator->speed = 0;
    fighter->StopSequences();
  }
}

// The pool is hidden, which resets their animators and clears their effects.
void ActionAnimationManager::GetAllCharToPool() {
  for (const Object* container : {PlayerContainer, EnemyContainer}) {
    // Ends only because MoveAndTurnTo takes each fighter out of the container.
    while (PlayerScript* fighter = container->FindBelow<PlayerScript>()) {
      fighter->KillAllCam();
      fighter->MakeMeshVisible();
      fighter->ResetLight();
      MoveAndTurnTo(fighter->Owner(), *PoolContainer);
    }
  }
  DisableCrashFX();
}

void ActionAnimationManager::BeatEmAddQueue() {
  // Counted before the sequence runs, which takes the press number minus one as its index.
  ++NumberOfQueuedAnim;
  Run(PlayQueuedAttack());
}

Sequence ActionAnimationManager::PlayQueuedAttack() {
  // While "GoBE" is set, the animator chains on by itself and a press only raises the count.
  // Otherwise the attack is started here: press 1 plays index 0, and press 4 after a finished
  // chain of three plays index 3. With 30 states, press 31 is back at index 0. AddAnim must not be
  // empty, as the remainder by zero is undefined.
  if (!PlayerAnims->GetBool("GoBE")) {
    PlayerAnims->Play(AddAnim[(NumberOfQueuedAnim - 1) % AddAnim.size()]);
    PlayerAnims->SetBool("GoBE", true);
  }
  co_await EndOfFrame{};
  if (!delayActionCamChange) camManager->SwitchToActionCam();
}

Sequence ActionAnimationManager::React() {
  // Worked out first, because the exchanges below clear the flags. Each hit is thus answered once.
  const Side victim = heroCharScript->AskReactionNormal ? Side::Enemy : Side::Hero;
  if (std::exchange(heroCharScript->AskReactionNormal, false)) {
    EnemyAnim->PlayFrom("Normal Reaction", 0.1f);
    _healthbarmanager->EnemyNormalDamage();
  }
  if (std::exchange(enemyCharScript->AskReactionNormal, false)) {
    _healthbarmanager->PlayerGetHit();
    SetAnimationSpeedNormal();
    _waitForImpact = false;
    // The hero has been hit, so the combo is dropped and the next press starts again from the
    // first attack.
    NumberOfQueuedAnim = 0;
    heroCharScript->CurrentAttackNumber = 0;
    BeatEmLimits::totalAttackAnimation = 0;
  }
  // Takes the second spark while the first is still showing, so that two quick hits can overlap.
  ShowOnSide(*_midHitFX[_midHitFX[0]->IsShown() ? 1 : 0], victim);
  co_await EndOfFrame{};
  camManager->ShakeActionCamShake();
  gamecore->ShowZoomLine();
}

void ActionAnimationManager::SetEnemyAttackAnimation(int attack) {
  EnemyAnim->Play(fmt::format("EnemyAttack{}", attack));
  SetAnimationSpeedSlow();
}

void ActionAnimationManager::SetAnimationSpeedSlow() {
  SetAnimationSpeed(0.5f);
  // Holds back the enemy's GetReaction, which the animator contract ties to this parameter.
  EnemyAnim->SetBool("OpponentAttackReady", false);
}

void ActionAnimationManager::SetAnimationSpeed(float speed) {
  // One test is enough for both, as LookUpFighters sets the two animators without a wait in
  // between.
  if (!PlayerAnims) return;
  PlayerAnims->speed = speed;
  EnemyAnim->speed = speed;
}

void ActionAnimationManager::PlayOpponentAttack() {
  // Lets the blow go on but leaves the speed alone; React restores it when the hero is hit.
  EnemyAnim->SetBool("OpponentAttackReady", true);
  TurnOffAllBodyCam();
}

void ActionAnimationManager::CachingPlayerDamage() { _healthbarmanager->CachePlayerDamage(); }

void ActionAnimationManager::GetReady(Side attacker) {
  AnimatorOf(attacker).Play("player_get_ready");
  TurnOnCam(attacker, BodyCam::A);
  // Also turns off that fighter's cameras. BeginSpecial makes it visible again.
  Fighter(Opponent(attacker)).MakeMeshHidden();
}

void ActionAnimationManager::BeginSpecial(Side attacker, bool released) {
  AnimatorOf(attacker).Play("PlayerSpecial");
  // Set to false, it keeps the attack from reaching DefenseHits; set to true, the attack runs
  // through.
  AnimatorOf(attacker).SetBool("SpecialAttackReady", released);
  ShowPlaying(Opponent(attacker), "blocking_idle");
  _poolMan->ActivateDarkStage();
}

void ActionAnimationManager::PlayEnemyGetReady() { GetReady(Side::Enemy); }

void ActionAnimationManager::PlayEnemySpecial() {
  BeginSpecial(Side::Enemy, true);
  Stats::enemyCurrentMana = 0;
  // Decided from the health before the blow, which PlayBlockingAnimation takes off later. The
  // shield and block results must be set by now.
  defenceAnimation_.hero = HeroDefence(Stats::playerCurrentHealth, Stats::_playerCurrentSpecialDamage,
                                       _playerShieldResult, _playerBlockResult);
}

void ActionAnimationManager::PlayPlayerGetReady() { GetReady(Side::Hero); }

void ActionAnimationManager::PlayPlayerSpecial() {
  BeginSpecial(Side::Hero, false);
  Stats::playerCurrentMana = 0;
}

void ActionAnimationManager::ExecutePlayerSpecial() {
  PlayerAnims->SetBool("SpecialAttackReady", true);
  // Worked out at the release and not at the charge, so the damage must be final before this call.
  defenceAnimation_.enemy =
      EnemyDefence(Stats::enemyCurrentHealth, Stats::enemyHealth, Stats::_enemyCurrentSpecialDamage);
}

void ActionAnimationManager::PlayDefenseHits(Side defender) {
  AnimatorOf(defender).Play("blocking_light_hit");
}

void ActionAnimationManager::PlayBlockingAnimation(Side defender) {
  if (defender == Side::Hero) heroCharScript->MakeMeshVisible();
  // The outcome's value is the index, so a new outcome needs a state in the same place.
  AnimatorOf(defender).Play(kDefenceStates[static_cast<int>(defenceAnimation_[defender])]);
  _poolMan->ReactivateSkybox();
  _poolMan->ReactivateStage();
  _healthbarmanager->SubstractHealthFromSpecialDamage(defender);
}

void ActionAnimationManager::PlayPlayerInitialLevelUpChanceAnimation() {
  PlayerAnims->Play("player_level_up_stance");
  enemyCharScript->MakeMeshHidden();
  PlayerAnims->SetFloat("GenerationRate", 0);
  // An outcome left over from an earlier chance would otherwise let the animator move on before
  // this one is played.
  for (const char* outcome :
       {"GenerationSuccess", "GenerationFailed", "ButtonPressSuccess", "ButtonPressFailed"}) {
    PlayerAnims->SetBool(outcome, false);
  }
}

void ActionAnimationManager::TurnOffAllBodyCam() {
  for (const Side side : kSides) TurnOffCam(side);
}

void ActionAnimationManager::PlayBigExplosion(Side side) { ShowOnSide(*_bigExplosion, side); }

void ActionAnimationManager::DisableCrashFX() {
  for (const Side side : kSides) _crashFX[side]->Hide();
}

}  // namespace pellumar
