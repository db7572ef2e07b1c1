/*
 * Checks the interface from its geometry up to its input: image meshes and text layout on their
 * own, then anchored boxes, touches, the back key and drawing on a canvas. The canvas tests share
 * a fixture whose buttons append their names to one string, so that string shows both which
 * buttons acted and in which order. Expected positions are in screen pixels with y pointing up,
 * while sizes and offsets are in canvas units.
 */
#include "platform/core/utf8.hpp"
#include "platform/render/gl.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/widgets.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using Kind = InputEvent::Kind;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

// Adds up the triangles whose centroid lies in the given box. Each area is half the cross product
// of two edges, and overlapping triangles count twice, so a mesh that covers a spot twice comes
// out too large.
float CoveredArea(const ImageShape& shape, float fill, Box within) {
  std::vector<ImageVertex> mesh;
  AppendImageMesh(shape, {{0, 0}, {100, 100}}, {30, 30}, fill, mesh);
  float area = 0;
  for (std::size_t i = 0; i < mesh.size(); i += 3) {
    const Vec2 a = mesh[i].position, b = mesh[i + 1].position - a, c = mesh[i + 2].position - a;
    if (within.Contains(a + (b + c) / 3.f)) area += std::abs(b.x * c.y - b.y * c.x) / 2;
  }
  return area;
}

// The angles run clockwise from the top. An anticlockwise half that starts at 90 therefore goes
// from the right over the top to the left, and covers the upper half.
TEST(ImageMeshTest, AFillCoversItsShareOnItsOwnSide) {
  const struct {
    ImageShape shape;
    float fill;
    Box covered;
  } cases[] = {
      {{.fillFrom = FillFrom::Left}, 0.3f, {{0, 0}, {30, 100}}},
      {{.slice = Vec4(10), .fillFrom = FillFrom::Right}, 0.25f, {{75, 0}, {100, 100}}},
      {{.slice = Vec4(14), .sliceScale = 9, .fillFrom = FillFrom::Top}, 0.5f, {{0, 50}, {100, 100}}},
      {{.fillFrom = FillFrom::Clockwise}, 0.25f, {{50, 50}, {100, 100}}},
      {{.fillFrom = FillFrom::Anticlockwise, .startAngle = 90}, 0.5f, {{0, 50}, {100, 100}}},
      {{.fillFrom = FillFrom::Clockwise, .startAngle = 225}, 1, {{0, 0}, {100, 100}}},
      {{.fillFrom = FillFrom::Clockwise}, 0, {}},
  };
  for (const auto& [shape, fill, covered] : cases) {
    const float area = covered.Size().x * covered.Size().y;
    EXPECT_NEAR(CoveredArea(shape, fill, covered), area, 0.1f);
    // The same sum over a box far larger than the image must not grow, or something was drawn
    // outside the expected part.
    EXPECT_NEAR(CoveredArea(shape, fill, {Vec2(-500), Vec2(500)}), area, 0.1f);
  }
}

TEST(TextLayoutTest, TextWrapsThenShrinksThenCountsAsClipped) {
  const TextStyle style{.size = 60, .smallestSize = 34};
  const auto layOut = [&](Vec2 box) {
    TextLayout layout;
    LayOutText("Größe über alles", style, box, layout);
    return layout;
  };
  const TextLayout wrapped = layOut({350, 200}), shrunk = layOut({350, 60}), clipped = layOut({60, 200});
  // The text has 16 characters, and its two spaces yield no letters.
  EXPECT_EQ(wrapped.letters.size(), 14u);
  EXPECT_EQ(wrapped.size, 60);
  EXPECT_LT(wrapped.letters.back().pen.y, wrapped.letters.front().pen.y);
  EXPECT_LT(shrunk.size, 60);
  EXPECT_LE(shrunk.bounds.Size().x, 350.5f);
  EXPECT_FALSE(wrapped.clipped || shrunk.clipped);
  EXPECT_TRUE(clipped.clipped);
  EXPECT_EQ(clipped.size, 34);
  // Characters are counted, not bytes: these three take four bytes in UTF-8. In the next line a
  // lead byte without its continuation still counts as one character.
  EXPECT_EQ(FirstCharacters("Größe", 3), "Grö");
  EXPECT_EQ(CharacterCount("a\xc3"), 2);
}

class UiTest : public SceneTest {
 protected:
  Object& AddBox(const char* name, Vec2 anchor, Vec2 offset, Vec2 size) {
    Object& object = canvas.Owner().AddChild(name);
    // Both anchors are the same point, so the box keeps the given size whatever its parent's, and
    // that point is its pivot too.
    object.Add<UiRect>(Anchoring{anchor, anchor, anchor, size});
    object.local.position = {offset, 0};
    return object;
  }

  // The handler keeps the bare pointer to the name, so the name must outlive the button, as a
  // literal does.
  Button& AddButton(const char* name, Vec2 anchor) {
    return AddBox(name, anchor, {0, 0}, {300, 300}).Add<Button>([this, name] { pressed += name; });
  }

  Canvas& canvas = Root().AddChild("Canvas").Add<Canvas>();
  std::string pressed;
};

TEST_F(UiTest, AnchorsFollowTheScreenAndItsMatch) {
  Object& corner = AddBox("corner", anchor::kTopRight, {-100, -50}, {200, 100});
  // A 1280 pixel wide screen shows 1920 canvas units, a scale of 2/3. The left edge lies 100 + 200
  // units from the right: 1280 - 300 * 2/3 = 1080.
  EXPECT_THAT(PlacementOf(corner).ScreenBounds().min, IsNear(Vec2(1080, 620)));

  Resize({2400, 1080});
  canvas.match = 1;
  EXPECT_THAT(canvas.Size(), IsNear(Vec2(2400, 1080)));
  EXPECT_THAT(ScreenPosition(corner), IsNear(Vec2(2300, 1030)));

  Resize({960, 720});
  canvas.match = 0;
  // A match of 0 keeps the canvas 1920 units wide, and a match of 1, as above, keeps it 1080 high.
  // Here the scale is 960 / 1920 = 0.5, so the height is 720 / 0.5 = 1440.
  EXPECT_THAT(canvas.Size(), IsNear(Vec2(1920, 1440)));
  SetScreenPosition(corner, {10, 20});
  MoveUnderKeepingScreenPosition(corner, AddBox("other", anchor::kLeft, {70, 30}, {10, 10}));
  EXPECT_THAT(ScreenPosition(corner), IsNear(Vec2(10, 20)));
}

// A strip across the lower half of the screen, less a margin, hung from its top left corner.
TEST_F(UiTest, StretchedAnchorsSpanTheirShareOfTheParentAndTurnWithIt) {
  Object& strip = canvas.Owner().AddChild("strip");
  strip.Add<UiRect>(Anchoring{anchor::kBottomLeft, anchor::kRight, anchor::kTopLeft, {-40, -20}});
  strip.local.position = {10, -5, 0};
  const auto bounds = [&](const Object& object) {
    const Box box = PlacementOf(object).ScreenBounds();
    return std::pair{box.min, box.max};
  };
  // In canvas units the anchors span 1920 by 540, and the negative size takes off 40 and 20. Hung
  // at (10, 535), the strip reaches from (10, 15) to (1890, 535), and the scale of 2/3 gives these
  // pixels.
  EXPECT_THAT(bounds(strip), testing::Pair(IsNear(Vec2(20, 30) / 3.f), IsNear(Vec2(1260, 1070 / 3.f))));

  Resize({2400, 1080});
  canvas.match = 1;
  EXPECT_THAT(bounds(strip), testing::Pair(IsNear(Vec2(10, 15)), IsNear(Vec2(2370, 535))));

  // Turned a quarter anticlockwise, the strip's right end points up, and so does what hangs there.
  Object& tip = strip.AddChild("tip");
  tip.Add<UiRect>(Anchoring{anchor::kRight, anchor::kRight, anchor::kCentre, {100, 50}});
  strip.local.rotation = Turn(90, {0, 0, 1});
  // The tip hangs 2360 right of the strip's pivot at (10, 535) and 260 below it. A quarter turn
  // takes (2360, -260) to (260, 2360).
  EXPECT_THAT(ScreenPosition(tip), IsNear(Vec2(10 + 260, 535 + 2360)));
  EXPECT_THAT(bounds(tip), testing::Pair(IsNear(Vec2(245, 2845)), IsNear(Vec2(295, 2945))));
}

TEST_F(UiTest, FingersCountSeparatelyAndButtonsActOnTouchDownOrOnRelease) {
  AddButton("L", anchor::kLeft).actsOn = Button::ActsOn::TouchDown;
  AddButton("R", anchor::kRight);
  const Vec2 left{50, 360}, right{1230, 360};

  Send({Kind::TouchDown, 1, right});
  Send({Kind::TouchDown, 2, left});
  Send({Kind::TouchDown, 3, left});
  Frames();
  EXPECT_EQ(pressed, "LL");
  // This finger went down on L, so lifting it over R must not press R. Only finger 1, which both
  // lands and lifts there, does.
  Send({Kind::TouchUp, 2, right});
  Send({Kind::TouchUp, 1, right});
  Send({Kind::TouchDown, 1, right});
  Send({Kind::TouchUp, 1, {640, 360}});  // slid off
  Frames();
  EXPECT_EQ(pressed, "LLR");
}

TEST_F(UiTest, OnlyTheTopmostCatcherGetsATapOrTheBackKey) {
  Button& button = AddButton("B", anchor::kCentre);
  button.Owner().Add<BackKeyCatcher>([this] { pressed += "page"; });
  Object& cover = canvas.Owner().AddChild("cover");
  cover.Add<BackKeyCatcher>([&] { cover.Hide(); });
  auto& veil = cover.Add<Image>();
  EXPECT_TRUE(Press("B"));

  veil.catchesTouches = true;
  EXPECT_FALSE(Press("B", 0.1f));
  Tap({640, 360});
  // The cover lies on top and takes the key, hiding itself, so the page's catcher hears nothing
  // until the next press.
  Back();
  EXPECT_EQ(pressed, "B");

  button.interactable = false;
  Tap({640, 360});
  Back();
  EXPECT_EQ(pressed, "Bpage");
}

TEST_F(UiTest, ImagesAndTextAreDrawnInOneCall) {
  Frames();
  const int withoutUi = GetEngine().Draw().drawCalls;
  auto& bar = canvas.Owner().AddChild("bar").Add<Image>();
  bar.colour = Rgb(0xff0000);
  bar.SetFill(0.25f);
  canvas.Owner().AddChild("letter").Add<Label>("I").style.size = 400;

  EXPECT_EQ(GetEngine().Draw().drawCalls, withoutUi + 1);
  // The bar spans the 1280 pixel screen and is filled to a quarter, so its red ends at x = 320.
  // The samples at 310 and 330 lie on either side of that edge.
  const Pixels pixels = ReadPixels(ScreenSize());
  const auto colourAt = [&](int x) {
    const std::uint8_t* pixel = &pixels.rgba[4 * (360 * 1280 + x)];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  };
  EXPECT_EQ(colourAt(310), 0xff0000);
  EXPECT_EQ(colourAt(330), 0x000000);
  EXPECT_EQ(colourAt(640), 0xffffff);
}

}  // namespace
}  // namespace pellumar
