// The objects of the versus page: fourteen characters, their forms for either side, and three stages.
#pragma once

#include <array>

#include "fight/side.hpp"
#include "legacy_menu/roster/roster_slot.hpp"

namespace pellumar {

class Button;
class Image;
class Object;
class SoundSource;

// The part of `SelectionScript` that the scene binds for that page. Side A is the hero's, side B the enemy's.
struct VersusPageObjects {
  struct VersusCharacter {
    Button* CharButton = nullptr;
    Image* Picture_Frame = nullptr;
    PerSide<Object*> Sub_Selection;  // its form buttons, below that side's form container
  };

  Object* VersusPage = nullptr;
  Button* _versusMode_Back_Button = nullptr;
  Button* _versusMode_Ok_Button = nullptr;
  Object* _versusMode_MiddleButton_Container = nullptr;
  std::array<VersusCharacter, kRosterCharacters> _versusMode_Character;  // by versus number, from 1

  Object* _versusMode_text_Select_Hero = nullptr;
  Object* _versusMode_text_Select_Opponent = nullptr;
  PerSide<Object*> _versusMode_Char_Form_Button;
  PerSide<Object*> _versusMode_Form_Container;

  Object* _versusMode_Stage_Selection_Container = nullptr;
  SoundSource* _selectStageAudio = nullptr;  // plays when it is enabled
};

}  // namespace pellumar
