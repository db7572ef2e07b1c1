#include "platform/audio/sound.hpp"

#include "platform/audio/mixer.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using SoundTest = SceneTest;

TEST_F(SoundTest, PlayingFollowsTheClipOnOurOwnClock) {
  auto& source = Root().AddChild("Song").Add<SoundSource>(LoadSound("music/menu_1"));
  source.playWhenEnabled = true;
  ASSERT_NEAR(source.clip->length, 53, 0.5f);

  setenv("ALSOFT_DRIVERS", "null", 1);
  Mixer mixer;
  Wait(52);
  mixer.Update();
  EXPECT_TRUE(source.IsPlaying());
  Wait(2);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  mixer.Update();
  source.Owner().Hide();
  source.Play();
  mixer.Update();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace pellumar
