/*
 * Marks the picked character's picture, spawns that character in its first form on the player's
 * platform and, once it stands there, passes its name and number on. Opening the page marks
 * character 1 without asking for a spawn.
 */
#include "frontend/missions/character_picker.hpp"

#include "fight/fighters/spawner.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/missions/display_names.hpp"
#include "frontend/missions/launcher.hpp"

namespace pellumar {

Sequence CharCollectorScript::SetDefaults() {
  _levelSelectorContainer->Hide();
  Mark(1);
  _newPoolManager->_characterDestination = _newPoolManager->_frontpage_playerside;
  _charSelectorContainer->Show();
  co_await EndOfFrame{};
  _nextButton->Show();
}

void CharCollectorScript::OnDisable() {
  _levelSelectorContainer->Hide();
  _charSelectorContainer->Hide();
}

Sequence CharCollectorScript::SetOfSpawningVSChar(int character) {
  Mark(character);
  _newPoolManager->_charaToSpawn = {character, 1};
  _newPoolManager->_characterDestination = _newPoolManager->_frontpage_playerside;
  co_await EndOfFrame{};
  _newPoolManager->GenerateChar();
  co_await EndOfFrame{};
  co_await _newPoolManager->Spawned();
  NamingChar();
  _nextButton->Show();
}

void CharCollectorScript::Mark(int character) {
  // The old picture must get its colour back before currentActiveImage moves on; on the first call
  // there is none yet.
  MakeCharPictureStandardColor();
  _charNameCode = character;
  currentActiveImage = charImage[character - 1];
  currentActiveImage->colour = _greenColor;
}

void CharCollectorScript::MakeCharPictureStandardColor() {
  if (currentActiveImage) currentActiveImage->colour = _whiteStandard;
}

void CharCollectorScript::NamingChar() {
  _lvlupOptions->_charName = DisplayName(_charNameCode);
  // The main menu's controller has to sit on the same object as this component.
  Owner().Get<NewSelectionScript>()._current_hero_selection_on_a_mission = _charNameCode;
}

}  // namespace pellumar
