/*
 * Drives an animator on a door that slides from 0 to 1, so that its x tells how far the clip has
 * come. The fixture reads the state machine from JSON, records the events in the order they are
 * raised, and lets a test act from inside the Hit event. The frame lengths are chosen to make
 * events fall within a frame, and the last test loads broken data in a child process.
 */
#include "platform/animation/animator.hpp"

#include "platform/core/json.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One node that slides from x = 0 to x = 1 in a fifth of a second, or rests at x = 5.
const ClipLibrary kLibrary{
    {{.name = "door", .rest = {.position = {5, 0, 0}}}},
    {{"slide", 0.2f, {{0, Track::Property::Position, {0, 0.2f}, {Vec4(0), Vec4(1, 0, 0, 0)}}}},
     {"rest", 1, {}}}};

// Event times are seconds in the clip, so Hit at 0.1 falls where the door is at 0.5. Punch lists
// its events out of order, yet they must come in order of time.
constexpr const char* kData = R"({"initial": "Idle", "parameters": {"Go": "bool"}, "states": {
  "Idle": {"clip": "rest", "loop": true, "fade": 0.1},
  "Spin": {"clip": "slide", "loop": true, "speed": 5, "events": [{"at": 0.1, "call": "Hit"}]},
  "Punch": {"clip": "slide",
            "events": [{"at": 0.2, "call": "End"}, {"at": 0, "call": "Begin"}, {"at": 0.1, "call": "Hit"}],
            "transitions": [{"to": "Punch", "when": {"Go": true}, "atEnd": true}]}}})";

class AnimatorTest : public SceneTest {
 protected:
  AnimatorTest() {
    for (const std::string name : {"Begin", "Hit", "End"}) {
      // The name is captured by value because the callback outlives the loop.
      animator.OnEvent(name, [this, name] {
        raised.push_back(name);
        if (name == "Hit" && onHit) onHit();
      });
    }
    animator.Attach("door", door);
    Root().Show();
  }

  float DoorX() {
    // The door's placement is brought up to date by posing, so it has to happen before the read.
    Animator::PoseAll();
    return door.local.position.x;
  }

  // The order of these members matters: the animator is built from the machine, and the door hangs
  // under the animator's object.
  StateMachine machine = ReadStateMachine(JsonValue::Parse(kData, "test.json"), kLibrary);
  Animator& animator = Root().AddChild("Gate").Add<Animator>(machine);
  Object& door = animator.Owner().AddChild("Door");
  std::vector<std::string> raised;
  std::function<void()> onHit;
};

TEST_F(AnimatorTest, EachEventFiresOncePerPassHoweverLongTheFrame) {
  animator.Play("Spin");
  // At speed 5 a pass takes 0.04 s, with Hit at 0.02 s and 0.06 s; the third would come at 0.1 s.
  GetEngine().Frame(0.09f);
  EXPECT_THAT(std::exchange(raised, {}), ElementsAre("Hit", "Hit"));

  animator.speed = 3.5f;
  animator.SetBool("Go", true);
  animator.Play("Punch");
  // This frame is worth 0.35 s of the clip: one whole pass of 0.2 and 0.15 of the next, which
  // takes in its Hit. With Go off, the second pass ends without a third.
  GetEngine().Frame(0.1f);
  animator.SetBool("Go", false);
  Wait(1);
  EXPECT_THAT(raised, ElementsAre("Begin", "Hit", "End", "Begin", "Hit", "End"));
}

TEST_F(AnimatorTest, AnEventThatSetsTheSpeedToZeroStopsTheClipOnThatSpot) {
  onHit = [this] { animator.speed = 0; };
  animator.speed = 10;
  animator.Play("Punch");
  Wait(1);
  // The clip stands at the event's own time, however far the frame would have carried it.
  EXPECT_FLOAT_EQ(DoorX(), 0.5f);
  animator.speed = 1;
  Wait(1);
  EXPECT_THAT(raised, ElementsAre("Begin", "Hit", "End"));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldOneAndFadesFromThere) {
  onHit = [this] { animator.Play("Idle"); };
  animator.Play("Punch");
  GetEngine().Frame(0.06f);
  GetEngine().Frame(0.1f);
  GetEngine().Frame(0.05f);
  // Hit comes 0.04 s into the second frame, and the rest of that frame does not count towards the
  // fade. The third frame is half of the 0.1 s fade, so the door is midway between 0.5 and 5.
  EXPECT_NEAR(DoorX(), (0.5f + 5) / 2, 1e-3f);
  Wait(1);
  EXPECT_THAT(raised, ElementsAre("Begin", "Hit"));
}

TEST_F(AnimatorTest, PlayingTheCurrentStateGoesOnButScrubbingRaisesNothing) {
  animator.Play("Punch");
  for (const float share : {0.f, 0.49f, 1.f, 0.75f}) {
    animator.PlayFrom("Punch", share);
    Frames();
    EXPECT_FLOAT_EQ(DoorX(), share);
  }
  EXPECT_THAT(raised, IsEmpty());
  // Play goes on from the share of 0.75, which is past Hit, so End is the one event left.
  animator.Play("Punch");
  Wait(1);
  EXPECT_THAT(raised, ElementsAre("End"));
}

TEST(AnimatorDeathTest, UnknownNamesAreReportedWhenTheDataIsLoaded) {
  const auto load = [](std::string_view from, std::string_view to) {
    std::string data = kData;
    // Replaces the first match, which must exist. "Go": true therefore finds the condition in
    // Punch and not the declaration, which reads "Go": "bool".
    data.replace(data.find(from), from.size(), to);
    const StateMachine machine = ReadStateMachine(JsonValue::Parse(data, "test.json"), kLibrary);
    Driver driver;
    driver.Root().AddChild("Gate").Add<Animator>(machine);
    driver.Frames();
  };
  const testing::ExitedWithCode failure(1);
  EXPECT_EXIT(load(R"("to": "Punch")", R"("to": "Kick")"), failure,
              "test.json: states.Punch.*to names no state");
  EXPECT_EXIT(load(R"("Go": true)", R"("Run": true)"), failure, "when.Run is not a parameter");
  EXPECT_EXIT(load("rest", "nap"), failure, "Idle.clip names no clip");
  EXPECT_EXIT(load("Begin", "Wave"), failure, "unknown event Wave");
}

}  // namespace
}  // namespace pellumar
