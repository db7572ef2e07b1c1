// What catches touches all over the screen, as the clear curtain that Play Now raises until the gate has
// shut, covers the whole of it on every shape of phone, and again after the phone has changed shape.
#include <gmock/gmock.h>

#include <set>

#include "devtools/playtest/autoplayer.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/hud/effects_switch.hpp"
#include "fight/hud/gate.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu/quick_play.hpp"
#include "localisation/language_panel.hpp"
#include "platform/services/local_adverts.hpp"
#include "platform/services/placeholder_advert.hpp"
#include "platform/ui/canvas.hpp"
#include "support/front_page.hpp"
#include "support/screen_sweep.hpp"

namespace pellumar {
namespace {

bool CoversTheScreen(const Object& object) {
  constexpr float kSlack = 0.5f;  // of a pixel, for rounding
  const Box box = PlacementOf(object).ScreenBounds();
  const Vec2 screen(ScreenSize());
  return glm::all(glm::lessThanEqual(box.min, Vec2(kSlack))) &&
         glm::all(glm::greaterThanEqual(box.max, screen - kSlack));
}

bool CatchesTouches(const Object& object) {
  if (object.Find<Button>()) return true;
  const auto catches = [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return graphic && graphic->catchesTouches;
  };
  return std::any_of(object.Components().begin(), object.Components().end(), catches);
}

void FindCovers(const Object& object, std::vector<const Object*>& covers) {
  if (CatchesTouches(object) && CoversTheScreen(object)) covers.push_back(&object);
  for (const auto& child : object.Children()) FindCovers(*child, covers);
}

std::string PathOf(const Object& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// Whatever catches touches all over a 16:9 screen, shown or not, is meant to cover any screen; so is each
// gate's cover, which catches them only while its gate moves. They are seen with Play Now's curtain up.
TEST(ScreenCatchers, CoverEveryShapeOfScreen) {
  Playtest run;
  GoWithoutAdverts(run);
  ASSERT_TRUE(ReachFrontPage(run));
  ASSERT_TRUE(run.Press("QuickPlayNow"));
  Time().timeScale = 0;  // so that the gate never shuts
  run.Resize({1920, 1080});
  run.Frames(2);
  std::vector<const Object*> covers;
  FindCovers(run.Root(), covers);
  for (const GateControllerScript* gate : {run.game.menuGate, run.game.gamecore->_gateControl}) {
    covers.push_back(&gate->touchCover->Owner());
  }
  ASSERT_THAT(covers, testing::Contains(run.game.mainMenu->_quickplay->_blockingCurtain));

  // Looked at as a finger meets them: in the frame of the change, before anything has followed it, and in
  // each of the two after, in which the canvases and then what follows them catch up.
  std::map<const Object*, std::vector<IVec2>> uncovered;
  for (const SweptShape& shape : SweptShapes()) {
    run.Resize(shape.size);
    std::set<const Object*> gapped;
    for (int frame = 0; frame < 3; run.Frames(), ++frame) {
      for (const Object* cover : covers) {
        if (!CoversTheScreen(*cover) && gapped.insert(cover).second) uncovered[cover].push_back(shape.size);
      }
    }
  }
  for (const auto& [cover, shapes] : uncovered) {
    ADD_FAILURE() << PathOf(*cover) << " leaves " << shapes.size() << " screens partly uncovered, as "
                  << shapes.front().x << "x" << shapes.front().y;
  }
}

struct Shape {
  const char* name;
  IVec2 size;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class PlayNowsCurtain : public testing::TestWithParam<std::tuple<Shape, std::string>> {
 protected:
  // Each tap in a frame of its own, and what it would open looked for at once, before a second could undo it;
  // then the battle must go on.
  void TapUntilTheGateShuts(Vec2 corner) {
    const bool effects = run.game.vfx->_VFX_on;
    const Image& gateCover = *run.game.menuGate->touchCover;
    int taps = 0;
    for (; !gateCover.catchesTouches && taps < 60 && !HasFailure(); ++taps) {
      run.Tap(corner);
      EXPECT_FALSE(run.game.languagePanel->Owner().IsShown()) << "after " << taps + 1 << " taps";
      EXPECT_FALSE(run.game.localAdverts->screen->Owner().IsShown()) << "after " << taps + 1 << " taps";
      EXPECT_EQ(run.game.vfx->_VFX_on, effects) << "after " << taps + 1 << " taps";
    }
    EXPECT_GT(taps, 0) << "the gate shut before the button could be tapped";

    EXPECT_TRUE(Autoplayer(run, Skill::Perfect).PlayUntil(Phase::Attack));
    EXPECT_FALSE(run.game.languagePanel->Owner().IsShown());
  }

  Playtest run;
};

// After a few battles a folding phone is opened, or shut, and a finger that comes down on a corner button
// in the frames after Play Now, before the gate has shut, must not open a panel or an advert over the battle.
TEST_P(PlayNowsCurtain, HoldsBackTheCornerButtonsAfterTheScreenHasChangedShape) {
  const auto [shape, button] = GetParam();
  ASSERT_TRUE(ReachFrontPage(run));
  // The curtain comes up for each of three battles, which are left at once.
  for (int battle = 0; battle < 3; ++battle) {
    ASSERT_TRUE(run.Press("QuickPlayNow"));
    ASSERT_TRUE(run.Press("BackPressed"));
    ASSERT_TRUE(run.Press("ToFrontAgain"));
  }
  run.Resize(shape.size);
  ASSERT_TRUE(run.WaitUntil([&] { return FindButton(button).has_value(); }, 60));
  const Vec2 corner = *FindButton(button);

  ASSERT_TRUE(run.Press("QuickPlayNow", 0));
  TapUntilTheGateShuts(corner);
}

// Or the phone changes shape while the curtain is up, and the finger comes down in the frame of the change or
// in one after it.
TEST_P(PlayNowsCurtain, HoldsBackTheCornerButtonsWhileTheScreenChangesShape) {
  const auto [shape, button] = GetParam();
  ASSERT_TRUE(ReachFrontPage(run));
  // Where the button lies on the new shape, seen before a return to the first.
  const IVec2 first = ScreenSize();
  run.Resize(shape.size);
  run.Frames(3);
  ASSERT_TRUE(run.WaitUntil([&] { return FindButton(button).has_value(); }, 60));
  const Vec2 corner = *FindButton(button);
  run.Resize(first);
  run.Frames(3);

  ASSERT_TRUE(run.Press("QuickPlayNow", 0));
  run.Resize(shape.size);
  TapUntilTheGateShuts(corner);
}

// A folding phone opened, and its cover screen held sideways, after a start at 16:9; the language button,
// the effects switch and the offer of five shards for an advert.
INSTANTIATE_TEST_SUITE_P(FoldingPhones, PlayNowsCurtain,
                         testing::Combine(testing::Values(Shape{"Opened", {2208, 1840}},
                                                          Shape{"Cover", {2268, 832}}),
                                          testing::Values<std::string>("OpenLanguagePanel", "VFXToggle",
                                                                       "LihatIklanUntukTambahSpin")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace pellumar
