/*
 * Plays the fighter's clips through one sound source. Attack cries and grunts go through Cry,
 * which plays the clip chosen beforehand and then starts a sequence that picks the next pair a
 * frame later. The other clips are played directly and leave that choice alone.
 */
#include "fight/fighters/fighter_voice.hpp"

#include "platform/device.hpp"

namespace pellumar {
namespace {

// One draw in so many picks the rare cry.
constexpr int kDraws = 14;
constexpr int kRareDraw = 10;

void PlayOn(SoundSource& source, const SoundClip* clip) {
  source.clip = clip;
  source.Play();
}

}  // namespace

void FighterVoice::OnCreate() {
  _audiosource = &Owner().Get<SoundSource>();
  // A level-up's form fights without an intro, and needs its cries too. Its line stays unspoken.
  RestartVoiceCycle();
  _currentRandomizer = 0;
}

void FighterVoice::RestartVoiceCycle() {
  _play_att_sound = _att_sound.front();
  _play_hit_sound = _hit_sound.front();
  if (!_att_sound_Var) _att_sound_Var = _att_sound[1];
  _currentRandomizer = 1;
}

void FighterVoice::Say(const SoundClip* clip) { PlayOn(*_audiosource, clip); }

void FighterVoice::Wuah() {
  _audiosource->clip = _wuahSound;
  if (!_audiosource->IsPlaying()) _audiosource->Play();
}

void FighterVoice::DiaSound() {
  // The count moves on even when nothing is said. The value 1 lets the line be spoken and becomes
  // 2, so another event straight after it stays silent.
  if (_currentRandomizer++ == 1 && _dialogueSound) Say(_dialogueSound);
}

void FighterVoice::Cry(const SoundClip* clip) {
  Say(clip);
  _currentRandomizer = Dice().Int(1, kDraws + 1);
  Run(StepVoiceCycle());
}

Sequence FighterVoice::StepVoiceCycle() {
  ++_voiceRandomizer;
  co_await EndOfFrame{};
  if (_currentRandomizer == kRareDraw) {
    RestartVoiceCycle();
    _play_att_sound = _att_sound_Var;
    co_return;
  }
  // Attack cries and grunts share the step, which counts from 1. With four clips, step 5 wraps to
  // 1 and takes index 0.
  if (_voiceRandomizer > static_cast<int>(_att_sound.size())) _voiceRandomizer = 1;
  _play_att_sound = _att_sound[_voiceRandomizer - 1];
  _play_hit_sound = _hit_sound[_voiceRandomizer - 1];
}

void SoundPatching::Play(const std::string& event) { PlayOn(Owner().Get<SoundSource>(), clips.at(event)); }

}  // namespace pellumar
