/*
 * Connects the names of animation events to the fighter's components. BindAnimationEvents fetches
 * the components and hands them, with one Binder, to three helpers: for the fighter script, the
 * sounds and the special attack. Many events come from constant tables of names and member
 * functions, while those that belong to a camera, arc, side or slot get a lambda that holds that
 * value. A receiver runs later, when the animator reports its event, and reaches its component by
 * reference or pointer, so the components must outlive the bindings.
 */
#include "fight/fighters/fighter_events.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/fighters/fighter.hpp"
#include "fight/fighters/special_effects.hpp"
#include "fight/registry.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

// Only member functions without parameters fit the pointer, so an event that needs a value, such
// as a side or a camera, is bound by a lambda outside the tables.
template <class Receiver>
struct Event {
  const char* name;
  void (Receiver::*operation)();
};

constexpr Event<PlayerScript> kFighterEvents[]{
    {"EndIntro", &PlayerScript::EndIntro},
    {"EndPlayerEntry", &PlayerScript::EndPlayerEntry},
    {"PlayIntroMusic", &PlayerScript::PlayIntroMusic},
    {"GetReaction", &PlayerScript::GetReaction},
    {"EndAttack", &PlayerScript::EndAttack},
    {"PauseEnemyAttack", &PlayerScript::PauseEnemyAttack},
    {"BlockReady", &PlayerScript::BlockReady},
    {"DefenseHits", &PlayerScript::DefenseHits},
    {"BlockingHits", &PlayerScript::BlockingHits},
    {"BlockingEnd", &PlayerScript::BlockingEnd},
    {"CheckBlockingEnd", &PlayerScript::CheckBlockingEnd},
    {"EndingAnimation", &PlayerScript::EndingAnimation},
    {"EndEA", &PlayerScript::EndEA},
    {"LevelUpIdleReady", &PlayerScript::LevelUpIdleReady},
    {"LevelUpSuccessEnd", &PlayerScript::LevelUpSuccessEnd},
    {"WhiteSplash", &PlayerScript::WhiteSplash},
    {"KillAllCam", &PlayerScript::KillAllCam},
    {"MakeMeshVisible", &PlayerScript::MakeMeshVisible},
    {"MakeMeshHidden", &PlayerScript::MakeMeshHidden},
    {"ResetLight", &PlayerScript::ResetLight},
    {"DeadLight", &PlayerScript::DeadLight},
    {"ShakeStage", &PlayerScript::ShakeStage},
    {"CrashOn", &PlayerScript::CrashOn},
    {"Explod", &PlayerScript::Explod},
    {"SpecialExplosion", &PlayerScript::SpecialExplosion},
    {"CrashOff", &PlayerScript::CrashOff},
    {"ActivateSpecialScript", &PlayerScript::ActivateSpecialScript},
    {"Success_Particles", &PlayerScript::Success_Particles},
    {"Breathe", &PlayerScript::Breathe},
    {"Reveal", &PlayerScript::Reveal},
};

constexpr Event<FighterVoice> kVoiceEvents[]{
    {"AttSound", &FighterVoice::AttSound},
    {"GruntSound", &FighterVoice::GruntSound},
    {"StrongSound", &FighterVoice::StrongSound},
    {"Shout", &FighterVoice::Shout},
    {"Dead", &FighterVoice::Dead},
    {"Wuah", &FighterVoice::Wuah},
    {"DiaSound", &FighterVoice::DiaSound},
};

constexpr Event<AudioManagerScript> kSoundEvents[]{
    {"PantSound", &AudioManagerScript::PantingSoundOn},
    {"Landing", &AudioManagerScript::LandingSound},
    {"Swissh", &AudioManagerScript::SwisshSound},
    {"Swissh_Mid", &AudioManagerScript::MidSwisshSound},
    {"Swissh_Long", &AudioManagerScript::LongSwisshSound},
    {"Click", &AudioManagerScript::ClickSound},
    {"Button", &AudioManagerScript::ButtonSound},
    {"FlyBy", &AudioManagerScript::FlyBy},
    {"PlaySuction", &AudioManagerScript::Suction},
    {"StopPanting", &AudioManagerScript::StopAllBreathSound},
    {"HeroSound", &AudioManagerScript::PlayHeroIntroMusic},
};

// Adds receivers that do nothing until the registry has published the managers that most of them need.
class Binder {
 public:
  explicit Binder(Animator& animator) : animator_(animator) {}

  void operator()(std::string event, std::function<void()> receiver) const {
    animator_.OnEvent(std::move(event), [receiver = std::move(receiver)] {
      // The check is made when the event fires, not when it is bound, so a fighter can be bound
      // early. An event that comes while the game core is null is dropped, not kept for later.
      if (StaticScript::_sceneGameCore) receiver();
    });
  }

 private:
  Animator& animator_;
};

char Letter(int index) { return static_cast<char>('A' + index); }

void BindFighter(const Binder& on, PlayerScript& fighter) {
  for (const auto& event : kFighterEvents) on(event.name, std::bind(event.operation, &fighter));
  on("EndPlayerIntro", [&fighter] { fighter.EndIntroOf(Side::Hero); });
  on("EndEnemyIntro", [&fighter] { fighter.EndIntroOf(Side::Enemy); });
  on("Electric_A", [&fighter] { fighter.Electric(Arc::A); });
  on("Electric_B", [&fighter] { fighter.Electric(Arc::B); });
  // The camera is captured by value because the loop variable is gone by the time an event fires.
  // A camera with the value 2 answers to CamCon and CamCoff.
  for (const BodyCam camera : kBodyCams) {
    const char letter = Letter(static_cast<int>(camera));
    on(fmt::format("Cam{}on", letter), [&fighter, camera] { fighter.CamOn(camera); });
    on(fmt::format("Cam{}off", letter), [&fighter, camera] { fighter.CamOff(camera); });
  }
}

void BindSounds(const Binder& on, PlayerScript& fighter, SoundPatching& patching) {
  for (const auto& event : kVoiceEvents) on(event.name, std::bind(event.operation, &fighter));
  // Capturing the entry by reference works because the table has static storage. The audio manager
  // is read from the registry at each event, not stored at binding.
  for (const auto& event : kSoundEvents) {
    on(event.name, [&event] { (StaticScript::_sceneAudioManager->*event.operation)(); });
  }
  // The receivers refer to the map's own entries. A std::map keeps these in place when others are
  // added, but erasing one after binding would leave its receiver dangling, and one added later
  // gets no receiver from this loop.
  for (const auto& clip : patching.clips) on(clip.first, [&patching, &clip] { patching.Play(clip.first); });
}

void BindSpecial(const Binder& on, HeroSpecialScript& special, SPCScript_Brisal& relay) {
  // Slot 2 answers to Spawn3, Release3, _flipPartC and _destroyPartC: the first two names count
  // from 1, the others use letters from A.
  for (int slot = 0; slot < HeroSpecialScript::kSlots; ++slot) {
    on(fmt::format("Spawn{}", slot + 1), [&special, slot] { special.Spawn(slot); });
    on(fmt::format("Release{}", slot + 1), [&special, slot] { special.Release(slot); });
    on(fmt::format("_flipPart{}", Letter(slot)), [&special, slot] { special._flipPart(slot); });
    on(fmt::format("_destroyPart{}", Letter(slot)), [&special, slot] { special._destroyPart(slot); });
  }
  on("ShieldOn", [&special] { special.ShieldOn(); });
  on("_destroy", [&special] { special._destroy(); });
  // The name without a number goes to the relay below the fighter, not to one of the four slots.
  on("Release", [&relay] { relay.Release(); });
}

}  // namespace

void BindAnimationEvents(Object& fighter) {
  const Binder on(fighter.Get<Animator>());
  BindFighter(on, fighter.Get<PlayerScript>());
  BindSounds(on, fighter.Get<PlayerScript>(), fighter.Get<SoundPatching>());
  BindSpecial(on, fighter.Get<HeroSpecialScript>(), fighter.GetBelow<SPCScript_Brisal>());
}

}  // namespace pellumar
