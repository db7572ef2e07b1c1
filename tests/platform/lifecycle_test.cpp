/*
 * Pins down the order in which components get their callbacks and what may be done from inside
 * them. Probes write the callbacks they receive into one shared list, and a test can hang an
 * action on a step to show, hide, disable or destroy objects in the middle of it. The last two
 * tests turn to handles and to changes of parent.
 */
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

// Notes each callback as its object's name and the step, and then does what `on` has for that step.
class Probe : public Component {
 public:
  explicit Probe(Notes* notes) : notes_(notes) {}

  // Actions by step name. They run after the note is taken, so the notes of whatever they set off
  // come later in the list.
  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void FixedStep() override { Note("step"); }
  void Update() override { Note("update"); }

  void Note(const std::string& step) {
    notes_->push_back(Owner().Name() + " " + step);
    // Asking with count keeps the lookup from adding an empty function, whose call would throw.
    if (on.count(step)) on[step]();
  }

  Notes* notes_;
};

class LifecycleTest : public SceneTest {
 protected:
  Probe& AddProbe(Object& parent, const char* name) { return parent.AddChild(name).Add<Probe>(&notes); }
  // Empties the list, so the next expectation sees just what came since.
  Notes Taken() { return std::exchange(notes, {}); }

  Notes notes;
};

TEST_F(LifecycleTest, CreationAndStartHappenOnceAndAFrameHasItsOrder) {
  Probe& a = AddProbe(Root(), "a");
  AddProbe(Root(), "b");
  Root().Show();
  // The probe is already enabled, so this must not add a second "a enable".
  a.Enable();
  // The frame has room for two fixed steps. Each goes through both probes before the next begins,
  // and the updates follow once. The 0.001 s frame below does not fill a third step.
  GetEngine().Frame(0.045f);
  EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start",
                                   "a step", "b step", "a step", "b step", "a update", "b update"));
  a.Owner().Hide();
  a.Owner().Show();
  GetEngine().Frame(0.001f);
  EXPECT_THAT(Taken(), ElementsAre("a disable", "a enable", "a update", "b update"));
}

TEST_F(LifecycleTest, CallbacksMayShowAndHideOtherObjects) {
  Object& folder = Root().AddHiddenChild("folder");
  Probe& a = AddProbe(folder, "a");
  Probe& b = AddProbe(folder, "b");
  Probe& c = AddProbe(folder, "c");
  c.Owner().Hide();
  a.on["enable"] = [&] {
    b.Owner().Hide();
    c.Owner().Show();
  };
  c.on["start"] = [&] { b.Owner().Show(); };
  a.on["update"] = [&] { folder.Hide(); };
  Root().Show();

  folder.Show();
  // a hides b before its turn comes, so b is not even created, while c is shown in time to follow.
  EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "c create", "c enable"));
  Frames();
  // b is shown by c's start and still gets its own start before the updates. Then a's update hides
  // the folder, so b and c are disabled without an update.
  EXPECT_THAT(Taken(), ElementsAre("a start", "c start", "b create", "b enable", "b start", "a update",
                                   "a disable", "b disable", "c disable"));
}

TEST_F(LifecycleTest, AComponentThatDisabledItselfStaysDisabled) {
  Probe& a = AddProbe(Root(), "a");
  a.on["disable"] = [&] { a.Disable(); };
  Root().Show();
  a.Owner().Hide();
  a.Owner().Show();
  Frames();
  // The disable that the callback asks for adds no second note, and showing the object again does
  // not undo it.
  EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "a disable"));
}

TEST_F(LifecycleTest, HandlesReadAsEmptyOnceTheirTargetIsDestroyed) {
  Probe& parent = AddProbe(Root(), "parent");
  const Handle<Probe> child = &AddProbe(parent.Owner(), "child");
  const Handle<Object> object = &parent.Owner();
  parent.on["update"] = [&] {
    child->Remove();
    object->Destroy();
    // The handles must be empty at once, while the update of the destroyed parent is still
    // running.
    EXPECT_FALSE(child || object);
  };
  Frames(2);
  EXPECT_FALSE(child || object);
  // Removing the component and then destroying the objects around it must disable it just once.
  EXPECT_THAT(notes, testing::Contains("child disable").Times(1));
  EXPECT_EQ(GetEngine().GetScene().ObjectCount(), 1);
}

TEST_F(LifecycleTest, ChangingParentKeepsOrDropsTheWorldPlacementAndFollowsItsActivity) {
  Object& place = Root().AddHiddenChild("place");
  place.local = {.position = {10, 0, 0}, .rotation = Turn(90)};
  Object& fighter = AddProbe(Root(), "fighter").Owner();
  fighter.local.position = {0, 0, 2};
  Root().Show();

  fighter.MoveUnder(place);
  EXPECT_FALSE(fighter.IsActive());
  // By default the world placement is kept, so neither the shift by 10 nor the quarter turn of the
  // new parent shows.
  EXPECT_LT(glm::distance(fighter.WorldPosition(), {0, 0, 2}), 1e-4f);
  EXPECT_NEAR(fighter.WorldRotation().w, 1, 1e-5f);

  fighter.MoveUnder(Root());
  fighter.MoveUnder(place, Keep::LocalPlacement);
  // Here the local (0, 0, 2) is kept. The quarter turn takes it to (2, 0, 0), and the parent's 10
  // makes that 12.
  EXPECT_LT(glm::distance(fighter.WorldPosition(), {12, 0, 0}), 1e-4f);
}

}  // namespace
}  // namespace pellumar
