// Turns the scene's light to one of three prepared directions.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class LightingManagerScript : public Component {
 public:
  Object* zzLightDirection = nullptr;  // the light itself
  const Object* xxLightForSelectionDirection = nullptr;
  const Object* xxLightForStageDirection = nullptr;
  const Object* xxLightingEnemy = nullptr;

  void SelectionLight() { TurnAs(*xxLightForSelectionDirection); }
  void StageLight() { TurnAs(*xxLightForStageDirection); }
  void EnemyLight() { TurnAs(*xxLightingEnemy); }

 private:
  void TurnAs(const Object& reference) { zzLightDirection->SetWorldRotation(reference.WorldRotation()); }
};

}  // namespace pellumar
