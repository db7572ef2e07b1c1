/*
 * Checks when a sound source counts as playing, and that the mixer keeps its OpenAL voices in step
 * with it. Game time alone decides whether a source plays; the mixer acts only when a test calls
 * its Update.
 */
#include "platform/audio/sound.hpp"

#include <AL/al.h>

#include "platform/audio/mixer.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using SoundTest = SceneTest;

TEST_F(SoundTest, PlayingFollowsTheClipOnOurOwnClock) {
  auto& source = Root().AddChild("Song").Add<SoundSource>(LoadSound("music/menu_1"));
  source.playWhenEnabled = true;
  ASSERT_NEAR(source.clip->length, 53, 0.5f);

  // This must be set before the mixer is made, so that OpenAL opens its null output and needs no
  // sound hardware.
  setenv("ALSOFT_DRIVERS", "null", 1);
  Mixer mixer;
  Wait(52);
  mixer.Update();
  EXPECT_TRUE(source.IsPlaying());
  // That makes 54 s of a 53 s clip. The mixer is not updated in between, so the answer can't come
  // from the device.
  Wait(2);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  mixer.Update();
  source.Owner().Hide();
  source.Play();
  mixer.Update();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, ASoundCanBePlayedByWhatIsShownTogetherWithIt) {
  struct Announcer : Component {
    void OnEnable() override { Owner().GetBelow<SoundSource>().Play(); }
  };
  Root().Add<Announcer>();
  const auto& source = Root().AddChild("Sound").Add<SoundSource>(LoadSound("effects/boom"));
  Frames();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundTest, AVoiceThatRanDryDuringAStallGoesOn) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  Mixer mixer;
  Root().Add<SoundSource>(LoadSound("music/menu_1")).playWhenEnabled = true;
  Frames();
  mixer.Update();

  // Relies on OpenAL numbering its first source 1, which the assertion below confirms.
  constexpr ALuint kFirstVoice = 1;
  ASSERT_TRUE(alIsSource(kFirstVoice));
  alSourceStop(kFirstVoice);  // as the device does when it has played all that it was given
  mixer.Update();
  ALint state = 0;
  alGetSourcei(kFirstVoice, AL_SOURCE_STATE, &state);
  EXPECT_EQ(state, AL_PLAYING);
}

}  // namespace
}  // namespace pellumar
