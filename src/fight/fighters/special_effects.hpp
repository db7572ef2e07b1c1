// The rays, beams and shield of a special attack, which animation events make, fire and clear.
#pragma once

#include <array>

#include "platform/scene/object.hpp"

namespace pellumar {

// One part of the effect. It destroys its object once the menus are up, so a battle leaves none behind.
class SPCPartSc_Brisal : public Component {
 public:
  Object* _rayContainer = nullptr;       // unset in a part that only glows
  Object* _disabledParticles = nullptr;  // goes off when the ray fires; may be unset

  void ActivateRay();
  void FlipRay();

 private:
  void Update() override;
};

// Fires the one part that is below its object.
class SPCScript_Brisal : public Component {
 public:
  void Release();

 private:
  void OnEnable() override { Run(FindPart()); }
  Sequence FindPart();

  Handle<SPCPartSc_Brisal> _particleScript;
};

// Its four slots count from 0.
class HeroSpecialScript : public Component {
 public:
  static constexpr int kSlots = 4;

  std::array<ObjectTemplate, kSlots> _specialParticles;
  std::array<Object*, kSlots> _containerForParticle{};
  ObjectTemplate _shield;
  Object* _containerForShield = nullptr;   // the second slot's, if unset
  Component* _Unique_SPCScript = nullptr;  // restarted with the first slot; may be unset

  // A part can be released from half a second after its spawn.
  void Spawn(int slot);
  void Release(int slot);
  void _flipPart(int slot);
  void _destroyPart(int slot);
  void ShieldOn();
  void _destroy();

 private:
  void OnDisable() override { _destroy(); }
  Sequence FindParticleScript(int slot);
  Sequence RestartUniqueScript();

  std::array<Handle<Object>, kSlots> _part;
  std::array<Handle<SPCPartSc_Brisal>, kSlots> _particleScript;
  Handle<Object> _shieldInstantiated;
};

}  // namespace pellumar
