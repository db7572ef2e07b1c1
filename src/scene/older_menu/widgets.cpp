/*
 * Builds the parts that the older menu's pages have in common: the right-hand column with its
 * title, the corner buttons, portraits, rows of level stars, the stand's name plate and the
 * mission briefing. Names, levels and pictures are all looked up by the slot's model id. Most
 * parts are set once as they are built, but the name plate keeps following its stand. Briefings
 * and their confirm button are returned hidden, and it is for the page to show them.
 */
#include "scene/older_menu/widgets.hpp"

#include "fight/fighters/roster.hpp"
#include "frontend/menu/name_tag.hpp"

namespace pellumar {
namespace {

// With a width of 860 the column runs from 40 to 900 right of the screen's centre. Its top is at
// -18 + 368 = 350, and the title, centred on 424, starts 18 above that.
constexpr Vec2 kColumnCentre{470, -18};
constexpr int kTopLevel = 4;

using StarRow = std::array<Image*, kTopLevel>;

// The spot's height sets the size of the stars, and its width isn't used. At a height of 46 they
// start at 0, 41.4, 82.8 and 124.2, each a little over the one before.
StarRow AddStarRow(Object& parent, const Spot& spot) {
  Object& row = AddGroup(parent, "Level", spot);
  const float size = spot.anchoring.size.y;
  StarRow stars;
  for (int index = 0; index < kTopLevel; ++index) {
    stars[index] = &AddPicture(row, icon::kStar, At(anchor::kLeft, {index * size * 0.9f, 0}, Vec2(size)));
  }
  return stars;
}

// Level 2 lights the first two stars. A fraction lights one more, so 2.5 lights three; zero or
// less lights none, and anything above 3 lights all four.
void LightStars(const StarRow& stars, float level) {
  for (int index = 0; index < kTopLevel; ++index) {
    stars[index]->colour = index < level ? palette::kAmber : Faded(palette::kIce, 0.25f);
  }
}

}  // namespace

Object& AddColumn(Object& page, std::string name) {
  return AddGroup(page, std::move(name), Centred({kColumnWidth, kColumnHeight}, kColumnCentre));
}

Label& AddColumnTitle(Object& page, const Wording& title) {
  return AddRibbon(page, title, Centred({kColumnWidth, 112}, {kColumnCentre.x, 424})).label;
}

Button& AddCornerBackButton(Object& page, std::string name, PressAction action) {
  return AddIconButton(page, std::move(name), icon::kBack, At(anchor::kTopLeft, {30, -24}, kIconButtonSize),
                       std::move(action));
}

Spot SecondCornerSpot() { return At(anchor::kTopLeft, {170, -24}, kIconButtonSize); }

const Sprite* PortraitOf(RosterSlot slot) { return LoadSprite("portraits/" + slot.ModelId()); }

const std::string& NameOf(RosterSlot slot) { return RosterEntryOf(slot.ModelId()).name; }

int LevelOf(RosterSlot slot) {
  return static_cast<int>(RosterEntryOf(slot.ModelId()).statistics._playerLevel);
}

Object& AddEnemyPortrait(Object& parent, RosterSlot enemy, const Spot& spot) {
  const FramedPortrait portrait = AddPortrait(parent, PortraitOf(enemy), spot, palette::kEnemy);
  // Only the picture is turned, so the frame around it stays as it was.
  Flip(portrait.picture.Owner());
  return portrait.object;
}

void AddLevelStars(Object& parent, RosterSlot slot, const Spot& spot) {
  LightStars(AddStarRow(parent, spot), LevelOf(slot));
}

void AddStandPlate(GameScene& game, Object& page, const Object& stand, Side side) {
  Object& feet = AddGroup(page, "Name tag", Centred({0, 0}));
  Object& plate = AddPicture(feet, skin::kNamePlate, Centred({440, 72}, {0, -50}), ColourOf(side)).Owner();
  // The tag sits on the feet and not on the plate, because the plate starts hidden and a component
  // there wouldn't run to show it.
  auto& tag = feet.Add<NameTag>();
  tag.camera = &game.selectionCamera;
  tag.place = &stand;
  tag.plate = &Hidden(plate);
  tag.name = &AddLabel(plate, "", type::kName, Inset(30, 4, 200, 4));

  // The row of stars is made once and its pointers are copied into the lambda. If the stand has no
  // fighter, the stars keep their last colours.
  plate.Add<Refresher>([&stand, stars = AddStarRow(plate, At(anchor::kRight, {-34, 0}, {166, 46}))] {
    if (const auto* fighter = stand.FindBelow<CharStatisticScript>())
      LightStars(stars, fighter->_playerLevel);
  });
}

Object& AddBriefing(Object& panel, const Wording& title, const Wording& story, const Encounter& encounter) {
  Object& briefing = AddHiddenGroup(panel, "Briefing");
  AddLabel(briefing, title, type::kHeading.Tinted(palette::kAmber).Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {54, -30}, {650, 96}));

  Object& foe = AddPicture(briefing, skin::kWell, Across(anchor::kTop, -136, 168, 44)).Owner();
  AddPicture(foe, skin::kVersus, At(anchor::kLeft, {4, 0}, {165, 150}));
  AddEnemyPortrait(foe, encounter.enemy, At(anchor::kLeft, {170, 0}, {152, 152}));
  AddLabel(foe, NameOf(encounter.enemy), type::kName.Sized(54).Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {346, -16}, {240, 76}));
  AddLevelStars(foe, encounter.enemy, At(anchor::kTopRight, {-16, -30}, {166, 46}));
  // Encounters count stages from 0 and StageName from 1, so stage 0 asks for name 1.
  AddLabel(foe, StageName(static_cast<int>(encounter.stage) + 1),
           type::kCaption.Sized(40).Aligned(anchor::kLeft), At(anchor::kBottomLeft, {346, 22}, {400, 56}));

  // The lower inset of 180 clears the confirm button, which reaches 30 + 132 = 162. The upper one
  // of 324 clears the enemy's strip, which ends at 136 + 168 = 304.
  AddLabel(briefing, story, type::kBody.Sized(42), Inset(50, 180, 50, 324));
  return briefing;
}

Object& AddBriefingCloseButton(Object& panel, std::string name, PressAction action) {
  return AddIconButton(panel, std::move(name), icon::kClose, At(anchor::kTopRight, {-14, -10}, {124, 124}),
                       std::move(action), look::kDanger)
      .Owner();
}

Object& AddBriefingConfirmButton(Object& column, std::string name, PressAction action) {
  return Hidden(AddButton(column, std::move(name), TextKey::UIA0007, look::kPrimary,
                          At(anchor::kBottom, {0, 30}, {560, 132}), std::move(action), icon::kSwords)
                    .object);
}

}  // namespace pellumar
