// Turns a skybox steadily, going on from wherever it stands.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

class Material;

class SkyBoxRotationScript : public Component {
 public:
  Material* _skyboxTo_turn = nullptr;
  float turnSpeed = 1;  // degrees a second

 private:
  void OnEnable() override;
  void Update() override;
  Sequence TurnPreparation();

  bool startTurn = false;
  float currentTurnValue = 0;
};

}  // namespace pellumar
