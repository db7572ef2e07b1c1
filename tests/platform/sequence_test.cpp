/*
 * Runs coroutine sequences on components of a small scene and checks in which frame, and in which
 * order, each wait ends. The sequences write "name@frame" into one shared list while the tests
 * step the frames. Comparing the whole list makes an extra or misplaced resumption fail as surely
 * as a missing one.
 */
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SequenceTest : public SceneTest {
 protected:
  // The member initialisers run before this body, so the owner already hangs under the root when
  // it is shown.
  SequenceTest() { Root().Show(); }

  void Note(const std::string& what) { notes.push_back(fmt::format("{}@{}", what, Time().frame)); }

  // The name is taken by value because the coroutine outlives the call: a reference to the
  // caller's temporary would dangle after the first wait.
  template <class Wait>
  Sequence NoteAfter(Wait wait, std::string name, int times = 1) {
    for (int i = 0; i < times; ++i) {
      co_await wait;
      Note(name);
    }
  }

  Sequence NoteWhen(const bool* flag, std::string name) {
    co_await Until{[flag] { return *flag; }};
    Note(name);
  }

  Sequence EndItself(std::function<void()> end) {
    co_await NextFrame{};
    end();
    Note("ran on");
    co_await Until{[] { return true; }};
    Note("not dropped");
  }

  Sequence Nesting() {
    co_await NoteAfter(EndOfFrame{}, "inner", 2);
    Note("outer");
  }

  std::vector<std::string> notes;
  Object& object = Root().AddChild("Owner");
  Component& owner = object.Add<Component>();
};

TEST_F(SequenceTest, ResumeAfterUpdatesThenAtTheEndOfTheFrameInTheOrderOfWaiting) {
  Component& older = owner;
  Component& newer = object.Add<Component>();
  // The newer component starts first, so "a" before "b" proves that the order of waiting counts
  // and not the age of the component.
  newer.Run(NoteAfter(EndOfFrame{}, "a", 2));
  older.Run(NoteAfter(EndOfFrame{}, "b", 2));
  older.Run(NoteAfter(NextFrame{}, "next", 2));
  Frames(3);
  EXPECT_THAT(notes, ElementsAre("next@1", "a@1", "b@1", "next@2", "a@2", "b@2"));
}

TEST_F(SequenceTest, SecondsCountGameTimeAndAStallCountsAsATenth) {
  owner.Run(NoteAfter(Seconds{0.5f}, "half"));
  Frames(10);
  Time().timeScale = 0;
  owner.Run(NoteAfter(NextFrame{}, "paused"));
  Frames(100);
  Time().timeScale = 1;
  // At 60 frames a second, 10 frames, this stall and 14 more give 10/60 + 0.1 + 14/60 = 0.5 s. The
  // 100 paused frames add nothing, hence frame 10 + 100 + 1 + 14 = 125.
  GetEngine().Frame(60);
  Frames(30);
  EXPECT_THAT(notes, ElementsAre("paused@11", "half@125"));
}

TEST_F(SequenceTest, UntilTestsAtOnceAndThenEachFrame) {
  bool early = true, late = false;
  owner.Run(NoteWhen(&early, "early"));
  owner.Run(NoteWhen(&late, "late"));
  Frames(2);
  late = true;
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("early@0", "late@3"));
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsAsPartOfItsCallerAndStopsWithIt) {
  owner.Run(Nesting());
  Frames(3);
  const SequenceId stopped = owner.Run(Nesting());
  // Three frames make 0.05 s, the first total past 0.04, so this ends in frame 6 and shows that
  // stopping one sequence spares its sibling.
  owner.Run(NoteAfter(Seconds{0.04f}, "other"));
  Frames();
  owner.Stop(stopped);
  Frames(3);
  EXPECT_THAT(notes, ElementsAre("inner@1", "inner@2", "outer@2", "inner@4", "other@6"));
}

TEST_F(SequenceTest, NoneStartsOnAHiddenObjectOrSurvivesAHiding) {
  owner.Run(NoteAfter(NextFrame{}, "before"));
  object.Hide();
  owner.Run(NoteAfter(NextFrame{}, "while hidden"));
  object.Show();
  Frames(2);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SequenceTest, OneThatEndsItselfRunsOnToItsNextWait) {
  const std::function<void(Component&)> endings[] = {
      [](Component& self) { self.Owner().Hide(); },    [](Component& self) { self.Disable(); },
      [](Component& self) { self.StopSequences(); },   [](Component& self) { self.Remove(); },
      [](Component& self) { self.Owner().Destroy(); },
  };
  for (const auto& ending : endings) {
    notes.clear();
    auto& self = Root().AddChild("Self").Add<Component>();
    self.Run(EndItself([&] { ending(self); }));
    self.Run(NoteAfter(NextFrame{}, "sibling"));
    Frames(3);
    // Only the prefix is compared, as the frame number grows from one ending to the next. The
    // second wait drops the sequence although its condition already holds.
    EXPECT_THAT(notes, ElementsAre(testing::StartsWith("ran on")));
    EXPECT_EQ(GetEngine().GetScene().SequenceCount(), 0);
  }
}

}  // namespace
}  // namespace pellumar
