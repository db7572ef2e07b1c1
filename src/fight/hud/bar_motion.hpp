// The slow movements of the HUD. A sweeper snaps both sides and disables itself when either side arrives.
#pragma once

#include "fight/hud/health_bars.hpp"

namespace pellumar {

// Lets the trailing health fall to the front.
class HealthBar_HealthScript : public Component {
 public:
  const PerSide<FighterBars>* bars = nullptr;

  void EndThisComponent();

 private:
  void Update() override;
};

// Lets the visible mana rise to its target.
class HealthBar_ManaScript : public Component {
 public:
  const PerSide<FighterBars>* bars = nullptr;

  void EndThisComponent();

 private:
  void Update() override;
};

// Flies the enemy's bar from the middle of the screen to its lower left, growing as it goes.
class HealthBarMoveUIScript : public Component {
 public:
  Object* EnemyHealthbarFolder = nullptr;
  float speed = 25;

 private:
  void Start() override;
  void OnEnable() override { Run(SetOff()); }
  void OnDisable() override;
  void Update() override;
  Sequence SetOff();

  Vec2 quarterScreen_{0};
  bool MoveUI = false;
  double startTime = 0;
  float journeyLength = 0;
  float ReScale = 1;
};

}  // namespace pellumar
