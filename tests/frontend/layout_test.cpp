// Every page and panel of the menu, reached by taps, on every shape of screen.
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu_test.hpp"
#include "platform/ui/canvas.hpp"
#include "support/screen_sweep.hpp"

namespace pellumar {
namespace {

class MenuLayout : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    sweep.emplace(*run);
  }

  // Each button is pressed once whatever it brings up has settled.
  void PressAndCheck(std::initializer_list<std::string> buttons, float settle = 0.5f,
                     const Checking& checking = {}) {
    for (const std::string& button : buttons) {
      ASSERT_TRUE(Press({button}));
      run->Wait(settle);
      sweep->Check("after " + button, checking);
    }
  }

  std::optional<ScreenSweep> sweep;
};

// A first run, which the menu's other tests have behind them.
class StartLayout : public MenuLayout {
 protected:
  void SetUp() override {}
};

TEST_F(StartLayout, TheStartAndTheFrontPageWithItsPanelsFitEveryScreen) {
  run = &Launch();
  Service("cloud sign-in");
  sweep.emplace(*run);
  ASSERT_TRUE(run->WaitUntil([] { return FindButton("AcceptConsent").has_value(); }));
  sweep->Check("the consent form");
  PressAndCheck({"AcceptConsent"}, 0.5f, {.withoutButtons = true});  // the game starts behind its splash
  ASSERT_TRUE(run->WaitUntil([] { return FindButton("ContinueWithoutSave").has_value(); }));
  sweep->Check("the failed sign-in");
  ASSERT_TRUE(Press({"ContinueWithoutSave"}));
  run->Wait(60);  // for the adverts to load
  sweep->Check("the front page");

  run->Back();
  run->Wait(0.5f);
  sweep->Check("the quit dialog");
  ASSERT_TRUE(Press({"ContinueThisGame"}));
  PressAndCheck({"OpenLanguagePanel"});
  ASSERT_TRUE(Press({"CloseLanguagePanel"}));
  PressAndCheck({"LihatIklanUntukTambahSpin"});
  run->Wait(30);
  sweep->Check("the end of the advert");
}

TEST_F(MenuLayout, EveryStepOfTheVersusPageFitsEveryScreen) {
  run->game.saveRecord->SpinCounter = 500;
  SetWallet(0);
  PressAndCheck({"ToCharacterVSSelection", "CloseJokerNotice", "ChangeFormButton:A", "ProgressToUnlock:11a",
                 "OfferShardUnlock"});
  PressAndCheck({"BuyConfirm"}, 0.2f, {.withoutButtons = true});  // which the empty wallet refuses
  run->Wait(3);
  SetWallet(500);
  ASSERT_TRUE(Press({"ProgressToUnlock:11a", "OfferShardUnlock"}));
  PressAndCheck({"BuyConfirm"}, 0.2f, {.withoutButtons = true});  // which pays
  ASSERT_LT(Record().CurrentSpin, 500);
  run->Wait(3);
  PressAndCheck({"GoToEnemySelect"}, 1);
  PressAndCheck(
      {"ChangeFormButton:B", "charButton:9", "ToStageSelect", "BackToHeroSelection", "ChangePlayer"});
}

// The name plates that are shown, found under the menu by name, in pixels from the top left as buttons are.
std::vector<Box> ShownNamePlates(const Object& menu) {
  std::vector<Box> plates;
  const float height = static_cast<float>(ScreenSize().y);
  for (const auto& tag : menu.Children()) {
    if (tag->Name() != "Name tag") continue;
    for (const auto& plate : tag->Children()) {
      if (!plate->IsActive()) continue;
      const Box box = PlacementOf(*plate).ScreenBounds();
      plates.push_back({{box.min.x, height - box.max.y}, {box.max.x, height - box.min.y}});
    }
  }
  return plates;
}

bool Overlap(const Box& one, const Box& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
         other.min.y < one.max.y;
}

// Each platform's name tag hangs between its fighter and the forms below, which leave it less room on some
// screens than on others. Plates and buttons are taken from what is shown, whatever the tags were told to
// keep clear of.
TEST_F(MenuLayout, TheNameTagsOfTheVersusPageStandClearOfTheFormsBelowThem) {
  for (const char* step :
       {"ToCharacterVSSelection", "ChangeFormButton:A", "GoToEnemySelect", "ChangeFormButton:B"}) {
    ASSERT_TRUE(Press({step}));
    run->Wait(1);  // for the fighters that it puts on the platforms
    for (const SweptShape& shape : SweptShapes()) {
      run->Resize(shape.size);
      run->Frames(2);
      const std::string where = fmt::format("{}x{} after {}", shape.size.x, shape.size.y, step);
      const std::vector<Box> plates = ShownNamePlates(run->game.mainMenu->Owner());
      EXPECT_EQ(plates.size(), 2u) << where;
      for (const Box& plate : plates) {
        EXPECT_TRUE(Box({0, 0}, Vec2(shape.size)).Contains(plate.min)) << where;
        EXPECT_TRUE(Box({0, 0}, Vec2(shape.size)).Contains(plate.max)) << where;
        for (const SeenButton& button : ReadButtons()) {
          EXPECT_FALSE(Overlap(plate, button.rect)) << button.name << " on " << where;
        }
      }
    }
  }
}

TEST_F(MenuLayout, EveryMissionAndItsCardSpinFitEveryScreen) {
  SetWallet(500);
  PlayerProgressScript::opened.missions.fill(true);
  PressAndCheck({"ToCollectionMode"});
  ASSERT_TRUE(Press({"BackToFront"}));
  // A mission's invitation to play is written once, as it opens, so each mission opens in the next language;
  // one is skipped after each character, so that every language meets the first mission's panel too.
  std::size_t visits = 0;
  // Those with stories, and the longest name.
  for (const int character : {1, 2, 3, 4, 5, 6, 11}) {
    for (int level = 1; level <= kMissionsPerCharacter; ++level) {
      const std::string mission = MissionKey{character, level}.Text();
      ASSERT_TRUE(ChooseLanguage(*run, kLanguages[visits++ % kLanguages.size()]));
      ASSERT_TRUE(Press({"ToCollectionMode"}));
      if (level == 1) {
        PressAndCheck({fmt::format("charButton:{}", character), "PickACharToOpen"});
      } else {
        ASSERT_TRUE(Press({fmt::format("charButton:{}", character), "PickACharToOpen"}));
      }
      PressAndCheck({"SendFightData:" + mission}, 0.5f, {.inItsLanguage = true});
      if (character == 1 && level == kMissionsPerCharacter) {
        ASSERT_TRUE(Press({"StartSpin", "StopSpin"}));
        run->Wait(4);
        ASSERT_FALSE(FindButton("ConfirmationButton"));
        sweep->Check("after a lost spin");
      }
      if (level > 1) {
        ASSERT_TRUE(WinTheSpin());
        sweep->Check("after the spin for mission " + mission, {.inItsLanguage = true});
      }
      ASSERT_TRUE(Press({level > 1 ? "ShowMissionList" : "CancelButton", "BackToCharacters", "BackToFront"}));
    }
    ++visits;
  }

  SetWallet(1);
  ASSERT_TRUE(ChooseLanguage(*run, Language::English));
  ASSERT_TRUE(OpenMissionsOf(7));  // whose cards are still to be drawn
  ASSERT_TRUE(Press({"SendFightData:7-4", "StartSpin", "StopSpin"}));
  run->Wait(4);
  ASSERT_TRUE(ReadScreen().HasText("Enough Shard"));
  sweep->Check("after a lost spin that emptied the wallet");
}

}  // namespace
}  // namespace pellumar
