/*
 * Taps through the versus page, from hero to enemy to stage, and checks who stands on the two
 * platforms, who then fights and what a payment opens. The codes of hero and enemy are joined into
 * one text, so 1a8a means hero 1a against enemy 8a.
 */
#include "fight/battle/act.hpp"
#include "frontend/menu_test.hpp"
#include "platform/render/view.hpp"

namespace pellumar {
namespace {

using Versus = MenuTest;

TEST_F(Versus, ThePickedPairFightsOnTheStageThatWasPressedFirst) {
  // Opens 2c directly, since a new player could not pick it.
  PlayerProgressScript::Var_opened({2, 3}) = true;
  ASSERT_TRUE(Press({"ToCharacterVSSelection"}));
  EXPECT_EQ(Standing(Side::Hero) + Standing(Side::Enemy), "1a8a");
  ASSERT_TRUE(Press({"charButton:2", "ChangeFormButton:A", "char_Button:2c", "GoToEnemySelect",
                     "charButton:2", "ToStageSelect", "ChooseStage:C"}));
  // The first press takes the stage buttons away, so a second stage cannot be chosen.
  EXPECT_FALSE(FindButton("ChooseStage:A"));
  run->Wait(3);

  const GameScene& game = run->game;
  EXPECT_EQ(game.act->_char_Player->Name() + game.act->_char_Enemy->Name(), "2c2a");
  // Stage C is the third entry, at index 2.
  EXPECT_EQ(Skybox::Current(), game.spawner->_stageMoldkin[2].skybox);
  EXPECT_EQ(Fight(Skill::Perfect).result, FightResult::Win);

  // The next visit starts with the hero again.
  ASSERT_TRUE(Press({"ToFrontAgain", "ToCharacterVSSelection", "charButton:9"}));
  EXPECT_EQ(Standing(Side::Hero) + Standing(Side::Enemy), "9a8a");
}

TEST_F(Versus, EachSideKeepsItsOwnCharacterAndForms) {
  ASSERT_TRUE(Press({"ToCharacterVSSelection", "charButton:2", "GoToEnemySelect", "ChangeFormButton:B"}));
  EXPECT_TRUE(Offers("char_Button:8a"));

  ASSERT_TRUE(Press({"charButton:9", "ChangePlayer", "ChangeFormButton:A"}));
  EXPECT_TRUE(Offers("char_Button:2a"));
  // Form buttons belong to the side being picked: A for the hero, B for the enemy.
  EXPECT_FALSE(Offers("ChangeFormButton:B"));

  ASSERT_TRUE(Press({"charButton:1", "GoToEnemySelect", "ChangeFormButton:B"}));
  EXPECT_TRUE(Offers("char_Button:9a"));
  EXPECT_EQ(Standing(Side::Hero) + Standing(Side::Enemy), "1a9a");
}

TEST_F(Versus, APadlockOffersItsLockForShardsAndAPaymentOpensItForGood) {
  SetWallet(600);
  ASSERT_TRUE(Press({"ToCharacterVSSelection"}));
  for (int character = 1; character <= kCharacterCount; ++character) {
    EXPECT_EQ(Offers(fmt::format("charButton:{}", character)), NumberInTeam(character) <= 2) << character;
  }
  ASSERT_TRUE(Press({"ProgressToUnlock:12a", "OfferShardUnlock", "BuyConfirm", "charButton:12",
                     "ChangeFormButton:A", "ProgressToUnlock:12c"}));
  EXPECT_TRUE(ReadScreen().HasText("Savrin's LVL 4"));
  ASSERT_TRUE(Press({"OfferShardUnlock", "BuyConfirm", "char_Button:12c"}));
  EXPECT_EQ(Standing(Side::Hero), "12c");

  Restart();
  // The two payments, for 12a and 12c, took 500 of the 600 shards.
  EXPECT_EQ(Record().CurrentSpin, 100);
  ASSERT_TRUE(Press({"ToCharacterVSSelection", "GoToEnemySelect", "charButton:12", "ChangeFormButton:B"}));
  EXPECT_TRUE(Offers("char_Button:12c"));
  // Paying for 12c leaves the form below it locked.
  EXPECT_FALSE(Offers("char_Button:12b"));
}

}  // namespace
}  // namespace pellumar
