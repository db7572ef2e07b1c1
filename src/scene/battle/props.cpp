/*
 * Small builders that give battle objects their cameras, effects and sounds.
 */
#include "scene/battle/props.hpp"

#include "platform/render/view.hpp"

namespace pellumar {

Object& AddCamera(Object& parent, std::string name, CameraKind kind) {
  Object& object = parent.AddHiddenChild(std::move(name));
  // The kind's number is the priority, so reordering `CameraKind` changes which camera wins.
  object.Add<Camera>().priority = static_cast<int>(kind);
  return object;
}

Effect& AddEffect(Object& parent, std::string_view name, Vec3 position) {
  Effect& effect = AddHiddenEffect(parent, name, position);
  // Shown last, once the position and the effect are in place, so it never starts at the origin.
  effect.Owner().Show();
  return effect;
}

Effect& AddHiddenEffect(Object& parent, std::string_view name, Vec3 position) {
  Object& object = parent.AddHiddenChild(std::string(name));
  object.local.position = position;
  return object.Add<Effect>(name);
}

SoundSource& AddSoundOnShow(Object& object, std::string_view clip, float volume) {
  SoundSource& source = object.Add<SoundSource>(LoadSound(clip));
  source.volume = volume;
  source.playWhenEnabled = true;
  return source;
}

}  // namespace pellumar
