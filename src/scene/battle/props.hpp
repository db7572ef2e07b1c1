// What the battle's 3D scene is furnished with.
#pragma once

#include <string>

#include "platform/audio/sound.hpp"
#include "platform/render/effect.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

// Of the cameras that are on, the closest kind draws. The menu's has the priority 0.
enum class CameraKind { Stage = 1, Action, Body };

// Hidden at first.
Object& AddCamera(Object& parent, std::string name, CameraKind kind);

// On a child of its own, which is shown at first.
Effect& AddEffect(Object& parent, std::string_view name, Vec3 position = Vec3(0));
Effect& AddHiddenEffect(Object& parent, std::string_view name, Vec3 position = Vec3(0));

// Gives the object a sound that starts each time that the object is shown.
SoundSource& AddSoundOnShow(Object& object, std::string_view clip, float volume = 1);

// Keeps an object elsewhere in the scene shown for as long as its own is.
class ShowsWithIt : public Component {
 public:
  explicit ShowsWithIt(Object& other) : other_(other) {}

 private:
  void OnEnable() override { other_.Show(); }
  void OnDisable() override { other_.Hide(); }

  Object& other_;
};

}  // namespace pellumar
