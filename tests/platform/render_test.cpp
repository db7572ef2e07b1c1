/*
 * Covers what gets drawn: which camera is chosen, how its picture fits the screen, how effects
 * run, and whether a material's colour arrives in the pixels. Most checks ask the objects
 * themselves; the last one draws a frame and counts green pixels. The root is shown from the
 * start, so what a test adds is active at once.
 */
#include <filesystem>

#include "platform/render/effect.hpp"
#include "platform/render/effect_design.hpp"
#include "platform/render/effect_mesh.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/view.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

class RenderTest : public SceneTest {
 protected:
  RenderTest() { Root().Show(); }

  Camera& AddCamera(int priority) {
    Camera& camera = Root().AddChild("Camera").Add<Camera>();
    camera.priority = priority;
    return camera;
  }
};

TEST_F(RenderTest, TheRunningCameraWithTheHighestPriorityDraws) {
  EXPECT_EQ(Camera::Drawing(), nullptr);
  Camera& first = AddCamera(5);
  Camera& equal = AddCamera(5);
  Camera& low = AddCamera(1);
  // Of two cameras with the same priority, the later one draws. Hiding its object and disabling
  // the component both take a camera out of the choice.
  EXPECT_EQ(Camera::Drawing(), &equal);
  equal.Owner().Hide();
  EXPECT_EQ(Camera::Drawing(), &first);
  first.Disable();
  EXPECT_EQ(Camera::Drawing(), &low);
}

TEST_F(RenderTest, ANarrowScreenLosesNothingAtTheSides) {
  const Camera& camera = AddCamera(0);
  const Mat4 wide = camera.Projection({1600, 900});
  // Entry [0][0] scales the width and [1][1] the height. A screen narrower than 16:9 keeps the
  // width and shows more above and below; a wider one keeps the height and shows more at the
  // sides.
  EXPECT_NEAR(camera.Projection({1200, 900})[0][0], wide[0][0], 1e-4f);
  EXPECT_NEAR(camera.Projection({2100, 900})[1][1], wide[1][1], 1e-4f);
}

TEST_F(RenderTest, AnEffectHidesItselfWhenItIsOverUnlessItLoops) {
  Effect& spark = Root().AddChild("Spark").Add<Effect>("hit_spark");
  Effect& aura = Root().AddChild("Aura").Add<Effect>("power_aura");
  Wait(3);
  EXPECT_FALSE(spark.Owner().IsShown());
  EXPECT_TRUE(aura.Owner().IsShown());

  // Shown again, the effect must start afresh; with its old age it would be over and hide within
  // this wait.
  spark.Owner().Show();
  Wait(0.1f);
  EXPECT_TRUE(spark.Owner().IsShown());
}

TEST_F(RenderTest, EveryEffectLoadsAndStaysWithinItsShareOfTriangles) {
  const Mat4 camera = Pose{{0, 2, 10}}.Matrix();
  // The assets are looked for beside the program itself, so the test does not depend on the
  // working directory.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/effects";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().stem();
    if (name == "sprites") continue;
    Effect& effect = Root().AddChild(name).Add<Effect>(name);
    std::size_t most = 0;
    // The age is moved by hand in steps of 0.05 s, up to 5 s at most, which catches the fullest
    // moment without running frames.
    for (; effect.age < std::min(effect.Design().length, 5.f); effect.age += 0.05f) {
      // AppendEffect adds to the mesh it is given, so each moment needs an empty one to be counted
      // alone.
      EffectMesh mesh;
      AppendEffect(effect, camera, mesh);
      most = std::max(most, mesh.indices.size() / 3);
    }
    // More than zero shows that the effect draws something at some moment.
    EXPECT_THAT(most, testing::AllOf(testing::Gt(0u), testing::Lt(1500u))) << name;
  }
}

// Goes through the real shaders: the lamp on a fighter's chest shows the colour that its material is given.
TEST_F(RenderTest, TheChestCoreShinesInItsEmissionColour) {
  AddCamera(0).Owner().local.position = {0, 3, 4};
  Material& chest =
      *Root().Add<MeshRenderer>(LoadModel("fighters/models/8a.glb")).FindMaterial("Chest Material");
  const auto greenPixels = [&](Colour light) {
    chest.colour = light;
    // Colour and emission are set together, so with black neither can leave green in the picture.
    chest.SetColour(kEmissionProperty, light);
    GetEngine().Draw();
    const std::vector<std::uint8_t> rgba = ReadPixels(ScreenSize()).rgba;
    int count = 0;
    // A pixel takes four bytes and counts if its green is strong while red and blue stay low.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      count += rgba[i + 1] > 240 && rgba[i] < 140 && rgba[i + 2] < 140;
    return count;
  };
  EXPECT_GT(greenPixels(Rgb(0x00ff00)), 200);
  // Black must give none, which shows that the green counted above came from this material.
  EXPECT_EQ(greenPixels(kBlack), 0);
}

}  // namespace
}  // namespace pellumar
