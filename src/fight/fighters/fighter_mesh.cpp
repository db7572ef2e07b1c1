/*
 * Switches the fighter's mesh renderer on and off and colours its chest material, either steadily
 * or in an endless red and black blink.
 */
#include "fight/fighters/fighter_mesh.hpp"

#include "platform/render/mesh_renderer.hpp"

namespace pellumar {

void CharViewMesh::ViewChar() { thisCharMesh->Enable(); }

void CharViewMesh::HideChar() { thisCharMesh->Disable(); }

void CharViewMesh::OnEnable() {
  if (_emergency) RedLightON();
}

void CharViewMesh::RedLightON() {
  _emergency = true;
  Run(LowEnergyLeft());
}

Sequence CharViewMesh::LowEnergyLeft() {
  while (true) {
    co_await EndOfFrame{};
    ChestLight(_redLight);
    co_await Seconds{0.6f};
    ChestLight(_blackLight);
    co_await Seconds{0.3f};
  }
}

void CharViewMesh::SteadyLight(Colour colour) {
  // The blink loop has no end of its own. Left running, it would paint over the steady colour at
  // its next step, within 0.6 seconds.
  StopSequences();
  ChestLight(colour);
}

void CharViewMesh::ChestLight(Colour colour) {
  Material* chest = thisCharMesh->FindMaterial(_staticMaterial);
  if (!chest) return;
  chest->colour = colour;
  chest->SetColour(kEmissionProperty, colour);
}

}  // namespace pellumar
