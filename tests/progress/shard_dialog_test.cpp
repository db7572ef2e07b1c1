/*
 * Puts purchases through the running game's dialog and checks what is taken, opened and stored. A
 * fixture test sets the wallet and offers a lock with `Offer`, presses buttons by name, then asks
 * `Closes` whether the dialog ends in time. Results are read from the game's statics, the
 * preferences and the slot file, so a purchase that shows on screen but is not stored fails too.
 */
#include "progress/shard_dialog.hpp"

#include "progress/phone.hpp"

namespace pellumar {
namespace {

class ShardDialog : public testing::Test, public Phone {
 protected:
  void SetUp() override { ASSERT_TRUE(ReachFrontPage(run)); }

  void Offer(CharacterCode lock, int wallet) {
    // Passing the difference leaves exactly `wallet`, whatever was held before: going from 249 to
    // 250 adds 1.
    run.game.gamecore->TambahJumlahSpin(wallet - Record().CurrentSpin);
    run.game.shardDialog->Offer(lock);
  }
  bool Closes(float seconds) {
    return run.WaitUntil([this] { return !run.game.shardDialog->IsRunning(); }, seconds);
  }

  Playtest& run = Launch();
};

TEST(ShardLocks, APaymentsBitOpensItsOwnLockAndNoOther) {
  for (int index = 0; index < CharacterCode::kCount; ++index) {
    const CharacterCode lock = CharacterCode::AtIndex(index);
    UnlockFlags expected = PlayerProgressScript::opened = {};
    bool& flag = lock.form == 1 ? expected.characters[lock.character - 1] : expected.forms[index];
    // A lock that the default flags leave open has nothing to show, so it is skipped. For the
    // others this marks the one flag that may differ.
    if (std::exchange(flag, true)) continue;
    OpenFlagsOf(BitThatOpens(lock));
    EXPECT_EQ(PlayerProgressScript::opened, expected) << lock.Text();
  }
}

TEST_F(ShardDialog, RefusesOneShardTooFewAndTakesExactlyThePrice) {
  Offer({3, 1}, 249);
  ASSERT_TRUE(run.Press("BuyConfirm"));
  EXPECT_TRUE(ReadScreen().HasText("Enough Shard"));
  EXPECT_TRUE(Closes(1.6f));
  EXPECT_EQ(Record().CurrentSpin, 249);
  EXPECT_FALSE(PlayerProgressScript::Player_Opened(3));

  Offer({3, 1}, 250);
  ASSERT_TRUE(run.Press("BuyConfirm"));
  EXPECT_TRUE(Closes(2));
  EXPECT_EQ(run.game.gamecore->_jumlahSpin, 0);
  EXPECT_TRUE(PlayerProgressScript::Player_Opened(3));
  EXPECT_THAT(File(kSlot), testing::HasSubstr(R"("Vs_A_Open":16777217)"));
}

TEST_F(ShardDialog, ChargesOnceAndStoresTheBitEvenIfClosedAtOnce) {
  Offer({9, 2}, 900);
  ASSERT_TRUE(run.Press("BuyConfirm"));
  run.game.shardDialog->BuyConfirm();
  run.Back();
  EXPECT_TRUE(Closes(0));
  // One price of 250 from 900 leaves 650; a second charge would leave 400.
  EXPECT_EQ(Prefs().GetInt("CurrentSpin"), 650);
  EXPECT_EQ(Prefs().GetInt("VS_B"), 9);
}

TEST_F(ShardDialog, AFailedOrSilentSaveCanBeRetriedGivenUpOrLeft) {
  Service("cloud commit");
  Offer({1, 2}, 900);
  for (const char* button : {"BuyConfirm", "SaveRetry", "CancelSave"})
    ASSERT_TRUE(run.Press(button, 3)) << button;
  EXPECT_TRUE(Closes(0.6f));

  Service("cloud commit:silent");
  Offer({1, 3}, 650);
  ASSERT_TRUE(run.Press("BuyConfirm"));
  EXPECT_FALSE(Closes(3));
  ASSERT_TRUE(run.Press("CancelBuy", 0));
  EXPECT_TRUE(Closes(0));
  // Leaving while the commit is still silent does not undo the purchase: the preferences have it.
  EXPECT_EQ(Prefs().GetInt("VS_A"), 7);

  // That save never ends, and the refusal has no button.
  Offer({2, 2}, 0);
  ASSERT_TRUE(run.Press("BuyConfirm"));
  EXPECT_TRUE(Closes(1.6f));
}

}  // namespace
}  // namespace pellumar
