// The level-up chance: the generator's gauge along the bottom, and then a column of three dials on the left.
#include "minigames/level_up/level_up.hpp"

#include "minigames/level_up/level_up_tutorial.hpp"
#include "scene/battle/props.hpp"
#include "scene/minigames/mini_games.hpp"
#include "scene/minigames/tutorial_pieces.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"LEVEL-UP CHANCE",  "PELUANG NAIK LEVEL", "PELUANG NAIK TAHAP",
                         "TSANSANG UMANGAT", "CHANCE DE EVOLUIR",  "AUFSTIEGS-CHANCE"};
constexpr Caption kKeepItUp{"KEEP IT UP!", "PERTAHANKAN!", "KEKALKAN!",
                            "ITULOY MO!",  "MANTENHA!",    "WEITER SO!"};
constexpr Caption kTimeYourPower{"TIME YOUR POWER", "ATUR WAKTUMU",     "TEPATKAN MASA",
                                 "TIYEMPUHAN MO",   "ACERTE O MOMENTO", "TRIFF DEN MOMENT"};
// Two halves of one message: AddFailure sets this in small letters above kFailed in large red
// ones.
constexpr Caption kLevelUp{"LEVEL UP", "NAIK LEVEL", "NAIK TAHAP", "PAG-ANGAT", "EVOLUÇÃO", "AUFSTIEG"};
constexpr Caption kFailed{"FAILED", "GAGAL", "GAGAL", "BIGO", "FALHOU", "GESCHEITERT"};

// A power bar with the line that its fill has to pass.
FilledBar AddGauge(Object& parent) {
  // The game and the tutorial share this gauge and its spot, so the example lies exactly where the
  // real one does.
  const FilledBar gauge = AddBar(parent, kPowerBarSpot, kWhite);
  const Vec2 line{kGeneratorLine, 0.5f};
  // The glow covers the stretch from the line to the bar's full end, the part that the fill has to
  // reach.
  AddLight(gauge.object, skin::kGlow, Between({kGeneratorLine, 0}, {1, 1}, Vec4(-24)), palette::kAmber);
  // The dark strip is a border for the amber one above it: 20 by 112 against 10 by 104 leaves 5 at
  // each side and 4 at top and bottom.
  AddSolid(gauge.object, palette::kInk, Around(line, {0, 4}, {20, 112}));
  AddSolid(gauge.object, palette::kAmber, Around(line, {0, 4}, {10, 104}));
  AddPicture(gauge.object, icon::kUpgrade, Around(line, {0, 96}, {80, 80}), palette::kAmber);
  return gauge;
}

// This group starts visible and the dials' group hidden, because the gauge is the first half of
// the game.
void AddGenerator(GeneratePowerScript& game) {
  Object& generator = AddGroup(game.Owner(), "Generator");
  game.firstMechanicFolder = &generator;
  const FilledBar gauge = AddGauge(generator);
  game.fillBarFrame = &gauge.object;
  game.generatorImage = &gauge.fill;
  game.generatorClock = AddClock(generator, kPowerClockSpot);
  game.keepItStillText =
      &Hidden(AddLabel(generator, kKeepItUp, type::kCallout.Sized(72).Tinted(kWhite).OnOneLine(),
                       At(anchor::kBottom, {50, 220}, {500, 92})));
  game.keepItStillTextShake = AddShake(*game.keepItStillText);
  // Added last, so that no other part of the generator lies over the area that takes the taps. It
  // arrives disabled.
  game.fullScreenButton = &AddTapArea(generator, "AddingPower", [&game] { game.AddingPower(); });
}

void AddBars(GeneratePowerScript& game) {
  Object& bars = AddHiddenGroup(game.Owner(), "Dials");
  game.secondMechanicFolder = &bars;
  // The three groups are layers, and their order matters. Every dial starts on the back page,
  // beneath the covers; one moved to the front page lies above them. The front page starts empty.
  game.backPage = &AddGroup(bars, "Back page");
  Object& covers = AddGroup(bars, "Covers");
  game.frontPage = &AddGroup(bars, "Front page");
  // Apart, so that each shows its number and the player sees which one comes next.
  for (int i = 0; i < kLevelUpBars; ++i) {
    // The offsets come to 650, 335 and 20, so the first dial is at the top, and a height of 310
    // leaves a gap of 5.
    const Spot spot = At(anchor::kBottomLeft, {30, 650 - 315 * i}, {310, 310});
    game.bars[i] = AddTimingBar(*game.backPage, spot);
    // The number belongs to the dial and goes wherever it goes, while the cover stays at the spot.
    AddDialNumber(game.bars[i], std::to_string(i + 1));
    AddDialCover(covers, spot);
  }
  game.stopButton = &AddStopButton(bars, [&game] { game.StopsTheBar(); });
  game.barClock = AddClock(bars, Beside(kStopSpot, {0, 240}, {300, 88}));
  // Outside the dials' group, so the title can show before the dials do.
  game.timeYourPower = &AddTitle(game.Owner(), kTimeYourPower, icon::kClock, palette::kGreen);
  game.textShake = AddShake(*game.timeYourPower);
}

Object& AddFailure(Object& folder) {
  // Above the hero, who has fallen to one knee.
  Object& result = Hidden(AddPicture(folder, skin::kBand, At(anchor::kTop, {0, -160}, {1100, 240})));
  result.Add<Pop>(1.3f);
  AddLabel(result, kLevelUp, type::kTitle.Sized(68), Across(anchor::kTop, -14, 84));
  AddLabel(result, kFailed, type::kCallout.Sized(124).Tinted(palette::kRed), Across(anchor::kBottom, 8, 150));
  return result;
}

// The clip sounds when its object is shown, so the script plays it by showing the result. The
// object has to be hidden again before it can sound a second time.
Object& AddJingle(Object& folder, std::string_view clip) {
  return AddSoundOnShow(folder.AddHiddenChild("Jingle"), clip).Owner();
}

void AddLevelUpTutorial(GeneratePowerScript& game) {
  LevelUpTutorialScript& tutorial = AddTutorial<LevelUpTutorialScript>(game);
  Object& overlay = tutorial.Owner();
  constexpr TextFlag kHints[] = {Hint::_doesnt_stand_a_chance, Hint::_need_to_Lvl_up,
                                 Hint::_mash_the_screen_A, Hint::_fill_the_bar, Hint::_before_time_out};
  // A hint's place in the list is its index in Instruction, so reordering the list changes which
  // step shows which text.
  for (std::size_t i = 0; i < std::size(kHints); ++i) {
    tutorial.Instruction[i] = &AddInstruction(overlay, kHints[i]);
  }
  tutorial._handTap = &AddTapMarks(overlay);
  const FilledBar gauge = AddGauge(overlay);
  tutorial.Cue1 = &gauge.object;
  tutorial.RedFill = &gauge.fill;
  tutorial.Arrow1 = &AddArrow(overlay, kPowerBarSpot, 124);
  Countdown clock = AddClock(overlay, kPowerClockSpot);
  // Writes the game's own time limit, as it stands while the scene is built. The clock is a local
  // copy, and only its text object is kept.
  clock.Set(game.timeAvailable);
  tutorial.timeText = clock.timeText;
  tutorial.Arrow2 = &AddArrow(overlay, kPowerClockSpot, 124);
}

}  // namespace

// The tutorial comes after the generator and dials so that it lies over them, and it reads the
// time limit from the script.
GeneratePowerScript& BuildLevelUp(Object& folder) {
  GeneratePowerScript& game = folder.Add<GeneratePowerScript>();
  AddGenerator(game);
  AddBars(game);
  game.resultTextFolder = &AddFailure(folder);
  game._soundSucceed = &AddJingle(folder, "effects/level_up_success");
  game._soundFailed = &AddJingle(folder, "effects/level_up_failed");
  game.clicks = AddClicks(folder);
  game._SuccessSound = &AddSound(folder, "effects/success");
  game._wrongButtonSound = &AddSound(folder, "effects/wrong");
  AddOpening(game, kTitle, icon::kUpgrade, palette::kGreen);
  AddLevelUpTutorial(game);
  return game;
}

}  // namespace pellumar
