// The versus page's form buttons: each puts one form of a character on the side that is being picked.
#pragma once

#include "platform/scene/component.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class NewPoolManager;

// Which side the versus page is filling. `VsSelectionButton` derives from it.
struct VersusPick {
  bool EnemyPick = false;
  bool partnerPick = false;
};

// One class serves both teams.
class VsSubChar : public Component {
 public:
  NewPoolManager* _newPoolManager = nullptr;
  const VersusPick* _vsSelect = nullptr;

  void char_Button(CharacterCode code) { Run(SpawningSubVsChar(code)); }

 private:
  Sequence SpawningSubVsChar(CharacterCode HeroToSpawn);
};

}  // namespace pellumar
