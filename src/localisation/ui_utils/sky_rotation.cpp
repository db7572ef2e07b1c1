/*
 * Adds to the material's rotation on each update, once a short sequence has read the starting
 * angle from it.
 */
#include "localisation/ui_utils/sky_rotation.hpp"

#include "platform/render/material.hpp"

namespace pellumar {

void SkyBoxRotationScript::OnEnable() {
  // Holds Update back after a second enabling until the angle has been read again.
  startTurn = false;
  Run(TurnPreparation());
}

void SkyBoxRotationScript::Update() {
  if (!startTurn) return;
  currentTurnValue += turnSpeed * Time().delta;
  _skyboxTo_turn->SetFloat(kRotationProperty, currentTurnValue);
}

Sequence SkyBoxRotationScript::TurnPreparation() {
  co_await Seconds{0.1f};
  currentTurnValue = _skyboxTo_turn->GetFloat(kRotationProperty);
  co_await EndOfFrame{};
  startTurn = true;
}

}  // namespace pellumar
