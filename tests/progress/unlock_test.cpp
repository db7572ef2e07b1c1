/*
 * Checks that unlock bits survive a restart and keep their meaning. The fixture writes bits to a
 * bare record through the save manager; `Restored` then wipes the flags in memory and has the
 * manager rebuild them from that record. The plain tests pin the bit numbers and the texts that
 * codes are read from.
 */
#include "progress/save_manager.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using Progress = PlayerProgressScript;
using testing::ElementsAre;

class UnlockTest : public SceneTest {
 protected:
  UnlockTest() {
    manager._tovrane_save = &record;
    Frames();
  }

  // What a new start opens from the record alone.
  UnlockFlags Restored() {
    // Both statics outlive a pass: old flags would hide a bit that was not restored, and a loaded
    // mark left true would end the wait below at once.
    Progress::opened = {};
    SavingUtilities::isCloudDataLoaded = false;
    manager.Run(manager.OpeningUnlockedChar());
    EXPECT_TRUE(WaitUntil([] { return SavingUtilities::isCloudDataLoaded; }, 1));
    return Progress::opened;
  }

  TovraneSave& record = Root().Add<TovraneSave>();
  SavingUtilities& manager = Root().AddDisabled<SavingUtilities>();  // so that it loads nothing
};

TEST(Unlocks, StoredBitsKeepTheirNumbers) {
  EXPECT_THAT(BitsOpenedBy({1, 1}), ElementsAre(UnlockBit{UnlockMask::RedMissions, 1}));
  EXPECT_THAT(BitsOpenedBy({3, 2}),
              ElementsAre(UnlockBit{UnlockMask::RedMissions, 8}, UnlockBit{UnlockMask::RedForms, 5}));
  EXPECT_THAT(BitsOpenedBy({12, 3}), ElementsAre(UnlockBit{UnlockMask::BlueMissions, 15}));
  EXPECT_THAT(BitsOpenedBy({14, 4}), ElementsAre(UnlockBit{UnlockMask::BlueForms, 14}));
}

TEST_F(UnlockTest, EachWonMissionIsRestoredAsWhatItOpens) {
  for (int index = 0; index < MissionKey::kCount; ++index) {
    const MissionKey won = MissionKey::AtIndex(index);
    UnlockFlags expected;
    // Winning {3, 2} opens that character's next mission and form 2; {3, 4} opens form 3 and no
    // mission.
    if (won.mission == 1) expected.characters[won.character - 1] = true;
    if (won.mission < 4) expected.missions[index + 1] = true;
    if (won.mission % 2 == 0)
      expected.forms[CharacterCode{won.character, won.mission / 2 + 1}.Index()] = true;

    // Assigns only the stored values, so the component that the manager points to stays in place
    // while the last mission's bits go.
    static_cast<SaveRecord&>(record) = {};
    for (const UnlockBit bit : BitsOpenedBy(won)) manager.Unlock(bit);
    EXPECT_EQ(Restored(), expected) << won.Text();
  }
}

TEST_F(UnlockTest, UpperBitsOfAFormMaskOpenFormsAndCharacters) {
  for (const int index : {15, 28, 31}) manager.Unlock({UnlockMask::BlueForms, index});
  // 33 modulo 32 is 1, the bit for the second form of character 1.
  manager.Unlock({UnlockMask::RedForms, 33});  // wraps to bit 1
  UnlockFlags expected;
  expected.forms[CharacterCode{10, 3}.Index()] = true;
  expected.characters[13] = true;
  expected.forms[CharacterCode{1, 2}.Index()] = true;
  EXPECT_EQ(Restored(), expected);
}

TEST(Codes, OnlyExactTextsAreRead) {
  EXPECT_EQ(CharacterCode::Parse("10b"), (CharacterCode{10, 2}));
  EXPECT_EQ(MissionKey::Parse("14-4"), (MissionKey{14, 4}));
  // Each text breaks a limit of form, character or mission, or is written inexactly, as with a
  // leading zero or a capital. Either parser accepting it fails the test.
  for (const char* text : {"", "0a", "01a", "15a", "1d", "1A", "1-0", "1-5", "15-1"}) {
    EXPECT_FALSE(CharacterCode::Parse(text) || MissionKey::Parse(text)) << text;
  }
}

}  // namespace

}  // namespace pellumar
