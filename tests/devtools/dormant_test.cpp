/*
 * Tests two helpers apart from the game itself: the XML reader and writer, and the singleton base
 * that finds its object in the scene or makes one.
 */
#include "devtools/tools/dormant.hpp"

#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using namespace std::chrono_literals;

TEST(XmlHelperTest, ARecordComesBackAsItWasWritten) {
  // A time with seconds but no minutes shows that the zeros are written out, and a negative count
  // that the sign survives.
  const SaveState2 saved{std::chrono::sys_days{2023y / 2 / 28} + 13h + 5s, -7};
  const std::string text = Helper::Serialize(saved);
  EXPECT_THAT(text, testing::HasSubstr("<LastSaveTime>2023-02-28T13:00:05Z</LastSaveTime>"));

  const std::optional<SaveState2> read = Helper::Deserialize<SaveState2>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->LastSaveTime, saved.LastSaveTime);
  EXPECT_EQ(read->SaveCount, -7);
}

TEST(XmlHelperTest, AnythingButARecordOfTheTypeGivesNone) {
  // In turn: no text, an element left open, a word where a number belongs, and a sound record of
  // another type.
  for (const std::string& text : std::vector<std::string>{
           "", "<ActState>", "<ActState><acOpen>two</acOpen></ActState>", Helper::Serialize(CharState{2})}) {
    EXPECT_FALSE(Helper::Deserialize<ActState>(text)) << text;
  }
}

// Passing itself to the base gives this type its own instance; kName is the name of the object
// made when none is found.
struct Lighthouse : VantalSingleton<Lighthouse> {
  static constexpr const char* kName = "Lighthouse";
};

using SingletonTest = SceneTest;

TEST_F(SingletonTest, ItIsFoundInTheSceneOrElseMadeOnce) {
  Lighthouse& placed = Root().AddChild("Cliff").Add<Lighthouse>();
  EXPECT_EQ(&Lighthouse::Instance(), &placed);

  // Once the placed object is gone, Instance has to forget it, or it would hand back a reference
  // to a destroyed object.
  placed.Owner().Destroy();
  Lighthouse& made = Lighthouse::Instance();
  EXPECT_EQ(made.Owner().Name(), "Lighthouse");
  EXPECT_EQ(&Lighthouse::Instance(), &made);
}

}  // namespace
}  // namespace pellumar
