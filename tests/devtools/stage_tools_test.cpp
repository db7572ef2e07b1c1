/*
 * Works the developers' tools by command in the running game, then reads the animators, the
 * enemy's mesh and the stage's darkness to see what came of it. The helpers look the fighters up
 * at each call. Moments are bracketed by waits: the awaited change is still absent after one and
 * there after the next.
 */
#include "devtools/playtest/autoplayer.hpp"
#include "devtools/tools_test.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/registry.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pellumar {
namespace {

class StageToolsTest : public ToolsTest {
 protected:
  Animator& Hero() { return game.director->PlayerContainer->GetBelow<Animator>(); }
  Animator& Enemy() { return game.director->EnemyContainer->GetBelow<Animator>(); }
  bool EnemyIsVisible() { return Enemy().Owner().Get<CharViewMesh>().thisCharMesh->IsEnabled(); }
  bool StageIsDark() { return game.spawner->_stage_dark.object->IsShown(); }
  // PlayerAnims is tested first: until the director has one, Hero() is not called.
  bool HeroReaches(std::string_view state) {
    return WaitUntil([&] { return game.director->PlayerAnims && Hero().StateName() == state; });
  }
};

TEST_F(StageToolsTest, StartAtStageSkipsTheSplashAndTheMenus) {
  Do({"set StartAtStage.enabled true", "wait 0.6"});
  EXPECT_TRUE(game.cameras->_playerStillCam->IsActive());
  EXPECT_FALSE(StaticScript::SelectOn);
  // Ten seconds more, so that a menu that comes up late is caught too.
  Wait(10);
  EXPECT_FALSE(game.selection.IsShown());
}

TEST_F(StageToolsTest, TheAnimationTestPlaysTheSpecialAgainAndAgainAndStartsNoBattle) {
  ASSERT_TRUE(ReachFrontPage(*this));
  for (int showing = 0; showing < 2; ++showing) {
    Do({"set AnimTestScript.TestAnim true"});
    ASSERT_TRUE(HeroReaches("PlayerSpecial_fire"));
    EXPECT_TRUE(StageIsDark());
    EXPECT_FALSE(StaticScript::SelectOn);

    Wait(15);
    EXPECT_FALSE(StageIsDark());
    EXPECT_EQ(Enemy().StateName(), "Fight Idle");
    EXPECT_EQ(OpenPhase(*game.gamecore), std::nullopt);
  }

  // Half speed is neither running nor paused: the first toggle brings it to 1, the next to 0, the
  // third back to 1.
  Hero().speed = 0.5f;
  for (const float speed : {1, 0, 1}) {
    Do({"set AnimTestScript.PauseAnim true", "wait 0.1"});
    EXPECT_EQ(Hero().speed, speed);
  }
}

TEST_F(StageToolsTest, TheAnimationControlHoldsItsEndWhilePaused) {
  Do({"set CharAnimControlScript._hideEnemy true", "set CharAnimControlScript._timeToWait 6",
      "set CharAnimControlScript._playPlayerTest true", "wait 1"});
  EXPECT_EQ(Hero().StateName(), "level_up_success");
  EXPECT_TRUE(StageIsDark());
  // Hidden at 1 + 6.9 = 7.9 s and back by 8.2, with the wait set to 6: about two seconds follow
  // that wait.
  Wait(6.9f);
  EXPECT_FALSE(EnemyIsVisible());
  Wait(0.3f);
  EXPECT_TRUE(EnemyIsVisible());

  Do({"set CharAnimControlScript._playPlayerTest true", "wait 1", "set CharAnimControlScript._pauseAnim true",
      "wait 20"});
  EXPECT_EQ(Enemy().speed, 0);
  // Setting the flag again resumes. The 20 paused seconds outlast the wait of 6, yet the enemy
  // stays away for about two more: hidden at 1.9, back by 2.2.
  Do({"set CharAnimControlScript._pauseAnim true", "wait 1.9"});
  EXPECT_FALSE(EnemyIsVisible());
  Wait(0.3f);
  EXPECT_TRUE(EnemyIsVisible());
  EXPECT_EQ(Hero().StateName(), "Fight Idle");
}

}  // namespace
}  // namespace pellumar
