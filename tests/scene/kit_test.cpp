/*
 * Checks the kit's layout helpers against pixel boxes worked out by hand, and that a shown dialog
 * shields the page beneath it until it is hidden.
 */
#include "scene/kit/kit.hpp"

#include "support/scene_test.hpp"

namespace pellumar {
namespace {

class KitTest : public SceneTest {
 protected:
  Object& canvas = Root().AddChild("Canvas").Add<Canvas>().Owner();
};

TEST_F(KitTest, SpotsMeasureFromTheParentsEdges) {
  Resize({1920, 1080});
  // Boxes are in pixels with y upwards. `At` pins the box's own matching corner: 1920 - 40 = 1880
  // is its right edge, and 1880 - 300 = 1580 its left. `Around` places the centre instead. Grid
  // cells count from zero, so cell 5 of 4 columns is column 1, row 1: x = 100 + 20 = 120, top =
  // 1080 - 110 = 970.
  const struct {
    Spot spot;
    Box expected;
  } cases[] = {
      {At(anchor::kTopRight, {-40, -20}, {300, 120}), {{1580, 940}, {1880, 1060}}},
      {Around(anchor::kLeft, {100, 0}, {200, 80}), {{0, 500}, {200, 580}}},
      {Inset(10, 20, 30, 40), {{10, 20}, {1890, 1040}}},
      {Across(anchor::kTop, -30, 100, 60), {{60, 950}, {1860, 1050}}},
      {GridCell(At(anchor::kTopLeft, {0, 0}, {100, 100}), 5, 4, {20, 10}), {{120, 870}, {220, 970}}},
  };
  for (const auto& [spot, expected] : cases) {
    const Box box = PlacementOf(AddGroup(canvas, "Group", spot)).ScreenBounds();
    EXPECT_LT(glm::distance(box.min, expected.min) + glm::distance(box.max, expected.max), 0.01f);
  }
}

TEST_F(KitTest, ADialogKeepsTouchesAndTheBackKeyFromThePageBeneath) {
  int pageActions = 0;
  const auto act = [&pageActions] { ++pageActions; };
  AddInvisibleButton(canvas, "Page", act).Owner().Add<BackKeyCatcher>(act);
  Object& dialog = AddDialog(canvas, "Dialog", "Title", {900, 600}).object;

  dialog.Show();
  Frames();
  Tap({20, 20});
  Back();
  EXPECT_EQ(pageActions, 0);

  dialog.Hide();
  Tap({20, 20});
  Back();
  // Exactly one action from the tap and one from the back key.
  EXPECT_EQ(pageActions, 2);
}

}  // namespace
}  // namespace pellumar
