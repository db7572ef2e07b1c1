#include "scene/older_menu/widgets.hpp"

#include "fight/fighters/fighter.hpp"
#include "fight/fighters/roster.hpp"

namespace pellumar {
namespace {

constexpr Vec2 kColumnCentre{470, -18};
constexpr int kTopLevel = 4;

constexpr std::array<Caption, 4> kStageNames{{
    {"City", "Kota", "Bandar", "Lungsod", "Cidade", "Stadt"},
    {"Desert", "Gurun", "Gurun", "Disyerto", "Deserto", "Wüste"},
    {"Station", "Stasiun", "Stesen", "Istasyon", "Estação", "Station"},
    {"Ruins", "Reruntuhan", "Runtuhan", "Mga Guho", "Ruínas", "Ruinen"},
}};

using StarRow = std::array<Image*, kTopLevel>;

StarRow AddStarRow(Object& parent, const Spot& spot) {
  Object& row = AddGroup(parent, "Level", spot);
  const float size = spot.anchoring.size.y;
  StarRow stars;
  for (int index = 0; index < kTopLevel; ++index) {
    stars[index] = &AddPicture(row, icon::kStar, At(anchor::kLeft, {index * size * 0.9f, 0}, Vec2(size)));
  }
  return stars;
}

void LightStars(const StarRow& stars, float level) {
  for (int index = 0; index < kTopLevel; ++index) {
    stars[index]->colour = index < level ? palette::kAmber : Faded(palette::kNavy, 0.7f);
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
  return AddIconButton(page, std::move(name), icon::kBack, At(anchor::kTopLeft, {40, -30}, kIconButtonSize),
                       std::move(action));
}

Spot SecondCornerSpot() { return At(anchor::kTopLeft, {184, -30}, kIconButtonSize); }

const Sprite* PortraitOf(RosterSlot slot) { return LoadSprite("portraits/" + slot.ModelId()); }

const std::string& NameOf(RosterSlot slot) { return RosterEntryOf(slot.ModelId()).name; }

int LevelOf(RosterSlot slot) { return static_cast<int>(RosterEntryOf(slot.ModelId()).statistics._playerLevel); }

const Caption& NameOf(Stage stage) { return kStageNames[static_cast<int>(stage)]; }

Object& AddEnemyPortrait(Object& parent, RosterSlot enemy, const Spot& spot) {
  const FramedPortrait portrait = AddPortrait(parent, PortraitOf(enemy), spot, palette::kEnemy);
  Flip(portrait.picture.Owner());
  return portrait.object;
}

void AddLevelStars(Object& parent, RosterSlot slot, const Spot& spot) {
  LightStars(AddStarRow(parent, spot), LevelOf(slot));
}

void AddStandPlate(Object& page, const Object& stand, float x, Colour colour) {
  const Signboard plate = AddNamePlate(page, "", Centred({460, 76}, {x, -356}), colour);
  plate.label.Owner().Get<UiRect>().size.x -= 170;
  plate.label.Owner().local.position.x -= 85;
  const StarRow stars = AddStarRow(plate.object, At(anchor::kRight, {-36, 0}, {166, 46}));

  page.Add<Refresher>([plate, stars, &stand] {
    const PlayerScript* fighter = stand.FindBelow<PlayerScript>();
    plate.object.SetShown(fighter != nullptr);
    if (!fighter) return;
    plate.label.text = fighter->_nameOfCharacterA;
    LightStars(stars, fighter->Owner().Get<CharStatisticScript>()._playerLevel);
  });
}

Object& AddBriefing(Object& panel, const Wording& title, const Wording& story, const Encounter& encounter) {
  Object& briefing = AddHiddenGroup(panel, "Briefing");
  AddLabel(briefing, title, type::kHeading.Tinted(palette::kAmber).Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {54, -30}, {650, 96}));

  Object& foe = AddPicture(briefing, skin::kWell, Across(anchor::kTop, -136, 184, 44)).Owner();
  AddPicture(foe, skin::kVersus, At(anchor::kLeft, {4, 0}, {176, 160}));
  AddEnemyPortrait(foe, encounter.enemy, At(anchor::kLeft, {186, 0}, {164, 164}));
  AddLabel(foe, NameOf(encounter.enemy), type::kHeading.Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {376, -20}, {370, 76}));
  AddLevelStars(foe, encounter.enemy, At(anchor::kBottomLeft, {372, 30}, {166, 46}));
  AddLabel(foe, NameOf(encounter.stage), type::kCaption.Aligned(anchor::kRight),
           At(anchor::kBottomRight, {-20, 28}, {210, 50}));

  AddLabel(briefing, story, type::kBody.Sized(42), Inset(50, 168, 50, 328));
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
