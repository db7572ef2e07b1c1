// The defence against the enemy's special: two dials, and then the shield's three cues.
#include "minigames/defence/defence.hpp"

#include "minigames/defence/defence_tutorial.hpp"
#include "scene/minigames/mini_games.hpp"
#include "scene/minigames/tutorial_pieces.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"DEFEND!", "BERTAHAN!", "BERTAHAN!", "DUMEPENSA!", "DEFENDA-SE!", "ABWEHR!"};
constexpr Caption kShieldChance{"SHIELD CHANCE",     "PELUANG PERISAI",  "PELUANG PERISAI",
                                "TSANSA SA KALASAG", "CHANCE DE ESCUDO", "SCHILD-CHANCE"};
constexpr Caption kTimeIsUp{"TIME IS UP",       "WAKTU HABIS",    "MASA TAMAT",
                            "UBOS NA ANG ORAS", "TEMPO ESGOTADO", "ZEIT IST UM"};
constexpr Caption kShieldFailed{"SHIELD FAILED",    "PERISAI GAGAL", "PERISAI GAGAL",
                                "BIGO ANG KALASAG", "ESCUDO FALHOU", "KEIN SCHILD"};

// The dials stand one above the other: the second fills 40 to 480 from the bottom and the first
// starts at 490, which leaves a gap of 10. The array of spots needs an entry for each bar of the
// game.
void AddBars(DefenseSpecialScript& game) {
  Object& bars = AddHiddenGroup(game.Owner(), "Dials");
  game.defenseFolder = &bars;
  const Spot spots[] = {At(anchor::kBottomLeft, {40, 490}, {440, 440}),
                        At(anchor::kBottomLeft, {40, 40}, {440, 440})};
  for (std::size_t i = 0; i < game.bars.size(); ++i) {
    game.bars[i] = AddTimingBar(bars, spots[i]);
    game.bars[i].insideColour = kSignalYellow;
    AddDialNumber(game.bars[i], std::to_string(i + 1));
  }
  game.frameColour = palette::kCyan;
  // The covers are added after both dials and so lie over them. The base cover dims dial 1, the
  // upper one, and the front cover dims dial 2.
  game.baseCover = &AddDialCover(bars, spots[0]);
  game.frontCover = &AddDialCover(bars, spots[1]);
  // It leaves with the dials, since the colour buttons take its corner.
  game.stopButton = &AddStopButton(bars, [&game] { game.StopsTheBar(); });
}

// The order of the children is the order of the layers: highlight behind, then the cue, then the
// dark mask, then the flames. All but the cue's picture start hidden. The shake is on the socket,
// so it carries every layer.
ShieldCue AddShieldCue(Object& tray, float x) {
  Object& socket = AddGroup(tray, "Cue", Centred({190, 190}, {x, 0}));
  ShieldCue cue;
  // The negative inset makes the highlight larger than its socket: 190 + 2 * 34 = 258.
  cue.highlight = &AddHiddenGroup(socket, "Highlight", Inset(-34));
  AddLight(*cue.highlight, skin::kGlow, Inset(-30), Faded(palette::kCyan, 0.6f));
  AddPicture(*cue.highlight, skin::kCueRing, kWhole, palette::kCyan);
  cue.image = &AddPicture(socket, skin::kHiddenCue, Inset(20));
  cue.mask = &Hidden(AddPicture(socket, skin::kLamp, kWhole, Faded(palette::kInk, 0.65f)));
  cue.flames = &Hidden(AddPicture(socket, skin::kFlame, Centred({170, 210}, {0, 30})));
  cue.flames->Add<Pop>(0.4f);
  cue.shake = AddShake(socket);
  return cue;
}

void AddShield(DefenseSpecialScript& game) {
  Object& shield = AddHiddenGroup(game.Owner(), "Shield");
  game._shieldMechFolder = &shield;
  Object& tray = AddPanel(shield, At(anchor::kBottom, {-50, 120}, {780, 250}));
  // This shakes the tray with all its cues, while each cue also has a shake of its own.
  game.cueFolderShake = AddShake(tray);
  game.sprites = LoadCueSprites();
  // Each arrow stands halfway between two cues. The sockets are 190 wide and 240 apart, so the gap
  // is 50 and an arrow of 48 just fits.
  for (const float x : {-120.f, 120.f})
    AddPicture(tray, icon::kNext, Centred({48, 48}, {x, 0}), palette::kMuted);
  // Left to right, the order in which the arrows point.
  game.cues = {AddShieldCue(tray, -240), AddShieldCue(tray, 0), AddShieldCue(tray, 240)};
  game.clock = AddClock(shield, kClockSpot);
  game.colourButtons = AddColourButtons(shield, [&game](CueColour colour) { game.XButtonPush(colour); });
  game._shieldDirectiveA = &AddPanel(shield, At(anchor::kBottom, {-10, 390}, {1160, 150}));
  game.directiveText = &AddLabel(*game._shieldDirectiveA, Wording::Through<Hint>(Hint::_right_order),
                                 type::kHeading, Inset(44, 16, 44, 16));

  // The title hangs on the game's owner, so it can show while the shield group is still hidden.
  // The two shouts below belong to the shield and vanish with it.
  game._shieldChanceText = &AddTitle(game.Owner(), kShieldChance, icon::kShield, palette::kCyan);
  game.textShake = AddShake(*game._shieldChanceText);
  game.timeIsUpText = &AddShout(shield, kTimeIsUp, kWhite, 170);
  game._shieldFailedText = &AddShout(shield, kShieldFailed, palette::kRed);
}

void AddDefenceTutorial(DefenseSpecialScript& game) {
  PlayerDefenseTutorial& tutorial = AddTutorial<PlayerDefenseTutorial>(game);
  AddBarDemonstration(tutorial);
  tutorial.Instruction1 = &AddInstruction(tutorial.Owner(), Hint::_push_when_green);
}

}  // namespace

// The script comes first, since the helpers build on its owner. The opening and the tutorial come
// after the dials and the shield so that they lie on top of them.
DefenseSpecialScript& BuildDefence(Object& folder) {
  DefenseSpecialScript& game = folder.Add<DefenseSpecialScript>();
  AddBars(game);
  AddShield(game);
  game.clicks = AddClicks(folder);
  game._wrongButtonSound = &AddSound(folder, "effects/wrong");
  game._beep = &AddSound(folder, "effects/beep");
  game._shieldChance = &AddSound(folder, "effects/shield_chance");
  game._pressTheRightButton = &AddSound(folder, "effects/press_the_right_button");
  AddOpening(game, kTitle, icon::kShield, palette::kEnemy);
  AddDefenceTutorial(game);
  return game;
}

}  // namespace pellumar
