// Shows and hides a fighter without stopping its animation, and drives the light in its chest.
#pragma once

#include <string>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class MeshRenderer;

class CharViewMesh : public Component {
 public:
  MeshRenderer* thisCharMesh = nullptr;
  std::string _staticMaterial = "Chest Material";
  Colour _blueLight{0, 1, 1, 1};
  Colour _blackLight{0, 0, 0, 1};
  Colour _redLight{1, 0, 0, 1};

  bool _emergency = false;  // health is low

  void ViewChar();
  void HideChar();

  // Blinks red from now on.
  void RedLightON();
  void NormalLight() { SteadyLight(_blueLight); }
  void _deadLight() { SteadyLight(_blackLight); }

 private:
  void Start() override { NormalLight(); }
  void OnEnable() override;

  void ChestLight(Colour colour);
  void SteadyLight(Colour colour);
  Sequence LowEnergyLeft();
};

}  // namespace pellumar
