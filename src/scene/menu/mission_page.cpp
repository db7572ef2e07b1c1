// The second half of the collection page: a character's four missions, and the briefing that confirms one.
#include "fight/registry.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/missions/character_picker.hpp"
#include "frontend/missions/display_names.hpp"
#include "frontend/missions/mission_button.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "frontend/unlocks/page_lockers.hpp"
#include "localisation/text_views.hpp"
#include "progress/unlock_flags.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

// By level, for the missions that have no story of their own.
constexpr Caption kTitles[]{
    {"First Trial", "Ujian Pertama", "Ujian Pertama", "Unang Pagsubok", "Primeira Prova", "Erste Prüfung"},
    {"A New Form", "Wujud Baru", "Bentuk Baharu", "Bagong Anyo", "Uma Nova Forma", "Eine neue Form"},
    {"Against the Odds", "Melawan Kemustahilan", "Menentang Segalanya", "Laban sa Lahat", "Contra Tudo",
     "Allen zum Trotz"},
    {"The Final Form", "Wujud Terakhir", "Bentuk Terakhir", "Huling Anyo", "A Forma Final",
     "Die letzte Form"}};
// In step with kTitles: entry 0 belongs to level 1, and a new level needs an entry in both.
constexpr Caption kDescriptions[]{
    {"Every legend starts with one fight. Win this one to open the next mission.",
     "Setiap legenda dimulai dari satu pertarungan. Menangkan untuk membuka misi berikutnya.",
     "Setiap legenda bermula dengan satu pertarungan. Menang untuk membuka misi seterusnya.",
     "Bawat alamat ay nagsisimula sa isang laban. Manalo para mabuksan ang susunod na misyon.",
     "Toda lenda começa com uma luta. Vença esta para abrir a próxima missão.",
     "Jede Legende beginnt mit einem Kampf. Gewinne ihn, um die nächste Mission zu öffnen."},
    {"The cards have woken a stronger form. Win with it, and it is yours in versus battles.",
     "Kartu telah membangkitkan wujud yang lebih kuat. Menanglah, dan wujud ini jadi milikmu di mode versus.",
     "Kad telah membangkitkan bentuk yang lebih kuat. Menang, dan ia milikmu dalam mod lawan.",
     "Ginising ng mga card ang mas malakas na anyo. Manalo, at sa iyo na ito sa versus.",
     "As cartas despertaram uma forma mais forte. Vença com ela e use-a no modo versus.",
     "Die Karten haben eine stärkere Form geweckt. Siege mit ihr, und sie gehört dir im Versus-Modus."},
    {"This enemy outclasses you. When all seems lost, seize your chance to level up.",
     "Musuh ini lebih kuat darimu. Saat terdesak, raih kesempatan untuk naik level.",
     "Musuh ini lebih kuat daripadamu. Apabila terdesak, rebut peluang untuk naik tahap.",
     "Mas malakas ang kalabang ito. Kapag gipit na, sunggaban ang pagkakataong mag-level up.",
     "Este inimigo é mais forte. Quando tudo parecer perdido, aproveite a chance de evoluir.",
     "Dieser Gegner ist dir überlegen. Wenn alles verloren scheint, nutze die Chance zum Aufstieg."},
    {"Full power against full power. Win, and the final form is yours in versus battles.",
     "Kekuatan penuh lawan kekuatan penuh. Menanglah, dan wujud terakhir jadi milikmu di mode versus.",
     "Kuasa penuh lawan kuasa penuh. Menang, dan bentuk terakhir milikmu dalam mod lawan.",
     "Buong lakas laban sa buong lakas. Manalo, at sa iyo na ang huling anyo sa versus.",
     "Força total contra força total. Vença e use a forma final no modo versus.",
     "Volle Kraft gegen volle Kraft. Siege, und die letzte Form gehört dir im Versus-Modus."}};
constexpr Caption kReward{"Reward", "Hadiah", "Ganjaran", "Premyo", "Prêmio", "Belohnung"};

// Of the briefings below it, shows that of the mission in the record.
class ChosenBriefing : public Component {
 public:
  explicit ChosenBriefing(const LvlUpOptionsScript& record) : record_(record) {}

  // By MissionKey::Index(). An overlay fills the entries of its own missions and leaves the others
  // null, so the record has to hold one of those missions before the overlay is shown.
  std::array<Object*, MissionKey::kCount> briefings{};

 private:
  // The choice is kept in shown_, because the record may hold another mission by the time that the
  // overlay is hidden. Looking it up again in OnDisable could then hide the wrong briefing and
  // leave this one on.
  void OnEnable() override { (shown_ = briefings[record_._OpenLvlLock.Index()])->Show(); }
  void OnDisable() override { shown_->Hide(); }

  const LvlUpOptionsScript& record_;
  Object* shown_ = nullptr;
};

// Story 0 means that the mission shares the title of its level: level 3 takes kTitles[2], "Against
// the Odds". Any other number is looked up together with the character, and the level plays no
// part.
Wording TitleOf(const Mission& mission) {
  const MissionKey key = mission.fight._OpenLvlLock;
  if (mission.story == 0) return kTitles[key.mission - 1];
  return Wording::Through<CollectionCardLanguage>(
      CollectionCardLanguage::_hero_mission(key.character, mission.story));
}

// Makes the same choice as TitleOf, so that a title and its description come from the same source.
// A level 2 mission with story 0 gets entry 1 of both tables. Change the two together.
Wording DescriptionOf(const Mission& mission) {
  const MissionKey key = mission.fight._OpenLvlLock;
  if (mission.story == 0) return kDescriptions[key.mission - 1];
  return Wording::Through<MissionTextScript>(
      MissionTextScript::_description_of_hero(key.character, mission.story));
}

void AddEnemyPortrait(Object& parent, const FightData& fight, const Spot& spot) {
  // Mirrored, so that the enemy faces the opposite way from the portraits of the player's side.
  Flip(AddPortrait(parent, PortraitOf(fight._enemyChar), spot, palette::kEnemy).object);
}

// What the mission opens on the versus page, if anything: the character itself, or the form that it is played
// in.
void AddReward(Object& row, const FightData& fight) {
  const MissionKey key = fight._OpenLvlLock;
  // Levels 1, 2 and 4 open forms 1, 2 and 3, as in the lock notice; level 3 opens none. For level
  // 1 the reward is left out if the character's flag is already set in UnlockFlags(). This is
  // looked up once, as the row is built, so the portrait stays when the character is unlocked
  // later.
  if (key.mission == 3 || (key.mission == 1 && UnlockFlags().characters[key.character - 1])) return;
  AddLabel(row, kReward, type::kCaption.Tinted(palette::kAmber).OnOneLine().Aligned(anchor::kRight),
           At(anchor::kRight, {-218, -34}, {190, 54}));
  AddPortrait(row, PortraitOf(fight._startChar), At(anchor::kRight, {-92, 0}, {116, 116}), palette::kAmber);
}

// One row of a character's list. The press target, the fight's data and the changes to the stats
// sit together on the row's object, and the pair returned lets the locker open or shut it.
LockedButton AddMissionRow(GameScene& game, Object& panel, const Mission& mission) {
  const FightData& fight = mission.fight;
  const int level = fight._OpenLvlLock.mission;
  // One column, so the level sets how far down the row lies: 158 of height and 12 of gap make a
  // step of 170, which puts level 3 340 below level 1.
  Object& row = AddGroup(panel, "SendFightData:" + fight._OpenLvlLock.Text(),
                         GridCell(At(anchor::kTop, {0, -38}, {1116, 158}), level - 1, 1, {0, 12}));
  auto& data = row.Add<MissionDataScript>(fight);
  data._lvlUpScript = game.missionRecord;
  // The cast assigns the MissionDeltas part of the component and nothing else, so whatever the
  // script adds to that base keeps its own values.
  static_cast<MissionDeltas&>(row.Add<ActStatsPatchScript>()) = mission.deltas;
  Button& button = row.Add<Button>(Clicking(game, [&data, level] {
    // The fight is sent before the level is handled: CharFightLvl is given the level alone, while
    // ChosenBriefing goes by the whole key in the record.
    data.SendFightData();
    data._lvlUpScript->CharFightLvl(level);
  }));

  AddPicture(row, skin::kTile);
  AddPicture(row, skin::kFrame, kWhole, Faded(palette::kCyan, 0.8f));
  AddLabel(row, "LVL", type::kName.Sized(34).Tinted(palette::kCyan), At(anchor::kLeft, {20, 42}, {100, 44}));
  AddLabel(row, std::to_string(level), type::kTitle, At(anchor::kLeft, {18, -20}, {100, 104}));
  AddEnemyPortrait(row, fight, At(anchor::kLeft, {128, 0}, {134, 134}));
  AddLabel(row, TitleOf(mission), type::kButton.Sized(48).OnOneLine().Aligned(anchor::kLeft),
           At(anchor::kLeft, {284, 28}, {610, 70}));
  AddLabel(row, "VS " + DisplayName(fight._enemyChar.character),
           type::kName.Sized(38).Tinted(Rgb(0xffa8b0)).Aligned(anchor::kLeft),
           At(anchor::kLeft, {284, -34}, {400, 54}));

  AddReward(row, fight);

  // The arrow is laid out from the padlock's offset, so the two share one place at the end of the
  // row. The padlock is added first, and SetOpen decides whether it shows.
  const Spot end = At(anchor::kRight, {-12, 0}, {76, 76});
  AddPicture(row, icon::kNext, Around(anchor::kRight, end.offset, {56, 56}), palette::kAmber);
  const LockedButton lockable{&button, &AddPadlock(row, end)};
  // The padlock is sign enough: a locked row keeps its colours, so its title and its enemy stay
  // easy to read.
  button.dullWhenLocked = false;
  // A starting state: the first mission is open and the other three are shut until the locker is
  // asked to set them.
  lockable.SetOpen(level == 1);
  return lockable;
}

void AddMissionLists(GameScene& game, Object& page) {
  Object& panel = *(game.missionRecord->_collectionPage2 = &Rising(AddPanel(page, CollectionPanelSpot())));
  auto& locker = panel.Add<CollectionPageLocker>();
  // Taken by reference to the pointer, since the loop fills the menu's own array. There is one
  // hidden list for each character, all in the same panel, and they have to be there before the
  // loop below hangs rows in them.
  for (Object*& list : game.mainMenu->_hero_Mission) list = &AddHiddenGroup(panel, "Missions");
  for (const Mission& mission : Missions()) {
    const MissionKey key = mission.fight._OpenLvlLock;
    // The flat index places the pair in the locker, and the character and the level place the row
    // on the screen, so the order of Missions() does not matter.
    locker._mission[key.Index()] =
        AddMissionRow(game, *game.mainMenu->_hero_Mission[key.character - 1], mission);
  }
}

Object& AddBriefing(Object& overlay, const Mission& mission) {
  const FightData& fight = mission.fight;
  Object& briefing = AddHiddenGroup(overlay, "Briefing");
  AddEnemyPortrait(briefing, fight, At(anchor::kTopRight, {-56, -150}, {330, 330}));
  AddNamePlate(briefing, "VS " + DisplayName(fight._enemyChar.character),
               At(anchor::kTopRight, {-46, -462}, {350, 72}), palette::kEnemy);
  AddLabel(briefing, TitleOf(mission),
           type::kHeading.Tinted(palette::kAmber).OnOneLine().Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {60, -146}, {710, 80}));
  AddLabel(briefing, DescriptionOf(mission), type::kBody.Aligned(anchor::kTopLeft),
           At(anchor::kTopLeft, {60, -240}, {710, 310}));
  return briefing;
}

// Borrowed references to parts of the scene, which AddOverlays hands on to the record as pointers.
struct Overlay {
  Object& object;
  Label& invitation;
  Object& confirm;
};

// It lies over the panel only, and leaves the fighter in view.
Overlay AddOverlay(GameScene& game, Object& page, bool afterSpin) {
  LvlUpOptionsScript& record = *game.missionRecord;
  Object& overlay = AddHiddenGroup(page, "Confirmation", CollectionPanelSpot());
  // Without this a press beside the buttons would go through to the mission rows that the overlay
  // covers.
  AddPicture(overlay, skin::kPlate, Inset(14), palette::kNavy).catchesTouches = true;
  AddPanel(overlay, kWhole);
  // The overlay is hidden while it is built, so OnEnable does not run before the loop below has
  // filled the briefings.
  auto& chosen = overlay.Add<ChosenBriefing>(record);
  for (const Mission& mission : Missions()) {
    const MissionKey key = mission.fight._OpenLvlLock;
    // Sorts each mission into one of the two overlays: level 1 into the first, levels 2 to 4 into
    // the one that follows the card spin.
    if ((key.mission > 1) == afterSpin) chosen.briefings[key.Index()] = &AddBriefing(overlay, mission);
  }
  // With no cancel button after the spin, the confirm button stands in the middle. In the first
  // overlay it moves 230 to the right: 560 wide, it spans -50 to 510, and the cancel button, 420
  // wide about -300, spans -510 to -90. That leaves a gap of 40 and keeps the pair centred.
  return {overlay,
          AddNotice(overlay, "", Across(anchor::kTop, -36, 90, 30), type::kHeading.OnOneLine()).label,
          AddButton(overlay, "ConfirmationButton", TextKey::UIA0007, look::kPrimary,
                    At(anchor::kBottom, {afterSpin ? 0 : 230, 44}, {560, 140}),
                    Clicking(game, [&record] { record.ConfirmationButton(); }), icon::kPlay)
              .object};
}

// Gives the record its two sets of pointers. The first overlay can be left by its cancel button or
// the back key, which share one action; the second gets neither here.
void AddOverlays(GameScene& game, Object& page) {
  LvlUpOptionsScript& record = *game.missionRecord;
  const Overlay first = AddOverlay(game, page, false);
  record._OverLay = &first.object;
  record._overlayText = &first.invitation;
  record._confirmButton = &first.confirm;
  const auto cancel = [&record] { record.CancelButton(); };
  first.object.Add<BackKeyCatcher>(cancel);
  AddButton(first.object, "CancelButton", TextKey::UIS0006, look::kSecondary,
            At(anchor::kBottom, {-300, 44}, {420, 140}), Clicking(game, cancel));

  const Overlay second = AddOverlay(game, page, true);
  record._OverLayPage2 = &second.object;
  record._overlayTextPage2 = &second.invitation;
  record._confirmButtonPage2 = &second.confirm;
}

}  // namespace

// The record stays outside the containers, so that an advert does not send the page back to its list.
void BuildMissionPage(GameScene& game) {
  // Builds on the collection page, so menu._collectPage and menu._collectScript have to be set by
  // then. game.missionRecord is filled before the lists and the overlays are added, because both
  // read it.
  NewSelectionScript& menu = *game.mainMenu;
  Object& page = *(menu._collectPageB = &AddHiddenGroup(*menu._collectPage, "Mission page"));
  LvlUpOptionsScript& record = *(game.missionRecord = &page.Add<LvlUpOptionsScript>());
  record._newPoolManager = game.spawner;
  record._new_selection = &menu;
  game.registry->_collectionPage = &page;
  menu._collectScript->_lvlupOptions = &record;
  menu._collectScript->_levelSelectorContainer = &page;

  // Holds the title, the back button and the lists, which the page suspender can thus put away
  // together. The card spin and the overlays are its siblings and are not hidden with it.
  Object& container = *(game.pageSuspend->_collectionPage2Container = &AddGroup(page, "Missions container"));
  AddPageTitle(container, Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::SelectMission));
  record._backButton =
      &AddBackButton(game, container, "BackToCharacters", [&menu] { menu.BackToCharacters(); });
  AddMissionLists(game, container);
  // Added after the lists and before the overlays, so that the second overlay can lie over it.
  record._collectionPage3 = &AddHiddenGroup(page, "Card spin");
  AddOverlays(game, page);
}

}  // namespace pellumar
