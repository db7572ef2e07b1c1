// The first half of the collection page: the picked character stands on the player's platform.
#pragma once

#include <array>

#include "platform/ui/widgets.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class LvlUpOptionsScript;
class NewPoolManager;
class NewSelectionScript;

class CharCollectorScript : public Component {
 public:
  std::array<Image*, kCharacterCount> charImage{};
  Colour _whiteStandard{1, 1, 1, 1};
  Colour _greenColor{0, 1, 0, 1};  // marks the pick
  Object* _nextButton = nullptr;
  Object* _charSelectorContainer = nullptr;
  Object* _levelSelectorContainer = nullptr;
  NewPoolManager* _newPoolManager = nullptr;
  LvlUpOptionsScript* _lvlupOptions = nullptr;

  void charButton(int character) { Run(SetOfSpawningVSChar(character)); }
  // Tells the mission page and the main menu who is picked.
  void NamingChar();
  void MakeCharPictureStandardColor();

 private:
  void OnEnable() override { Run(SetDefaults()); }
  void OnDisable() override;

  Sequence SetDefaults();
  Sequence SetOfSpawningVSChar(int character);
  void Mark(int character);

  Image* currentActiveImage = nullptr;
  int _charNameCode = 1;
};

}  // namespace pellumar
