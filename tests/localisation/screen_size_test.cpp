/*
 * Puts the screen-size adapters on a sequence of resolutions and checks the canvases, the camera
 * and the element positions that result. The manager lives on through all resizes and publishes
 * its results in static members, whereas the other adapters run once and remove themselves. Their
 * elements therefore start hidden, are configured, and begin to work when RunOnce shows them on
 * the wanted screen.
 */
#include "localisation/ui_utils/screen_size.hpp"

#include "localisation/ui_utils/screen_adapters.hpp"
#include "platform/render/view.hpp"
#include "platform/ui/canvas.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

class ScreenAdaptation : public SceneTest {
 protected:
  // The element is anchored at the centre of its parent and hidden, so a component added to it can
  // be given its fields before it starts.
  Object& NewElement() {
    Object& element = canvas.Owner().AddHiddenChild("Element");
    element.Add<UiRect>(Anchoring{anchor::kCentre, anchor::kCentre, anchor::kCentre, {10, 10}});
    return element;
  }

  template <class Adapter>
  void BindView(Adapter& adapter) {
    adapter._selectionCanvas = &canvas;
    adapter._gameCanvas = &gameCanvas;
    adapter._selectionCam = &camera;
  }

  // Runs the adapter on that screen, by the end of which it must have removed itself.
  void RunOnce(Component& adapter, IVec2 screen) {
    // The handle can tell that the component is gone, which a plain reference cannot. After this
    // call the caller must not touch the adapter again, though its owner lives on.
    const Handle<Component> handle = &adapter;
    Resize(screen);
    adapter.Owner().Show();
    Frames(5);
    EXPECT_FALSE(handle);
  }

  Canvas& canvas = Root().AddChild("Menu").Add<Canvas>();
  Canvas& gameCanvas = Root().AddChild("Game").Add<Canvas>();
  Camera& camera = Root().AddChild("Camera").Add<Camera>();
};

// One manager meets all the screens in turn, so nothing may carry over from one size to the next.
TEST_F(ScreenAdaptation, TheManagerFitsEachScreenAtTheStartAndAfterAResize) {
  auto& manager = Root().Add<ScreenSizeManagers>();
  BindView(manager);
  manager.AdsSeparator = &NewElement().Get<UiRect>();
  manager.AdsSeparator2 = &NewElement().Get<UiRect>();
  manager._uiContainer = &NewElement();
  manager._back_menu_Container = &NewElement();

  // The room for adverts first, a frame later the canvas, and a frame after that the flag.
  Resize({2732, 2048});
  Frames(2);
  EXPECT_FLOAT_EQ(ScreenSizeManagers::SpaceForAds, 2048 * 0.08f);
  EXPECT_EQ(Vec2(ScreenSizeManagers::XX, ScreenSizeManagers::YY), Vec2(1920, 1080));
  Frames();
  // With match 0 the canvas keeps its width of 1920, so its height is 1920 * 2048 / 2732, about
  // 1439.3.
  EXPECT_NEAR(ScreenSizeManagers::YY, 1439.3f, 0.1f);
  EXPECT_FALSE(ScreenSizeManagers::GateSizeAcquired);
  Frames();
  EXPECT_TRUE(ScreenSizeManagers::GateSizeAcquired);

  struct Case {
    IVec2 screen;
    float match, fieldOfView, barHeight, barY, lift;
  };
  const Case cases[] = {
      {{2732, 2048}, 0, 52, 105, 50, 1},
      {{2048, 1536}, 0, 52, 105, 50, 0},
      {{1920, 1080}, 0.5f, 40, 105, 50, 0},
      {{1280, 720}, 0.5f, 40, 105, 50, 0},
      {{2400, 1080}, 1, 42, 105, 50, 0},
      {{2960, 1440}, 0.5f, 40, 105, 50, 1},
      {{2268, 1080}, 0.5f, 40, 105, 50, 0},
      {{1650, 1000}, 0.5f, 40, 105, 50, 0},
      {{2000, 624}, 1, 42, 99.84f, 49.92f, 0},
      {{2000, 625}, 1, 42, 105, 50, 0},
      // Squarer than 4:3, the camera sees as far across as it does there.
      {{2208, 1840}, 0, 56.91f, 105, 50, 0},
      {{1440, 1440}, 0, 66.07f, 105, 50, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.screen.x << "x" << each.screen.y);
    Resize(each.screen);
    Frames(3);
    EXPECT_EQ(canvas.match, each.match);
    EXPECT_EQ(gameCanvas.match, each.match);
    // The angle is vertical. At 4:3 it is 52, so half the width seen is tan(26) * 4 / 3 = 0.650.
    // On a square screen the same width needs 2 * atan(0.650) = 66.07, and at a ratio of 1.2 it
    // needs 2 * atan(0.650 / 1.2) = 56.91.
    EXPECT_NEAR(camera.fieldOfView, each.fieldOfView, 0.01f);
    EXPECT_EQ(Vec2(ScreenSizeManagers::XX, ScreenSizeManagers::YY), canvas.Size());
    EXPECT_FLOAT_EQ(ScreenSizeManagers::SpaceForAds, each.screen.y * 0.08f);
    EXPECT_EQ(manager.AdsSeparator2->size.x, canvas.Size().x);
    // The heights 624 and 625 lie on either side of a step. At 624 the advert space is 49.92, and
    // the bar is twice as high and sits at that offset. At 625 the space reaches 50 and the bar
    // takes the fixed 105 and 50.
    EXPECT_FLOAT_EQ(manager.AdsSeparator2->size.y, each.barHeight);
    EXPECT_FLOAT_EQ(manager.AdsSeparator2->Owner().local.position.y, each.barY);
    // The lift does not follow from the shape alone: 2732x2048 has it, 2048x1536 with nearly the
    // same ratio does not.
    EXPECT_EQ(manager._uiContainer->local.position.y, 20 * each.lift);
    EXPECT_EQ(manager._back_menu_Container->local.position.y, 80 * each.lift);
  }
}

TEST_F(ScreenAdaptation, TheSingleAdjusterHasThresholdsOfItsOwn) {
  const std::pair<IVec2, float> matches[] = {
      {{2048, 1536}, 0}, {{1650, 1000}, 0.5f}, {{2160, 1080}, 0.5f}, {{2268, 1080}, 1}, {{2340, 1080}, 0.8f}};
  for (const auto& [screen, match] : matches) {
    // Looking before each run shows that the screens so far left the camera alone. The last one,
    // 2340x1080, is the one that changes it to 34.3.
    EXPECT_EQ(camera.fieldOfView, 40);
    auto& adjuster = NewElement().Add<SingleResolutionAdjusterScript>();
    BindView(adjuster);
    RunOnce(adjuster, screen);
    EXPECT_EQ(gameCanvas.match, match) << screen.x;
  }
  EXPECT_EQ(camera.fieldOfView, 34.3f);
}

TEST_F(ScreenAdaptation, AnElementIsRepositionedOnExactScreensOnly) {
  // The first screen has a place of its own. The other two expect the exact middle, such as 400,
  // 240 on 800x480, which is where the centre anchor already puts the element.
  const std::pair<IVec2, Vec2> places[] = {
      {{2048, 1536}, {1980, 65}}, {{1536, 2048}, {768, 1024}}, {{800, 480}, {400, 240}}};
  for (const auto& [screen, pixel] : places) {
    Object& element = NewElement();
    RunOnce(element.Add<RepositionAndResize>(), screen);
    EXPECT_LT(glm::distance(ScreenPosition(element), pixel), 0.01f) << screen.x;
  }

  Object& stopButton = NewElement();
  auto& stopped = stopButton.Add<RepositionAndResize>();
  // A stop button stays in the middle even on the screen that moves other elements.
  stopped._isStopButton = true;
  RunOnce(stopped, {2048, 1536});
  EXPECT_LT(glm::distance(ScreenPosition(stopButton), Vec2(1024, 768)), 0.01f);
}

TEST_F(ScreenAdaptation, AnElementIsShiftedOnNarrowScreensAndItsObjectShownOnAll) {
  // The two screens enclose the limit: 1920x1080 is 1.78 to 1 and is shifted, 1944x1080 is exactly
  // 1.8 to 1 and is not.
  const std::pair<IVec2, Vec2> shifts[] = {{{1920, 1080}, {-81.8f, 30.7f}}, {{1944, 1080}, {0, 0}}};
  for (const auto& [screen, shift] : shifts) {
    Object &element = NewElement(), &shown = NewElement();
    auto& adjuster = element.Add<UI_Scale_Adjuster>();
    adjuster._objectToActivate = &shown;
    adjuster.changeToLeft = true;
    RunOnce(adjuster, screen);
    EXPECT_LT(glm::distance(Vec2(element.local.position), shift), 0.1f) << screen.x;
    EXPECT_TRUE(shown.IsShown());
  }
}

}  // namespace
}  // namespace pellumar
