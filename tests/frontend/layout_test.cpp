#include "frontend/menu_test.hpp"
#include "frontend/missions/launcher.hpp"
#include "localisation/language_panel.hpp"

namespace pellumar {
namespace {

class MenuLayout : public MenuTest, public testing::WithParamInterface<Language> {
 protected:
  void PressAndRead(const std::string& button) {
    ASSERT_TRUE(Press({button}));
    run->Wait(button == "GoToEnemySelect" ? 1 : 0.1f);
    for (const SeenText& text : ReadScreen().texts) EXPECT_FALSE(text.clipped) << button << ": " << text.text;
  }
};

TEST_P(MenuLayout, EveryTextOfEveryPageFits) {
  run->game.languagePanel->Changeto(GetParam());
  run->game.saveRecord->SpinCounter = 500;
  SetWallet(0);
  for (const char* button : {"ToCharacterVSSelection", "CloseJokerNotice", "ProgressToUnlock:11a",
                             "CloseLockNotice", "GoToEnemySelect", "ToStageSelect", "BackToHeroSelection",
                             "ChangePlayer", "BackToFront", "ToCollectionMode"}) {
    PressAndRead(button);
  }

  PlayerProgressScript::opened.missions.fill(true);
  LvlUpOptionsScript& record = *run->game.missionRecord;
  // Those with stories, and the longest name.
  for (const int character : {1, 2, 3, 4, 5, 6, 11}) {
    PressAndRead(fmt::format("charButton:{}", character));
    PressAndRead("PickACharToOpen");
    for (int level = 1; level <= kMissionsPerCharacter; ++level) {
      PressAndRead("SendFightData:" + MissionKey{character, level}.Text());
      if (level > 1) record.LvlGoFight(level);
      for (const SeenText& text : ReadScreen().texts) EXPECT_FALSE(text.clipped) << text.text;
      record.ShowMissionList();
    }
    PressAndRead("BackToCharacters");
  }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, MenuLayout, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace pellumar
