/*
 * Creates the parts of a special attack, fires their rays and clears them away. HeroSpecialScript
 * spawns a part into a slot, looks up its script half a second later and passes release and flip
 * calls on to it. SPCScript_Brisal does the same look-up below its own object when it is enabled.
 * Until a look-up has succeeded, a release has no effect.
 */
#include "fight/fighters/special_effects.hpp"

#include "fight/registry.hpp"

namespace pellumar {

void SPCPartSc_Brisal::ActivateRay() {
  if (_rayContainer) _rayContainer->Show();
  if (_disabledParticles) _disabledParticles->Hide();
}

void SPCPartSc_Brisal::FlipRay() {
  if (_rayContainer) _rayContainer->Hide();
}

void SPCPartSc_Brisal::Update() {
  if (StaticScript::SelectOn) Owner().Destroy();
}

Sequence SPCScript_Brisal::FindPart() {
  co_await Seconds{0.5f};
  _particleScript = Owner().FindBelow<SPCPartSc_Brisal>();
}

void SPCScript_Brisal::Release() {
  if (_particleScript) _particleScript->ActivateRay();
}

void HeroSpecialScript::Spawn(int slot) {
  _part[slot] = &_containerForParticle[slot]->Instantiate(_specialParticles[slot]);
  Run(FindParticleScript(slot));
  if (slot == 0 && _Unique_SPCScript) Run(RestartUniqueScript());
}

Sequence HeroSpecialScript::FindParticleScript(int slot) {
  co_await Seconds{0.5f};
  // The part may have been destroyed during the wait, so it is tested again before the search.
  if (_part[slot]) _particleScript[slot] = _part[slot]->Find<SPCPartSc_Brisal>();
}

Sequence HeroSpecialScript::RestartUniqueScript() {
  _Unique_SPCScript->Disable();
  co_await Seconds{0.2f};
  _Unique_SPCScript->Enable();
}

void HeroSpecialScript::Release(int slot) {
  if (_particleScript[slot]) _particleScript[slot]->ActivateRay();
}

void HeroSpecialScript::_flipPart(int slot) {
  if (_particleScript[slot]) _particleScript[slot]->FlipRay();
}

void HeroSpecialScript::_destroyPart(int slot) {
  if (_part[slot]) _part[slot]->Destroy();
}

void HeroSpecialScript::ShieldOn() {
  _shieldInstantiated =
      &(_containerForShield ? _containerForShield : _containerForParticle[1])->Instantiate(_shield);
}

void HeroSpecialScript::_destroy() {
  for (int slot = 0; slot < kSlots; ++slot) _destroyPart(slot);
  if (_shieldInstantiated) _shieldInstantiated->Destroy();
  // Stops look-ups and restarts that are still waiting, so that none of them acts after the
  // clearing.
  StopSequences();
}

}  // namespace pellumar
