/*
 * Checks what surrounds the blows of a battle: spawning, the fight's start, dialogue, cameras, the
 * white flash and the camera shake. Most tests call the managers of a running battle directly and
 * then wait for the effect, since much of it comes frames or seconds later. The shake needs no
 * battle and runs on a bare scene.
 */
#include "battle_test.hpp"

#include "fight/cameras/camera_manager.hpp"
#include "fight/cameras/camera_motion.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/dialogue.hpp"
#include "fight/hud/effects_switch.hpp"
#include "platform/render/view.hpp"
#include "support/scene_test.hpp"
namespace pellumar {
namespace {

using StagingTest = BattleTest;
using ShakeTest = SceneTest;

// A place that holds no fighter or several gives a text that matches no fighter's name, so a
// leftover fighter fails the comparison too.
std::string Occupant(const Object* place) {
  return place->Children().size() == 1 ? place->Children().front()->Name() : "not exactly one";
}

TEST_F(StagingTest, SpawnsTakeTurnsAndACharacterCanMeetItself) {
  NewPoolManager& spawner = *game.spawner;
  const auto spawn = [&spawner](CharacterCode code, Object* place) {
    spawner._charaToSpawn = code;
    spawner._characterDestination = place;
    spawner.GenerateChar();
  };
  // The three requests are made without a frame between them. The third sends 13b to the side that
  // 7c was asked for, so 7c must have made way by the end.
  spawn({7, 3}, spawner._frontpage_playerside);
  spawn({13, 2}, spawner._frontpage_enemyside);
  spawn({13, 2}, spawner._frontpage_playerside);
  ASSERT_TRUE(WaitUntil([&spawner] { return spawner._instantiateSuccess; }, 1));
  EXPECT_EQ(Occupant(spawner._frontpage_playerside), "13b");
  EXPECT_EQ(Occupant(spawner._frontpage_enemyside), "13b");

  // Counted while 7c is already built but displaced, so bringing it back must add no object.
  const int objects = GetEngine().GetScene().ObjectCount();
  spawn({7, 3}, spawner._frontpage_playerside);
  ASSERT_TRUE(WaitUntil([&spawner] { return spawner._instantiateSuccess; }, 1));
  EXPECT_EQ(Occupant(spawner._frontpage_playerside), "7c");
  EXPECT_EQ(GetEngine().GetScene().ObjectCount(), objects) << "the instance comes from the pool";
}

TEST_F(StagingTest, ASecondFightStartIsIgnored) {
  game.spawner->ChooseStage(Stage::City);
  game.spawner->SetGeneratedChar_ToPlayMode();
  ASSERT_TRUE(WaitUntil([this] { return battle._dialogueFolder->IsShown(); }));
  game.spawner->SetChoosenChar_ToPlayMode();
  Wait(1);
  EXPECT_TRUE(GAMECORESCRIPT::EnemyIntroEnds);
}

TEST_F(StagingTest, ALineIsTypedByCharacterAndAnEmptyOneIsComplete) {
  DialogueManager& dialogue = *battle._diaManager;
  const std::string& shown = dialogue.boxes.hero.writer->ThisTextField->text;
  DialogueManager::Fighting.hero.Dialogue = "Größe, ação!";
  battle.AskPlayerDialogue();
  ASSERT_TRUE(WaitUntil([&shown] { return shown.size() > 2; }));
  // The ö takes two bytes in UTF-8. "Gr" has size 2 and keeps the wait going, and the next
  // character brings the size to 4; typing by bytes would stop at 3 with half a letter.
  EXPECT_EQ(shown, "Grö");
  ASSERT_TRUE(Press("SpeedWrite", 0));
  Frames(2);
  EXPECT_EQ(shown, "Größe, ação!");
  ASSERT_TRUE(Press("DialogueEndButton", 0));
  EXPECT_TRUE(DialogueManager::_DialogueEnded);

  // An empty line becomes a single space, in the stored dialogue as well as on the screen, and can
  // be ended without SpeedWrite.
  DialogueManager::Fighting.hero.Dialogue = "";
  battle.AskPlayerDialogue();
  Frames(1);
  EXPECT_EQ(shown, " ");
  EXPECT_EQ(DialogueManager::Fighting.hero.Dialogue, " ");
  EXPECT_TRUE(Press("DialogueEndButton", 0.6f));
}

TEST_F(StagingTest, StageCamerasTakeTurnsAndWaitForTheActionCameras) {
  CameraManagersScript& cameras = *game.cameras;
  const auto drawing = [] { return &Camera::Drawing()->Owner(); };
  const auto next = [&] {
    // Waits for a change from the camera that draws at the time of the call, so a test must call
    // this before the switch it expects.
    const Object* last = drawing();
    EXPECT_TRUE(WaitUntil([&] { return drawing() != last; }));
    return drawing();
  };
  cameras.ActivateStageCamera();
  for (Object* view :
       {cameras._dragCam, cameras._rotateCam, cameras._enemyStillCam, cameras._playerStillCam}) {
    EXPECT_EQ(next(), view);
  }

  // The rig's next call, six seconds on, falls within the hold.
  Wait(4);
  // Each switch shows at once, without a frame between, and the turn goes from the third action
  // camera back to the first.
  for (const int index : {0, 1, 2, 0}) {
    cameras.SwitchToActionCam();
    EXPECT_EQ(drawing(), cameras.ActionCam[index]);
  }
  // The stage camera that was interrupted comes back and has its time again; only then does the
  // turn pass to _dragCam.
  EXPECT_EQ(next(), cameras._playerStillCam);
  Wait(4);
  EXPECT_EQ(drawing(), cameras._playerStillCam);
  EXPECT_EQ(next(), cameras._dragCam);
}

TEST_F(StagingTest, AFlashHoldsTheEffectsOffAndKeepsThePlayersChoice) {
  // Both choices are tried, because a flash that simply turned the effects on at its end would
  // pass with the first alone.
  for (const bool chosen : {true, false}) {
    chosen ? game.vfx->TurnON_VFX() : game.vfx->TurnOFF_VFX();
    battle.EnableWhiteSplashScreen();
    Wait(1);
    EXPECT_TRUE(Bloom::Running().empty());
    Wait(0.5f);
    EXPECT_FALSE(battle.StageWhiteScreen->IsShown());
    EXPECT_EQ(!Bloom::Running().empty(), chosen);
  }
}

TEST_F(ShakeTest, LeavesItsObjectWhereItStoodAndDoesNotShakeAtTheNextShowing) {
  constexpr Vec3 kRest{1, 2, 3};
  Object& camera = Root().AddChild("Camera");
  camera.local.position = kRest;
  CamShakeScript& shake = camera.AddDisabled<CamShakeScript>();
  Frames();
  shake.Enable();
  // No frame runs between the two calls, which covers a shake that ends before it has moved
  // anything.
  shake.Disable();
  EXPECT_EQ(camera.local.position, kRest);

  shake.Enable();
  Frames(4);
  EXPECT_NE(camera.local.position, kRest);
  // Hiding must end the shake for good: the four frames after Show are as many as moved the camera
  // before.
  camera.Hide();
  camera.Show();
  Frames(4);
  EXPECT_EQ(camera.local.position, kRest);
}

}  // namespace

}  // namespace pellumar
