/*
 * Steps through a fixed timeline: embers from 3 to 3.7 s, then the blast, steam until 4.7 s,
 * hidden at 5.5 s.
 */
#include "fight/stage/platform_particles.hpp"

namespace pellumar {

Sequence PlatformParticlesScript::Erupt() {
  _steamParticles->Show();
  _BoomParticles->Hide();
  _emberSpawn->Hide();
  co_await Seconds{3};
  _emberSpawn->Show();
  co_await Seconds{0.7f};
  _emberSpawn->Hide();
  _BoomParticles->Show();
  co_await Seconds{1};
  _steamParticles->Hide();
  co_await Seconds{0.8f};
  Owner().Hide();
}

}  // namespace pellumar
