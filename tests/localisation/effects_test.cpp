/*
 * Lets small UI effects run in simulated time and checks the state they leave on a scene object or
 * a material. The fixture is built afresh for each test, with one element that the effects are
 * added to. Time passes only through Frames and Wait, so a check reads the state at a known
 * moment, and several tests look once shortly before a change and once after it.
 */
#include "localisation/ui_utils/colour_loop.hpp"
#include "localisation/ui_utils/shake.hpp"
#include "localisation/ui_utils/sky_rotation.hpp"
#include "localisation/ui_utils/timed_activation.hpp"
#include "localisation/ui_utils/zoom_pop.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/widgets.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

class UiEffects : public SceneTest {
 protected:
  Object& element = Root().AddChild("Element");
};

TEST_F(UiEffects, AShakeLastsSixteenFramesAndEndsAtRest) {
  const Vec3 rest = element.local.position = {100, 50, 0};
  auto& shake = element.Add<UIShakeScript>();
  int framesAway = 0;
  // Of these 20 frames 16 must be away from rest, which leaves four at rest. The loop has to end
  // on the frame in which the shake switches itself off, because one more Enable would switch it
  // on again.
  for (int frame = 0; frame < 3 + 17; ++frame) {
    shake.Enable();  // which must not start it anew
    Frames();
    framesAway += element.local.position != rest;
    EXPECT_LE(glm::distance(element.local.position, rest), 12);
  }
  EXPECT_EQ(framesAway, 16);
  EXPECT_EQ(element.local.position, rest);
  EXPECT_FALSE(shake.IsEnabled());
}

TEST_F(UiEffects, AShakeCutShortReturnsOnlyToAPositionRecordedInThatEnabling) {
  auto& shake = element.Add<UIShakeScript>();
  // Eight frames reach into the middle of the shake, so the return to zero below is the work of
  // Disable.
  Frames(8);
  shake.Disable();
  EXPECT_EQ(element.local.position, Vec3(0));

  // No frame runs between the next Enable and Disable, so no rest position is recorded. Going back
  // to the one from the first enabling would throw the element from 300 to 0.
  const Vec3 moved = element.local.position = {300, 0, 0};
  shake.Enable();
  shake.Disable();
  EXPECT_EQ(element.local.position, moved);
}

TEST_F(UiEffects, AColourLoopBlinksPastOneCycleAndLeavesItsFirstColour) {
  const Image& image = element.Add<Image>();
  auto& loop = element.Add<ImageColorLoop>();
  loop.textFirstColor = Rgb(0xff0000);
  loop.textSecondColor = Rgb(0x0000ff);
  // The offset of 0.3 s keeps each sample away from the half-second switches.
  Wait(0.3f);
  for (int phase = 0; phase < 23; ++phase) {
    EXPECT_EQ(image.colour, phase % 2 == 0 ? loop.textFirstColor : loop.textSecondColor) << phase;
    Wait(0.5f);
  }
  // By now 0.3 + 23 * 0.5 = 11.8 s have passed, which is an odd phase with the second colour on
  // show, so Disable itself must bring back the first.
  loop.Disable();
  EXPECT_EQ(image.colour, loop.textFirstColor);
}

TEST_F(UiEffects, AZoomPopSwellsHoldsAndHidesEachTimeThatItIsShown) {
  Label& label = element.Add<Label>();
  element.Add<UIZoomInAndOut>().thisText = &label;
  for (int round = 0; round < 2; ++round) {
    element.Show();
    Wait(1);
    EXPECT_NEAR(element.local.scale.x, 1.81f, 0.03f);
    Wait(0.65f);
    EXPECT_TRUE(label.IsRunning());
    Wait(0.2f);
    EXPECT_FALSE(element.IsShown());
  }
}

TEST_F(UiEffects, TheSkyTurnsOnFromWhereItStands) {
  Material sky;
  sky.SetFloat(kRotationProperty, 350);
  auto& turner = element.Add<SkyBoxRotationScript>();
  turner._skyboxTo_turn = &sky;
  turner.turnSpeed = 10;
  Wait(2.1f);
  // The angle runs on past 360: from 350 at speed 10 it reads about 370, not 10.
  EXPECT_NEAR(sky.GetFloat(kRotationProperty), 370, 0.4f);
}

TEST_F(UiEffects, ADelayedActivationIsCancelledForGoodByHiding) {
  Object &cancelled = Root().AddHiddenChild("Cancelled"), &shown = Root().AddHiddenChild("Shown");
  // The timer on the root is the control, since without it the test would also pass if no timer
  // ever fired.
  for (const auto& [owner, target] : {std::pair(&element, &cancelled), std::pair(&Root(), &shown)}) {
    auto& timer = owner->Add<DelayedActivation>();
    timer._objectToDelay = target;
    timer._delayTime = 1;
  }
  Wait(0.5f);
  element.Hide();
  element.Show();
  // Two seconds would be enough even for a delay that began again at Show.
  Wait(2);
  EXPECT_FALSE(cancelled.IsShown());
  EXPECT_TRUE(shown.IsShown());
}

TEST_F(UiEffects, TheDeactivationsHideAfterTheirLifetimes) {
  Object& brief = Root().AddChild("Brief");
  brief.Add<Deactivation>();
  element.AddChild("Child").Add<ParentDeactivation>()._parentObject = &element;
  Wait(3.9f);
  EXPECT_FALSE(brief.IsShown());
  EXPECT_TRUE(element.IsShown());
  Wait(0.2f);
  EXPECT_FALSE(element.IsShown());
}

}  // namespace
}  // namespace pellumar
