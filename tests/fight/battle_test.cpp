/*
 * Plays whole battles by taps and checks what they leave behind: the wallet, the unlocks, the end
 * screens and a stage fit for another battle. The autoplayer fights until a phase or a condition
 * comes; the test then looks at the state, changes the static stats or leaves through the pause.
 * Rewards are followed in the stored preferences and in the battle's own count.
 */
#include "battle_test.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_rules.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/fighters/special_effects.hpp"
#include "fight/hud/gate.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/registry.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/sound.hpp"
#include "platform/render/view.hpp"
#include "scene/kit/panels.hpp"

namespace pellumar {
namespace {

using testing::Contains;
using testing::IsEmpty;

// A battle that is starting can be paused from the slam of the menu's gate on: the back key waits for the
// doors to meet.
bool CanBePaused(const GameScene& game) {
  return game.gamecore->_backButton->IsShown() && game.menuGate->GateSound->IsPlaying();
}

TEST_F(BattleTest, AWinIsCreditedOnceAndStoredWithItsUnlock) {
  const int wallet = battle._jumlahSpin;
  StartQuickPlay();
  ASSERT_TRUE(player.PlayUntil(Phase::Attack));
  // Looked up while the levels are still those of the set-up; a level-up later in the fight could
  // lead to another rule.
  const Reward* rule = RewardAt(Stats::playerLevel, Stats::enemyLevel);
  ASSERT_NE(rule, nullptr);
  const FightReport& report = player.Play();
  ASSERT_EQ(report.result, FightResult::Win);
  EXPECT_THAT(report.phases, Contains(Phase::Defence));
  EXPECT_EQ(report.phases.back(), Phase::Special);

  const int reward = PlayerProgressScript::_rewarded_Spin_Number + rule->win;
  // Read at the end screen, before a button is pressed: the reward is stored by then.
  EXPECT_EQ(Prefs().GetInt("CurrentSpin"), wallet + reward);
  EXPECT_EQ(Prefs().GetInt("LeftChar"), 0b11) << "quitting at the end screen must keep the unlock";
  // The label shows three times the reward: 9 for a reward of 3.
  EXPECT_EQ(battle.RewardShard->text, std::to_string(3 * reward));
  EXPECT_GT(HealthBarManager::_totalEnemyDamage, 10 * Stats::playerDamage);
  EXPECT_TRUE(ReadScreen().HasText("YOU WIN!"));
  EXPECT_TRUE(ReadScreen().HasText(FormatTons(HealthBarManager::_totalEnemyDamage)));

  ASSERT_TRUE(Press("ToFrontAgain"));
  ASSERT_TRUE(WaitUntil([] { return FindButton("QuickPlayNow").has_value(); }));
  // The way back must not pay a second time.
  EXPECT_EQ(battle._jumlahSpin, wallet + reward);
}

TEST_F(BattleTest, ALossPaysOnlyForTakingPartAndUnlocksNothing) {
  const int wallet = battle._jumlahSpin;
  StartQuickPlay();
  player.skill = Skill::Idle;
  ASSERT_EQ(player.Play().result, FightResult::Loss);
  EXPECT_TRUE(ReadScreen().HasText("YOU LOSE"));
  EXPECT_EQ(Prefs().GetInt("CurrentSpin"), wallet + 1);
  EXPECT_EQ(Prefs().GetInt("LeftChar"), 1);
}

// The gate closes over the result; the stage must not show bare in between.
TEST_F(BattleTest, TheResultStaysUpUntilTheGateHasShutOverIt) {
  StartQuickPlay();
  ASSERT_EQ(player.Play().result, FightResult::Win);
  const Animator& door = *battle._gateControl->_gateAnimation[0];
  // Posing first brings the matrices up to this frame. Column 3 is the first node's translation,
  // so the door counts as shut once its x is within a twentieth of its width of zero.
  const auto gateIsShut = [&door] {
    Animator::PoseAll();
    return std::abs(door.NodeMatrices()[0][3].x) < 0.05f * kGateDoorSize.x;
  };
  // Without this, a gate that was shut already would satisfy the loop below at once.
  ASSERT_FALSE(gateIsShut());

  ASSERT_TRUE(Press("ToFrontAgain"));
  bool shutOverTheResult = false;
  // Each turn looks, then steps a frame. The flag latches, so one frame with the gate shut over
  // the result is enough; 300 frames bound a screen that does not go.
  for (int frame = 0; frame < 300 && battle._endScreenFolder->IsShown(); ++frame) {
    EXPECT_TRUE(ReadScreen().HasText("YOU WIN!"));
    shutOverTheResult |= gateIsShut();
    Frames();
  }
  EXPECT_TRUE(shutOverTheResult);
  ASSERT_TRUE(WaitUntil([] { return FindButton("QuickPlayNow").has_value(); }));
  EXPECT_FALSE(battle._endScreenFolder->IsShown());
}

// Between the blow that decides it and its end screen, a battle that is left pays what it earned.
TEST_F(BattleTest, ALossThatIsLeftBeforeItsEndScreenStillPaysForTakingPart) {
  const int wallet = battle._jumlahSpin;
  StartQuickPlay();
  player.skill = Skill::Idle;
  ASSERT_TRUE(player.PlayUntil([this] { return battle._youLoseText->IsShown(); }));
  Back();
  ASSERT_TRUE(Press("ToFrontAgain", 1));
  ASSERT_TRUE(WaitUntil([] { return FindButton("QuickPlayNow").has_value(); }));
  EXPECT_EQ(battle._jumlahSpin, wallet + 1);
  EXPECT_EQ(Prefs().GetInt("CurrentSpin"), wallet + 1);
}

// The mission's start goes on after the battle is left, and still puts its hero on the stage.
TEST_F(BattleTest, AMissionThatIsLeftAtOnceCanBeStartedAgain) {
  // A fatal assertion leaves the lambda but not the test, hence ASSERT_NO_FATAL_FAILURE around the
  // calls.
  const auto startMission = [this] {
    for (const char* button :
         {"ToCollectionMode", "PickACharToOpen", "SendFightData:1-1", "ConfirmationButton"}) {
      ASSERT_TRUE(Press(button)) << button;
    }
  };
  ASSERT_NO_FATAL_FAILURE(startMission());
  ASSERT_TRUE(WaitUntil([this] { return CanBePaused(game); }));
  Back();
  ASSERT_TRUE(Press("ToFrontAgain", 1));
  ASSERT_NO_FATAL_FAILURE(startMission());
  // A hero left over from the first start would be found here.
  EXPECT_THAT(game.spawner->_fightSpace_Player->Children(), IsEmpty());
  EXPECT_EQ(player.Play().result, FightResult::Win);
}

class LethalHitTest : public BattleTest {
 protected:
  // Makes a killing blow lead to a level-up and tells how that ends: Running if the next attack
  // phase comes, else the reported result. From health 1, a blow of 60 would leave -59; adding 1
  // keeps that below zero, adding 1e6 does not. The checks are EXPECTs because ASSERT needs a void
  // function.
  FightResult ResultOfTheChance(Skill skill, float addedHealth) {
    StartQuickPlay();
    EXPECT_TRUE(player.PlayUntil(Phase::Attack));
    Stats::CanLevelUp = true;
    Stats::playerCurrentHealth = 1;
    Stats::AddedHealth = addedHealth;
    EXPECT_TRUE(player.PlayUntil(Phase::LevelUp));
    EXPECT_LT(Stats::playerCurrentHealth, 0);
    // Set only now, so that a player meant to idle still fights perfectly up to the chance.
    player.skill = skill;
    return player.PlayUntil(Phase::Attack) ? FightResult::Running : player.Report().result;
  }
};

TEST_F(LethalHitTest, IsSurvivedByALevelUpThatMakesUpForIt) {
  EXPECT_EQ(ResultOfTheChance(Skill::Perfect, 1e6), FightResult::Running);
  // The swap of forms has taken place: the hero on the stage bears the name the spawner held for
  // the next level.
  EXPECT_EQ(game.director->heroCharScript->Owner().Name(), game.spawner->nextLvlUpChar.Text());
  EXPECT_EQ(player.Play().result, FightResult::Win);
}

TEST_F(LethalHitTest, LosesTheBattleIfTheLevelUpFails) {
  EXPECT_EQ(ResultOfTheChance(Skill::Idle, 1e6), FightResult::Loss);
}

TEST_F(LethalHitTest, LosesTheBattleIfTheLevelUpAddsTooLittle) {
  EXPECT_EQ(ResultOfTheChance(Skill::Perfect, 1), FightResult::Loss);
}

// A point at which a battle is left. The condition is a plain function pointer, so the table's
// lambdas cannot capture and work from the game they are handed.
struct Moment {
  const char* name;
  bool (*hasCome)(const GameScene& game);
  bool isDecided = false;  // the battle is won, and leaving it pays
};

// A null fighter counts as not playing, so a condition can be asked before there is one.
bool Plays(const Animator* fighter, std::string_view state) {
  return fighter && fighter->StateName() == state;
}
bool HeroPlays(const GameScene& game, std::string_view state) {
  return Plays(game.director->PlayerAnims, state);
}
bool EnemyPlays(const GameScene& game, std::string_view state) {
  return Plays(game.director->EnemyAnim, state);
}

// The names become test names, so they must be unique and free of spaces and punctuation.
constexpr Moment kMoments[]{
    {"BeforeTheSetUp", CanBePaused},
    {"AsTheGateOpens", [](const GameScene& game) { return EnemyPlays(game, "Intro"); }},
    {"InADialogue", [](const GameScene& game) { return game.gamecore->_dialogueFolder->IsShown(); }},
    {"InTheHerosIntro", [](const GameScene& game) { return HeroPlays(game, "Intro"); }},
    {"InACombo", [](const GameScene& game) { return HeroPlays(game, "Attack03"); }},
    {"InTheEnemysBlow", [](const GameScene& game) { return EnemyPlays(game, "EnemyAttack1_strike"); }},
    {"InTheFlashBeforeALevelUp",
     [](const GameScene& game) {
       // The white screen alone is not enough: a chance to level up has to be due as well.
       return THEPLAYERSTATS::LevelUpChanceIsDue() && game.gamecore->StageWhiteScreen->IsShown();
     }},
    {"InTheLevelUp", [](const GameScene& game) { return HeroPlays(game, "level_up_charged"); }},
    {"InTheSwapOfForms",
     [](const GameScene& game) {
       return HeroPlays(game, "Idle Selection") && !game.spawner->_instantiateSuccess;
     }},
    {"InTheDefence", [](const GameScene& game) { return OpenPhase(*game.gamecore) == Phase::Defence; }},
    {"InTheEnemysBeam", [](const GameScene& game) { return HeroPlays(game, "blocking_light_hit"); }},
    {"InTheHerosCharge", [](const GameScene& game) { return HeroPlays(game, "PlayerSpecial_hold"); }},
    {"InTheLastExplosion", [](const GameScene& game) { return EnemyPlays(game, "blocking_death"); }},
    {"AtTheWin", [](const GameScene& game) { return game.gamecore->_resultIsWin; }, true},
    {"AfterTheOutro", [](const GameScene& game) { return game.gamecore->_outroEnded; }, true},
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class LeavingTest : public BattleTest, public testing::WithParamInterface<Moment> {
 protected:
  // The first block brings on a level-up, so that the battle passes through every moment. The reward is
  // read before that changes the hero's level.
  void PlayUntilTheMoment() {
    // The exchange gives false once, at the first sight of the block phase, and true from then on,
    // so the stats are changed a single time. A moment that comes before that block ends the play
    // with rule still null.
    bool armed = false;
    ASSERT_TRUE(player.PlayUntil([&] {
      if (OpenPhase(battle) == Phase::Block && !std::exchange(armed, true)) {
        rule = RewardAt(Stats::playerLevel, Stats::enemyLevel);
        Stats::CanLevelUp = true;
        Stats::_levelUpPercentage = 1;
      }
      return GetParam().hasCome(game);
    }));
  }

  bool BattleShows() const {
    return OpenPhase(battle) || battle._endScreenFolder->IsShown() || battle._dialogueFolder->IsShown() ||
           battle.StageWhiteScreen->IsShown();
  }

  const Reward* rule = nullptr;  // by the levels of the set-up
};

TEST_P(LeavingTest, EndsEverythingAndTheNextBattlePlaysAsTheFirst) {
  const int wallet = battle._jumlahSpin;
  StartQuickPlay();
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheMoment());
  // A null rule is accepted where nothing is earned; the next line reads it only for a decided
  // battle.
  ASSERT_TRUE(rule || !GetParam().isDecided);
  const int earned = GetParam().isDecided ? PlayerProgressScript::_rewarded_Spin_Number + rule->win : 0;
  Back();
  ASSERT_EQ(Time().timeScale, 0);
  ASSERT_TRUE(Press("ToFrontAgain", 1));

  // This wait is meant to run out: twelve seconds in which whatever the abandoned battle still has
  // under way could bring its screens back.
  EXPECT_FALSE(WaitUntil([this] { return BattleShows(); }, 12));
  EXPECT_EQ(Time().timeScale, 1);
  EXPECT_TRUE(StaticScript::SelectOn);
  EXPECT_EQ(Camera::Drawing(), &game.selectionCamera);
  EXPECT_EQ(battle._jumlahSpin, wallet + earned);
  EXPECT_EQ(Prefs().GetInt("CurrentSpin"), wallet + earned);
  EXPECT_EQ(Prefs().GetInt("LeftChar"), GetParam().isDecided ? 0b11 : 1);
  EXPECT_FALSE(game.audio->_fightMusic->IsPlaying());
  EXPECT_THAT(game.spawner->_fightSpace_Player->Children(), IsEmpty());
  EXPECT_THAT(game.spawner->_fightSpace_Enemy->Children(), IsEmpty());
  EXPECT_EQ(game.root.FindBelow<SPCPartSc_Brisal>(), nullptr);

  StartQuickPlay();
  // A new autoplayer, so that its report holds the phases of this battle alone.
  Autoplayer next(*this, Skill::Perfect);
  ASSERT_TRUE(next.PlayUntil(Phase::Block));
  EXPECT_THAT(next.Report().phases, testing::ElementsAre(Phase::Attack, Phase::Block));
  // Damage carried over from the first battle would break this: 300 off the enemy's health has to
  // stand as 300 in the total.
  EXPECT_EQ(Stats::enemyHealth - Stats::enemyCurrentHealth, HealthBarManager::_totalEnemyDamage);
  EXPECT_EQ(next.Play().result, FightResult::Win);
}

INSTANTIATE_TEST_SUITE_P(At, LeavingTest, testing::ValuesIn(kMoments),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace pellumar
