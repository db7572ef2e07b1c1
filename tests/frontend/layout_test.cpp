#include "frontend/menu_test.hpp"
#include "frontend/missions/launcher.hpp"
#include "localisation/language_panel.hpp"

namespace pellumar {
namespace {

struct Device {
  Language language;
  IVec2 size;
};

void PrintTo(const Device& device, std::ostream* out) {
  *out << CodeOf(device.language) << "_" << device.size.x << "x" << device.size.y;
}

class MenuLayout : public MenuTest, public testing::WithParamInterface<Device> {
 protected:
  void SetUp() override {
    run = &Launch();
    run->Resize(GetParam().size);
    GoWithoutAdverts(*run);
    ASSERT_TRUE(ReachFrontPage(*run));
  }

  void PressAndRead(const std::string& button) {
    ASSERT_TRUE(Press({button}));
    run->Wait(button == "GoToEnemySelect" ? 1 : 0.1f);
    for (const SeenText& text : ReadScreen().texts) EXPECT_FALSE(text.clipped) << button << ": " << text.text;
  }
};

TEST_P(MenuLayout, EveryTextOfEveryPageFits) {
  run->game.languagePanel->Changeto(GetParam().language);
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

// Every language on a small phone, and the longest two on a wide phone and a tablet.
INSTANTIATE_TEST_SUITE_P(
    InEachLanguage, MenuLayout,
    testing::Values(Device{Language::English, {1280, 720}}, Device{Language::Bahasa, {1280, 720}},
                    Device{Language::Malay, {1280, 720}}, Device{Language::Filipino, {1280, 720}},
                    Device{Language::Brazil, {1280, 720}}, Device{Language::German, {1280, 720}},
                    Device{Language::Filipino, {2400, 1080}}, Device{Language::German, {2400, 1080}},
                    Device{Language::Filipino, {2048, 1536}}, Device{Language::German, {2048, 1536}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace pellumar
