// The card spin: the wanted card, the three that shuffle, and the button that spins or stops them.
#include "frontend/missions/card_spin.hpp"

#include "fight/fighters/spawner.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/missions/launcher.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "localisation/text_views.hpp"
#include "localisation/ui_utils/shake.hpp"
#include "scene/battle/props.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"CARD SPIN",         "PUTAR KARTU",    "PUTAR KAD",
                         "PAIKUTIN ANG CARD", "GIRO DE CARTAS", "KARTENDREH"};
constexpr Caption kRule{
    "Spin until all three show the wanted card!",   "Putar sampai ketiganya jadi kartu yang dicari!",
    "Putar hingga ketiga-tiganya kad yang dicari!", "Paikutin hanggang tatlo na ang hanap na card!",
    "Gire até as três mostrarem a carta alvo!",     "Dreh, bis alle drei die gesuchte Karte zeigen!"};
constexpr Caption kWanted{"WANTED", "DICARI", "DICARI", "HANAP", "ALVO", "GESUCHT"};
constexpr Caption kSpin{"SPIN", "PUTAR", "PUTAR", "IKOT", "GIRAR", "DREHEN"};
constexpr Caption kStop{"STOP", "STOP", "HENTI", "HINTO", "PARAR", "STOPP"};
constexpr Caption kEarnMore{"Every battle earns you more.",
                            "Setiap pertarungan memberimu shard.",
                            "Setiap pertarungan memberi serpihan.",
                            "Makakakuha ka pa sa bawat laban.",
                            "Cada batalha rende mais.",
                            "Jeder Kampf bringt dir neue."};

void AddCards(CardTable& table, Object& panel) {
  AddLabel(panel, kWanted, type::kName.Tinted(palette::kAmber), At(anchor::kTopLeft, {36, -150}, {230, 60}));
  // No sprite yet. The card is 200 wide under a label of 230 that starts at 36, so 36 + 15 = 51
  // centres it below the label.
  table.wantedCard = &AddPicture(panel, nullptr, At(anchor::kTopLeft, {51, -220}, {200, 280}));
  // Coloured at once, because the wanted card is marked from the start.
  AddMark(table.wantedCard->Owner()).colour = palette::kAmber;

  Object& tray = AddPanel(panel, At(anchor::kTopRight, {-40, -126}, {860, 412}), skin::kWell);
  for (int card = 0; card < CardTable::kCards; ++card) {
    // The cards stand at x = -278, 0 and 278. Being 260 wide, they leave gaps of 18 between them
    // and 22 at either end of the 860 wide tray.
    table._card[card] = &AddPicture(tray, nullptr, Centred({260, 364}, {(card - 1) * 278, 0}));
    Object& object = table._card[card]->Owner();
    // Added disabled, so the card rests until something enables its shake.
    table._shakeCard[card] = &object.AddDisabled<UIShakeScript>();
    // The tick is a child of the glow, so showing or hiding this one object does both. Its colour
    // is set here, which leaves only its visibility to change later.
    Image& hit = AddMark(object);
    hit.colour = palette::kGreen;
    AddPicture(hit.Owner(), icon::kTick, At(anchor::kTopRight, {-4, -4}, {110, 110}), palette::kGreen);
    table._cardFX[card] = &Hidden(hit);
  }

  // Faces count from 1 and the arrays from 0, so index 0 of either array holds face 1 of its team.
  for (int face = 1; face <= kTeamSize; ++face) {
    table._kartuMerah[face - 1] = CardOf(CharacterOf(Team::Red, face));
    table._kartuBiru[face - 1] = CardOf(CharacterOf(Team::Blue, face));
  }
  table._blurSprite = LoadSprite("portraits/card_blur");
}

// The three levels play on one table, so the buttons go to whichever is up.
PressAction OnRunningSpin(GameScene& game, void (CardRandomizerScript::*operation)()) {
  // The level is looked up at each press and not when the button is made: which one is active
  // changes, and BuildCardSpin fills the list only after the buttons exist. With no active level,
  // a press just clicks.
  return Clicking(game, [&game, operation] {
    for (Object* level : game.missionRecord->_lvl_Selection) {
      if (level->IsActive()) (level->Get<CardRandomizerScript>().*operation)();
    }
  });
}

void AddControls(GameScene& game, CardTable& table, Object& panel) {
  // Spin and stop share this spot, so one is to be hidden while the other shows. It lies 125 right
  // of the middle to leave room for the price.
  const Spot spot = At(anchor::kBottom, {125, 44}, {560, 140});
  table._spinButton = &AddButton(panel, "StartSpin", kSpin, look::kPrimary, spot,
                                 OnRunningSpin(game, &CardRandomizerScript::StartSpin), icon::kRetry)
                           .object;
  // The price of a spin is a child of the button, so it comes and goes with it. It spans -370 to
  // -180 from the panel's middle, 25 clear of the button's left edge at -155.
  AddCounter(*table._spinButton, icon::kShard, Around(anchor::kLeft, {-120, 4}, {190, 80})).label.text = "-1";
  table._stopButton = &AddButton(panel, "StopSpin", kStop, look::kDanger, spot,
                                 OnRunningSpin(game, &CardRandomizerScript::StopSpin), icon::kPause)
                           .object;

  // As high as the buttons and at the same distance from the bottom, so it covers their place and
  // has to be shown instead of them. Its two lines take 76 + 60 of the 140.
  Object& notice =
      *(table.emptyWalletNotice = &AddGroup(panel, "Empty wallet", Across(anchor::kBottom, 44, 140, 50)));
  AddLabel(notice, Wording::Through<LocksTextChanger>(LocksTextChanger::_not_enough),
           type::kButton.Tinted(palette::kAmber), Across(anchor::kTop, 0, 76));
  AddLabel(notice, kEarnMore, type::kBody, Across(anchor::kBottom, 0, 60));
}

Object& AddFusionExplosion(GameScene& game) {
  // The spawner's `_frontpage_playerside` must be set and have a parent by now. The effect hangs
  // on that parent and not on the page, so hiding the page's container does not hide it.
  Object& stand = *game.spawner->_frontpage_playerside->Parent();
  Object& explosion = AddHiddenEffect(stand, "success_burst", {0.3f, 2.2f, 1}).Owner();
  // Showing the effect also starts its sound, so no separate call is needed.
  AddSoundOnShow(explosion, "effects/card_win");
  return explosion;
}

}  // namespace

// The spins stay outside the container, so that cards that have hit outlast an advert.
void BuildCardSpin(GameScene& game) {
  // The mission record with its `_collectionPage3`, the main menu, the page suspend, the spawner
  // and the gamecore must all be in place before this runs.
  LvlUpOptionsScript& record = *game.missionRecord;
  Object& page =
      *(game.pageSuspend->_collectionPage3Container = &AddGroup(*record._collectionPage3, "Table"));
  AddPageTitle(page, kTitle);
  AddBackButton(game, page, "ShowMissionList", [&record] { record.ShowMissionList(); });
  Object& panel = Rising(AddPanel(page, CollectionPanelSpot()));
  AddLabel(panel, kRule, type::kBody.OnOneLine(), Across(anchor::kTop, -40, 70, 50));

  // Must be complete before the loop below hands it to the spins.
  CardTable table;
  AddCards(table, panel);
  AddControls(game, table, panel);
  table._fusionExplosion = &AddFusionExplosion(game);
  // Read once, here, so the main menu's counter has to be built first.
  table._tulisanJumlahSpin = game.mainMenu->_totalSpinAvailableText;
  // The level's number is one more than the cards it shuffles, and its index one less: "Level 2"
  // shuffles 1 card and sits at index 0, "Level 4" shuffles 3 and sits at index 2.
  for (int cards = 1; cards <= CardTable::kCards; ++cards) {
    // Hidden, so that none is active until it is chosen; OnRunningSpin acts on whatever is active.
    Object& level = record._collectionPage3->AddHiddenChild(fmt::format("Level {}", cards + 1));
    auto& spin = level.Add<CardRandomizerScript>(table);
    spin._jumlahShuffleKartu = cards;
    spin._lvlUpScript = &record;
    spin._gamecore = game.gamecore;
    record._lvl_Selection[cards - 1] = &level;
  }
}

}  // namespace pellumar
