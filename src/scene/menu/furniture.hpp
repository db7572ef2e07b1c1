// What the main menu's pages have in common.
#pragma once

#include "fight/side.hpp"
#include "progress/character_code.hpp"
#include "scene/game_scene.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {

inline constexpr Colour kUnmarked{0};

// The collection's panels stand to the right of the fighter.
Spot CollectionPanelSpot();

constexpr Colour ColourOf(Side side) { return side == Side::Hero ? palette::kHero : palette::kEnemy; }
const Sprite* PortraitOf(CharacterCode code);
const Sprite* CardOf(int character);
// Stages count from 1.
const Sprite* StagePicture(int stage);
const Caption& StageName(int stage);

// The action, after a click.
PressAction Clicking(GameScene& game, PressAction action);

Object& AddPageTitle(Object& page, const Wording& title);
Object& AddBackButton(GameScene& game, Object& page, std::string name, PressAction action);
// One of the column of three that stands between a versus pair.
void AddStageButton(Object& page, std::string name, int stage, PressAction action);
// Makes a page's panel rise into place each time that it is shown.
Object& Rising(Object& panel);
// A glow round a tile or a card, which a script marks by giving it a colour.
Image& AddMark(Object& tile);
// A shade that leaves what is locked in view, with a padlock at `spot`.
Object& AddPadlock(Object& parent, const Spot& spot);
// "VFX ON" or "VFX OFF" beside a lamp; about 200 by 128.
Object& AddEffectsSwitch(GameScene& game, Object& parent, const Spot& spot);

}  // namespace pellumar
