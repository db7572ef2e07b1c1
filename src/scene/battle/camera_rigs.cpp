// The templates of the battle's two camera rigs. The shots keep the fighters between the HUD and the
// mini-games' controls, and look from low down, so that they tower over the stage.
#include <glm/gtc/constants.hpp>

#include "fight/battle/template_registration.hpp"
#include "fight/cameras/camera_motion.hpp"
#include "fight/fighters/director.hpp"
#include "platform/animation/animator.hpp"
#include "scene/battle/battle.hpp"
#include "scene/battle/props.hpp"

namespace pellumar {
namespace {

// A camera on a circle about what it looks at.
struct Shot {
  float bearing;  // degrees from straight in front; negative is behind the hero
  float distance;
  float height;
  Vec3 target;
  float roll = 0;

  Pose CameraPose() const {
    Vec3 eye = target + Turn(bearing) * Vec3(0, 0, distance);
    eye.y = height;
    return {eye, LookRotation(eye, target) * Turn(roll, {0, 0, 1})};
  }
};

// They keep to the hero's front, where no wing or mantle hides a blow. The second films the enemy's attacks.
constexpr std::array<Shot, kActionCameraCount> kActionShots{{
    {20, 9.2f, 1.3f, {0.1f, 2.25f, 0}, 3},
    {4, 9.4f, 2.2f, {-0.1f, 2.15f, 0}, -2},
    {12, 9, 3.8f, {0.1f, 2.2f, 0}},
}};

// A stage camera drifts from one shot to the other and back.
struct StageView {
  const char* name;
  Object* StageCameraRig::*field;
  Shot from;
  Shot to = from;
};

constexpr Vec3 kMiddle{0, 2, 0}, kHero{-1.6f, 2.6f, 0}, kEnemy{1.6f, 2.6f, 0};

constexpr StageView kStageViews[]{
    {"Player still",
     &StageCameraRig::_playerStillCam,
     {20, 10.4f, 1.9f, {-0.6f, 2, 0}},
     {26, 9.6f, 1.7f, {-0.6f, 2, 0}}},
    {"Drag", &StageCameraRig::_dragCam, {4, 10.6f, 1.5f, {-0.8f, 2, 0}}, {-4, 10.6f, 1.5f, {0.2f, 2, 0}}},
    {"Rotate", &StageCameraRig::_rotateCam, {-26, 11.4f, 4.2f, kMiddle}, {26, 11.4f, 3.4f, kMiddle}},
    {"Enemy still",
     &StageCameraRig::_enemyStillCam,
     {-22, 10.4f, 1.9f, {0.3f, 2, 0}},
     {-28, 9.8f, 1.7f, {0.3f, 2, 0}}},
    {"Player low", &StageCameraRig::_playerLowCam, {40, 7, 0.8f, kHero}},
    {"Enemy low", &StageCameraRig::_enemyLowCam, {-40, 7, 0.8f, kEnemy}},
    {"Player far", &StageCameraRig::_playerFarCam, {35, 14, 5, kHero}},
    {"Enemy far", &StageCameraRig::_enemyFarCam, {-35, 14, 5, kEnemy}},
    {"Player impact", &StageCameraRig::_playerImpactCam, {25, 5, 2.8f, kHero, -6}},
    {"Enemy impact", &StageCameraRig::_enemyImpactCam, {-25, 5, 2.8f, kEnemy, 6}},
    {"Player cinematic", &StageCameraRig::_playerCinematicCam, {-60, 9, 3.4f, kMiddle}},
    {"Enemy cinematic", &StageCameraRig::_enemyCinematicCam, {60, 9, 3.4f, kMiddle}},
};

constexpr float kSecondsPerView = 6;
constexpr int kViewsPerDrift = 4;

// The rotation can be held at any point of the clip, so no view may depend on when it is cut to.
const ClipLibrary& ArmatureClips() {
  static const ClipLibrary library = [] {
    constexpr int kKeys = 96;
    ClipLibrary clips;
    Clip drift{"Drift", kSecondsPerView * kViewsPerDrift, {}};
    for (const StageView& view : kStageViews) {
      const int node = clips.nodes.size();
      clips.nodes.push_back({view.name});
      Track position{node, Track::Property::Position, {}, {}},
          rotation{node, Track::Property::Rotation, {}, {}};
      for (int key = 0; key <= kKeys; ++key) {
        const float share = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * key / kKeys);
        const Pose pose = Blend(view.from.CameraPose(), view.to.CameraPose(), share);
        position.times.push_back(drift.length * key / kKeys);
        position.values.emplace_back(pose.position, 0);
        rotation.values.emplace_back(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w);
      }
      rotation.times = position.times;
      drift.tracks.insert(drift.tracks.end(), {position, rotation});
    }
    clips.clips.push_back(drift);
    return clips;
  }();
  return library;
}

const StateMachine& ArmatureMachine() {
  static const StateMachine machine = [] {
    AnimationState drift{.name = "Drift", .clip = &ArmatureClips().clips.front(), .loop = true};
    for (int view = 1; view <= kViewsPerDrift; ++view)
      drift.events.push_back({view * kSecondsPerView, "ToggleCam"});
    return StateMachine{.library = &ArmatureClips(), .states = {drift}};
  }();
  return machine;
}

void BuildArmature(Object& armature, const Material& aura) {
  Register_cameraArmature& registration = armature.Add<Register_cameraArmature>();
  CameraAnimationScript& relay = armature.Add<CameraAnimationScript>();
  Animator& animator = armature.AddDisabled<Animator>(ArmatureMachine());
  animator.OnEvent("ToggleCam", [&relay] { relay.ToggleCam(); });
  registration._cameraAnimationScript = &relay;
  registration._stageCamAnimator = &animator;

  for (const StageView& view : kStageViews) {
    Object& camera = AddCamera(armature, view.name, CameraKind::Stage);
    camera.local = view.from.CameraPose();
    animator.Attach(view.name, camera);
    registration.*view.field = &camera;
  }
  registration._playerLowCam->Add<CameraRegister>();

  const auto backdrop = [&](const char* name) {
    Effect& effect = AddHiddenEffect(armature, name, {kHero.x, 0, 0});
    effect.tintMaterial = &aura;
    return &effect.Owner();
  };
  registration._camera_particles_still = backdrop("backdrop_motes");
  registration._camera_particles_line = backdrop("backdrop_lines");
}

void BuildActionCameras(Object& rig) {
  Register_ActionCam& registration = rig.Add<Register_ActionCam>();
  for (int index = 0; index < kActionCameraCount; ++index) {
    Object& camera = AddCamera(rig, fmt::format("Action camera {}", index + 1), CameraKind::Action);
    camera.local = kActionShots[index].CameraPose();
    camera.AddDisabled<CamShakeScript>().powerShake = 0.1f;
    camera.Add<ActionCamLimiter>();
    registration._actionCam[index] = &camera;
  }
}

}  // namespace

void BuildCameraRigs(GameScene& game) {
  game.cameras->_selectionCam = &game.selection;
  game.actionCamRig = {"Action cameras", BuildActionCameras};
  game.stageCamArmature = {
      "Stage cameras", [&game](Object& armature) { BuildArmature(armature, game.director->AuraMaterial); }};
}

}  // namespace pellumar
