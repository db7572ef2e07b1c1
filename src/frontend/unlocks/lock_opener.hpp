// Opens what a win has earned. After any won battle, that is the reward of the mission that was chosen last.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

class GAMECORESCRIPT;
class LvlUpOptionsScript;

class LockOpenerScript : public Component {
 public:
  // Both come from the registry, a second after the first fight start.
  LvlUpOptionsScript* _lvlUpScript = nullptr;
  GAMECORESCRIPT* _gamecore = nullptr;

  void OpenStageLock();

 private:
  void Start() override { Run(FindManagers()); }
  Sequence FindManagers();
};

}  // namespace pellumar
