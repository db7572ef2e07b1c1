/*
 * Reads fighter models from damaged and from whole files. The damage is done to the bytes of a
 * real model, and each reading must end the process with a message. The skin tests pose a model
 * with a clip, work out the vertices on the processor, and judge the clip by how far they move and
 * how low they reach.
 */
#include "platform/render/model.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/assets.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model_data.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

constexpr const char* kFighter = "fighters/models/1a.glb";

// The replacement is as long as what it replaces, so the file's own lengths still hold.
std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
  // The text must occur in the file; otherwise the position is npos and replace throws.
  return bytes.replace(bytes.find(from), to.size(), to);
}

TEST(ModelDeathTest, ADamagedFileEndsTheStartWithItsName) {
  const std::string whole = ReadAsset(kFighter);
  // The first three cases ask for no special complaint, just for the file's name and the exit
  // code. In glTF, 5123 marks 16-bit and 5125 marks 32-bit numbers, so that change doubles what is
  // read and runs past the data.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},
      {whole.substr(0, whole.size() / 2), ""},
      {Replaced(whole, R"("nodes")", R"({nodes})"), ""},
      {Replaced(whole, R"("material":0)", R"("material":9)"), "a part that it lacks"},
      {Replaced(whole, R"("children":[1)", R"("children":[0)"), "its own ancestor"},
      {Replaced(whole, R"("componentType":5123)", R"("componentType":5125)"), "past the end"},
      {Replaced(whole, R"("POSITION")", R"("POSITIOM")"), "no positions"},
  };
  for (const auto& [bytes, complaint] : cases) {
    EXPECT_EXIT(ReadModel("broken.glb", bytes), testing::ExitedWithCode(1),
                "broken.glb is damaged: .*" + complaint);
  }
}

class SkinTest : public SceneTest {
 protected:
  // How far the vertex that moves most is from its bind pose, and the height of the lowest.
  std::pair<float, float> PoseWith(const Clip& clip) {
    // The state points at the clip, so the clip has to live until the pose has been taken.
    machine_.states = {{.name = clip.name, .clip = &clip}};
    Object& fighter = Root().AddChild("Fighter");
    MeshRenderer& renderer = fighter.Add<MeshRenderer>(LoadModel(kFighter));
    renderer.Follow(fighter.Add<Animator>(machine_));
    Root().Show();
    // The skin matrices are read from the posed rig, so posing comes first.
    Animator::PoseAll();
    std::vector<Mat4> skin;
    renderer.GetSkinMatrices(skin);

    float farthest = 0;
    float lowest = 100;
    for (const Vertex& vertex : renderer.GetModel().primitives.front().mesh.vertices) {
      Vec3 posed{0};
      for (int i = 0; i < 4; ++i) {
        // Weights are bytes in which 255 stands for the whole: 255, 0, 0, 0 follows one joint, and
        // 128 with 127 blends two about equally.
        posed += Vec3(skin.at(vertex.joints[i]) * Vec4(vertex.position, 1)) * (vertex.weights[i] / 255.f);
      }
      farthest = std::max(farthest, glm::distance(posed, vertex.position));
      lowest = std::min(lowest, posed.y);
    }
    return {farthest, lowest};
  }

  StateMachine machine_{&LoadClips("fighters/motion.glb")};
};

TEST_F(SkinTest, TheRigAtRestLeavesTheModelAsItWasMade) {
  // A clip without tracks leaves the rig in its rest pose, where each joint's matrix has to cancel
  // its bind matrix.
  EXPECT_LT(PoseWith({"rest", 1, {}}).first, 0.001f);
}

TEST_F(SkinTest, ALoadedClipMovesTheBodyAndKeepsItsFeetOnTheGround) {
  const auto [farthest, lowest] = PoseWith(*machine_.library->FindClip("Fight Idle"));
  // The lower limit shows that the clip reaches the body at all; the upper one catches vertices
  // that are flung away from it.
  EXPECT_GT(farthest, 0.5f);
  EXPECT_LT(farthest, 4.f);
  EXPECT_NEAR(lowest, 0, 0.15f);
}

}  // namespace
}  // namespace pellumar
