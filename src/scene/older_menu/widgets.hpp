// What the older menu's pages share. The fighter has the left half of the screen and the choices have a
// column on the right; both hang from the screen's centre, so that they stay together at any width.
#pragma once

#include "legacy_menu/missions.hpp"
#include "scene/menu/furniture.hpp"

namespace pellumar {

inline constexpr float kColumnWidth = 860;
inline constexpr float kColumnHeight = 736;

// Keeps a part of the screen in step with the game, for as long as its object is shown.
class Refresher : public Component {
 public:
  explicit Refresher(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 private:
  void OnEnable() override { refresh_(); }
  void Update() override { refresh_(); }

  std::function<void()> refresh_;
};

Object& AddColumn(Object& page, std::string name = "Column");
Label& AddColumnTitle(Object& page, const Wording& title);
Button& AddCornerBackButton(Object& page, std::string name, PressAction action);
// Beside the back button.
Spot SecondCornerSpot();

const Sprite* PortraitOf(RosterSlot slot);
const std::string& NameOf(RosterSlot slot);
int LevelOf(RosterSlot slot);
// Facing the heroes.
Object& AddEnemyPortrait(Object& parent, RosterSlot enemy, const Spot& spot);
// The slot's level, in a row of stars from the left of the spot.
void AddLevelStars(Object& parent, RosterSlot slot, const Spot& spot);
// The name and level of whoever is on the stand; nothing while it is empty.
void AddStandPlate(GameScene& game, Object& page, const Object& stand, Side side = Side::Hero);

// A mission's title, enemy, stage and story. It fills a column's panel but for the room of the buttons below.
Object& AddBriefing(Object& panel, const Wording& title, const Wording& story, const Encounter& encounter);
Object& AddBriefingCloseButton(Object& panel, std::string name, PressAction action);
Object& AddBriefingConfirmButton(Object& column, std::string name, PressAction action);

}  // namespace pellumar
