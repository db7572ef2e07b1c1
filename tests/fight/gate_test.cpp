// The gate, on every shape of phone: shut, it covers the whole screen, and open, none of it.
#include "fight/hud/gate.hpp"

#include <gmock/gmock.h>

#include "fight/battle/state_machine.hpp"
#include "platform/animation/animator.hpp"
#include "scene/kit/panels.hpp"
#include "support/front_page.hpp"
#include "support/sight.hpp"

namespace pellumar {
namespace {

TEST(GateScaleTest, KeepsTheDoorsAsTheyAreOn16By9AndGrowsThemWhereTheyWouldFallShort) {
  const struct {
    Vec2 canvas;
    float scale;
  } cases[] = {
      {{1920, 1080}, 1},                    // 16:9
      {{1920, 1440}, 1},                    // 4:3, with 16 to spare above and below
      {{2520, 1080}, 1},                    // 21:9, with 28 to spare at each side
      {{2944, 1080}, 1488.f / 1288},        // the cover screen of a folding phone, 2.73:1
      {{1920, 1920}, 1952.f / 1472},        // a square one opened
      {{3024, 1080}, (1512.f + 16) / 1288}  // 2.8:1
  };
  for (const auto& [canvas, scale] : cases) {
    EXPECT_FLOAT_EQ(GateScale(canvas, kGateDoorSize), scale) << canvas.x << "x" << canvas.y;
  }
}

struct Shape {
  const char* name;
  IVec2 size;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class GateTest : public testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    GoWithoutAdverts(run);
    ASSERT_TRUE(ReachFrontPage(run));
    run.Resize(GetParam().size);
    run.Frames(4);  // the canvas, then what it publishes, then the doors
  }

  // Pictures of a door that hide at least half of what is under them, on a grid of spots over the screen.
  int SpotsUnderADoor(const GateControllerScript& gate) {
    static std::vector<UiElement> elements;
    Animator::PoseAll();
    CollectUi(elements);
    const Vec2 screen(GetParam().size);
    int covered = 0;
    for (int row = 0; row <= kRows; ++row) {
      for (int column = 0; column <= kColumns; ++column) {
        // The middle of a pixel, as a screen draws it.
        const Vec2 pixel =
            glm::min(glm::floor(screen * Vec2(column, row) / Vec2(kColumns, kRows)), screen - 1.f);
        const Vec2 spot = pixel + 0.5f;
        const bool underADoor = std::any_of(elements.begin(), elements.end(), [&](const UiElement& element) {
          return IsPartOf(element, gate.Owner()) && OpacityAt(element, spot) >= 0.5f;
        });
        covered += underADoor;
      }
    }
    return covered;
  }

  static constexpr int kRows = 20, kColumns = 40, kSpots = (kRows + 1) * (kColumns + 1);
  Playtest run;
};

TEST_P(GateTest, ShutItCoversTheWholeScreenAndOpenNoneOfIt) {
  GateControllerScript& menuGate = *run.game.menuGate;
  GateControllerScript& battleGate = *run.game.gamecore->_gateControl;
  run.game.gamecore->_gateFolder->Show();
  for (GateControllerScript* gate : {&menuGate, &battleGate}) {
    const std::string name = gate == &menuGate ? "the menu's gate" : "the battle's gate";
    gate->CloseGate();
    run.Wait(1.2f);
    EXPECT_EQ(SpotsUnderADoor(*gate), kSpots) << name << " shut";
    gate->OpenGate();
    run.Wait(1.2f);  // the doors have stopped, and are still drawn
    EXPECT_EQ(SpotsUnderADoor(*gate), 0) << name << " open";
  }
}

// A square screen, a folding phone opened, 16:9 and a window a pixel narrower, whose middle column of pixels
// lies on the seam, and the cover screens of folding phones held sideways.
INSTANTIATE_TEST_SUITE_P(FoldingPhones, GateTest,
                         testing::Values(Shape{"Square", {1440, 1440}}, Shape{"Opened", {2208, 1840}},
                                         Shape{"Wide", {1920, 1080}}, Shape{"OddWide", {1919, 1080}},
                                         Shape{"OddOpened", {2207, 1840}}, Shape{"Cover245", {2376, 968}},
                                         Shape{"Cover256", {2316, 904}}, Shape{"Cover273", {2268, 832}},
                                         Shape{"Cover277", {2260, 816}}),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
}  // namespace pellumar
