/*
 * Plays five mini games on a range of screen sizes and languages and looks at the layout after
 * every 0.4 s of play. ExpectAllFits collects the visible elements and checks labels and buttons,
 * then hands over to the check of the level-up dials, which reads the same collection. A failure
 * ends the play.
 */
#include "localisation/language_panel.hpp"
#include "minigames/level_up/level_up.hpp"
#include "minigames/mini_game_test.hpp"
#include "platform/ui/ui_elements.hpp"

namespace pellumar {
namespace {

struct Device {
  IVec2 size;
  Language language;
};

void PrintTo(const Device& device, std::ostream* out) {
  *out << device.size.x << "x" << device.size.y << "_" << CodeOf(device.language);
}

class MiniGameScreens : public MiniGameTest, public testing::WithParamInterface<Device> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so the game can start at the right
  // size.
  MiniGameScreens() : MiniGameTest({.size = GetParam().size}) {}

  // Climbs the parents until it meets the mini games' root, or runs out of parents and answers
  // false.
  bool IsOfAMiniGame(const Object* object) const {
    return object && (object == &game.miniGames || IsOfAMiniGame(object->Parent()));
  }

  void ExpectAllFits() {
    // The banner is given in canvas units and scaled to pixels here, because the buttons are
    // compared in screen coordinates.
    const Vec2 screen = GetParam().size, banner = Vec2(760, 102) * game.gameCanvas.Scale();
    CollectUi(elements_);
    for (const UiElement& element : elements_) {
      if (!IsOfAMiniGame(&element.component->Owner())) continue;
      // The text is laid out in the element's own box, before any scaling to the screen.
      if (const auto* label = dynamic_cast<Label*>(element.component)) {
        EXPECT_FALSE(label->Layout(element.placement.box.Size()).clipped) << label->text;
      }
      const Box box = element.placement.ScreenBounds();
      // A button as wide as the screen is let off, since it cannot help reaching under the banner.
      if (dynamic_cast<Button*>(element.component) && box.Size().x < screen.x) {
        // The gap between the screen's middle and the button's nearer edge, negative if the button
        // spans the middle. On a screen 1280 wide, a button from 1100 to 1200 gives 460, which
        // clears a banner 760 wide with its half of 380.
        const float fromCentre = std::max(box.min.x - screen.x / 2, screen.x / 2 - box.max.x);
        EXPECT_TRUE(fromCentre >= banner.x / 2 || box.min.y >= banner.y) << element.component->Owner().Name();
      }
    }
    ExpectLevelUpDialsApart(screen);
  }

  // Each of them shows its number, so that the player sees which one comes next.
  void ExpectLevelUpDialsApart(Vec2 screen) const {
    const auto& levelUp =
        dynamic_cast<const GeneratePowerScript&>(*MiniGameOf(*game.gamecore, Phase::LevelUp));
    if (!levelUp.secondMechanicFolder->IsActive()) return;
    std::vector<Box> dials;
    for (const UiElement& element : elements_) {
      for (const TimingBar& bar : levelUp.bars) {
        if (element.component == bar.frame) dials.push_back(element.placement.ScreenBounds());
      }
    }
    // A frame that is not among the collected elements would leave fewer boxes, and the
    // comparisons below would then pass without having looked at it.
    ASSERT_EQ(dials.size(), levelUp.bars.size());
    for (std::size_t i = 0; i < dials.size(); ++i) {
      EXPECT_TRUE(dials[i].min.x >= 0 && dials[i].min.y >= 0 && dials[i].max.x <= screen.x &&
                  dials[i].max.y <= screen.y)
          << "dial " << i + 1;
      // Starting from the dials before this one compares each pair once. Boxes that just touch
      // count as apart.
      for (std::size_t j = 0; j < i; ++j) {
        const bool apart = dials[i].min.x >= dials[j].max.x || dials[j].min.x >= dials[i].max.x ||
                           dials[i].min.y >= dials[j].max.y || dials[j].min.y >= dials[i].max.y;
        EXPECT_TRUE(apart) << "dials " << j + 1 << " and " << i + 1;
      }
    }
  }

 private:
  // Filled by ExpectAllFits, which must run before ExpectLevelUpDialsApart reads it.
  std::vector<UiElement> elements_;
};

TEST_P(MiniGameScreens, NoTextIsCutOffAndNoButtonLiesUnderTheBanner) {
  Open(Phase::Attack);
  game.languagePanel->Changeto(GetParam().language);
  for (const Phase phase : {Phase::Attack, Phase::Block, Phase::Defence, Phase::Special, Phase::LevelUp}) {
    // Attack is already open from above, so it is looked up instead of being opened a second time.
    const MiniGame& miniGame = phase == Phase::Attack ? *MiniGameOf(*game.gamecore, phase) : Open(phase);
    while (miniGame.IsRunning() && !HasFailure()) {
      // Nobody taps while there is a tutorial, so it runs its full length and its texts get
      // checked; after that the player plays on to the end.
      player.skill = miniGame.tutorialFolder ? Skill::Idle : Skill::Perfect;
      player.Play(0.4f);
      ExpectAllFits();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, MiniGameScreens,
    testing::Values(Device{{1280, 720}, Language::English}, Device{{2400, 1080}, Language::Bahasa},
                    Device{{2560, 1080}, Language::Malay}, Device{{2048, 1536}, Language::Filipino},
                    Device{{1280, 768}, Language::Brazil}, Device{{2880, 1440}, Language::German},
                    Device{{1280, 720}, Language::German}, Device{{2400, 1080}, Language::German},
                    Device{{2048, 1536}, Language::German}, Device{{1280, 720}, Language::Filipino},
                    Device{{2400, 1080}, Language::Filipino}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace pellumar
