/*
 * Plays attack turns and player specials press by press and checks the hits, the damage and the
 * rewards they yield. The shared base brings the battle to the wanted phase. From there the attack
 * tests read the cue on show and press the matching or a wrong colour themselves, while the
 * special tests mix the automatic player with single taps.
 */
#include "fight/fighters/director.hpp"
#include "minigames/beat_em/beat_em.hpp"
#include "minigames/mini_game_test.hpp"
#include "minigames/special/player_special.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {
namespace {

class BeatEmTest : public MiniGameTest {
 protected:
  void SetUp() override {
    beatEm = &Open<BeatEmScript>(Phase::Attack);
    // Set after Open, because the turns that it plays on the way can raise the limit, as a full
    // turn does below from 5 to 6.
    BeatEmScript::MaximumAttackNumbers = 5;
    BeatEmScript::MAxComboNeeded = 3;
    PlayUntilPressable(*beatEm->colourButtons.buttons.front());
  }

  void PressCue(bool right) {
    const auto& sprites = beatEm->cueRow.sprites.SetAs;
    const auto shown = std::find(sprites.begin(), sprites.end(), MainCue()) - sprites.begin();
    // Sprites and buttons share one order, so the index of the cue is that of its button. A wrong
    // press takes the next one round: for cue 2 that is (2 + 1) % 3 = 0.
    ASSERT_TRUE(Press(beatEm->colourButtons.buttons[(shown + !right) % 3]->Owner().Name(), 1));
  }
  const Sprite* MainCue() const { return beatEm->cueRow.MainCueImage->sprite; }

  BeatEmScript* beatEm = nullptr;
};

TEST_F(BeatEmTest, ATurnEndsAtItsLimitOnceEveryHitHasLanded) {
  for (int hit = 0; hit < 4; ++hit) {
    // Read before the press, which moves the queue up.
    const Sprite* next = beatEm->cueRow.queued.front()->sprite;
    PressCue(true);
    EXPECT_EQ(MainCue(), next);
    // The third hit in a row, with index 2, completes the combo of 3.
    EXPECT_EQ(beatEm->FlamingHot->IsShown(), hit >= 2);
  }
  PressCue(true);
  EXPECT_EQ(MainCue(), beatEm->cueRow.sprites.QuestionSprite);
  // The last press only queues its hit, so the damage is complete when the game has stopped
  // running.
  SecondsUntil([&] { return !beatEm->IsRunning(); });
  EXPECT_EQ(BeatEmScript::totalAttackAnimation, 5);
  // Half a hit of tolerance still tells five hits from four or six.
  EXPECT_NEAR(Stats::enemyHealth - Stats::enemyCurrentHealth, 5 * Stats::playerDamage,
              Stats::playerDamage / 2);
  EXPECT_EQ(AppreciationTextScript::_AppTextCode, Praise::Perfect);
  EXPECT_EQ(BeatEmScript::MaximumAttackNumbers, 6);
}

TEST_F(BeatEmTest, AWrongPressCostsTheComboAndAMomentButKeepsTheCue) {
  PressCue(true);
  PressCue(true);
  const Sprite* cue = MainCue();
  PressCue(false);
  EXPECT_NEAR(SecondsUntil([&] { return beatEm->colourButtons.buttons.front()->interactable; }), 0.2, 0.04);
  EXPECT_EQ(MainCue(), cue);
  PressCue(true);
  PressCue(true);
  // Four hits were right, but just two since the mistake, so the combo of 3 is not reached.
  EXPECT_FALSE(beatEm->FlamingHot->IsShown());
  EXPECT_EQ(ActionAnimationManager::NumberOfQueuedAnim, 4);

  // One hit short of the limit when the time runs out.
  SecondsUntil([&] { return !beatEm->IsRunning(); });
  EXPECT_EQ(beatEm->clock.timeObject->text, "0.00");
  EXPECT_EQ(AppreciationTextScript::_AppTextCode, Praise::Great);
}

TEST_F(BeatEmTest, APressAtABeatenEnemyEndsTheTurnAndOpensTheSpecial) {
  Stats::enemyCurrentHealth = Stats::enemyHealth * 0.02f;
  // Even a wrong colour will do here, since the enemy has only 2% of its health left.
  PressCue(false);
  EXPECT_LT(SecondsUntil([&] { return OpenPhase(*game.gamecore) == Phase::Special; }), 3);
}

using SpecialTest = MiniGameTest;

TEST_F(SpecialTest, TappingRaisesItsDamageFromHalfToNineTenths) {
  for (const auto& [skill, share] : {std::pair{Skill::Idle, 0.5f}, std::pair{Skill::Average, 0.9f}}) {
    const auto& special = Open<PlayerSpecialScript>(Phase::Special);
    // Has to follow Open, which sets the skill back to perfect.
    player.skill = skill;
    PlayUntil([&] { return !special.IsRunning(); });
    EXPECT_FLOAT_EQ(Stats::_enemyCurrentSpecialDamage, Stats::playerSpecialDamage * share);
  }
}

TEST_F(SpecialTest, GodModeStartsWithinAFewTapsOfTheBonusShard) {
  game.gamecore->_GodMode_True = true;
  const auto& special = Open<PlayerSpecialScript>(Phase::Special);
  PlayUntilPressable(*special.allScreenButton);
  const int shards = PlayerProgressScript::_rewarded_Spin_Number;
  for (int tap = 0; tap < 17; ++tap) ASSERT_TRUE(Press("AddRandomPercentage"));
  // How many shards 17 taps bring may differ, but at least one shows that the start was close
  // enough.
  EXPECT_THAT(PlayerProgressScript::_rewarded_Spin_Number - shards, testing::AnyOf(1, 2, 3));
}

}  // namespace
}  // namespace pellumar
