// Steam, embers and a blast on a platform. It plays when its object is shown, and hides it afterwards.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class PlatformParticlesScript : public Component {
 public:
  Object* _steamParticles = nullptr;
  Object* _BoomParticles = nullptr;
  Object* _emberSpawn = nullptr;

 private:
  void OnEnable() override { Run(Erupt()); }
  Sequence Erupt();
};

// Marks a group of particle effects.
class ParticleManager : public Component {};

}  // namespace pellumar
