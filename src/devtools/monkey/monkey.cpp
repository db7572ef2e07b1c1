/*
 * Plays at random: Play draws moves by weight until the time is up or the game has quit, and most
 * of them read the buttons on the screen, pick by taste and send touches through the Playtest.
 * Tastes last for one turn. A held finger is what may span several moves, and Play lifts it at the
 * end. The monkey's choices come from dice_, so one draw more or less changes all that follow from
 * the same seed.
 */
#include "devtools/monkey/monkey.hpp"

#include "devtools/monkey/signposts.hpp"
#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/playtest.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/registry.hpp"
#include "platform/services/local_adverts.hpp"
#include "platform/services/local_consent.hpp"
#include "platform/services/local_saved_games.hpp"

namespace pellumar {
namespace {

using Touch = InputEvent::Kind;

constexpr int kSecondFinger = 1;
constexpr int kHeldFinger = 2;

// `charButton` of `charButton:11`.
std::string OperationOf(const SeenButton& button) { return button.name.substr(0, button.name.find(':')); }

// Walks along the weights until the roll is used up: with 50, 8 and 12 a roll of 55 passes the 50,
// has 5 left and stops in the 8, at index 1. The last index is never passed, even if rounding
// leaves some of the roll over.
int DrawIndex(Random& dice, const std::vector<float>& weights) {
  float total = 0;
  for (const float weight : weights) total += weight;
  float roll = dice.Float(0, total);
  int index = 0;
  while (index + 1 < std::ssize(weights) && (roll -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace

Monkey::Monkey(Playtest& playtest, std::uint64_t seed) : playtest_(playtest), dice_(seed) {}

// The clock is looked at only between moves, so a long one overruns the end: the autoplayer alone
// may take some 70 seconds. With no time left, no move is made.
void Monkey::Play(float seconds) {
  const double end = Time().realNow + seconds;
  likings_.clear();
  while (Time().realNow < end && !playtest_.GetEngine().HasQuit()) Move();
  LiftHeldFinger();
}

void Monkey::Move() {
  struct Habit {
    void (Monkey::*move)();
    float inMenus;
    float inBattle;
  };
  // Weights are relative within a column. In the menus they add up to 98, which makes a plain tap
  // about every second move; in battle to 83, of which the autoplayer has 30. A zero keeps a move
  // that needs a battle out of the menus.
  constexpr Habit kHabits[]{
      {&Monkey::TapAndWait, 50, 8},
      {&Monkey::Burst, 8, 8},
      {&Monkey::TwoFingers, 12, 8},
      {&Monkey::HoldAFinger, 8, 4},
      {&Monkey::TapAnywhere, 2, 2},
      {&Monkey::BackKey, 4, 3},
      {&Monkey::Ambush, 12, 10},
      {&Monkey::MeddleWithAProvider, 2, 2},
      {&Monkey::LetTheAutoplayerPlay, 0, 30},
      {&Monkey::WoundAFighter, 0, 8},
  };
  std::vector<float> weights;
  for (const Habit& habit : kHabits)
    weights.push_back(StaticScript::SelectOn ? habit.inMenus : habit.inBattle);
  (this->*kHabits[DrawIndex(dice_, weights)].move)();
}

void Monkey::TapAndWait() {
  TapOneOf(ReadButtons());
  Dawdle();
}

// Either on one spot, whatever comes to lie there, or on what each frame offers.
void Monkey::Burst() {
  // The drummed button points into this list, which therefore has to outlive the loop.
  const Buttons buttons = ReadButtons();
  const SeenButton* drummed = Chance(0.5f) ? Choose(buttons) : nullptr;
  for (int taps = dice_.Int(2, 12); taps > 0; --taps) {
    if (drummed) {
      Note("drums where there was", drummed->name);
      playtest_.SendTap(drummed->spot);
    } else {
      TapOneOf(ReadButtons());
    }
    playtest_.Frames(dice_.Int(1, 4));
  }
}

void Monkey::TwoFingers() {
  const Buttons buttons = ReadButtons();
  const SeenButton* first = Choose(buttons);
  const SeenButton* second = Chance(0.3f) ? first : Choose(buttons);
  if (first && second) {
    Note("presses at once", first->name + " and " + second->name);
    for (const Touch touch : {Touch::TouchDown, Touch::TouchUp}) {
      playtest_.Send({touch, 0, first->spot});
      playtest_.Send({touch, kSecondFinger, second->spot});
    }
  }
  Dawdle();
}

// The other moves go on under it, so that it is lifted off a screen that has changed.
void Monkey::HoldAFinger() {
  const Buttons buttons = ReadButtons();
  if (heldAt_) {
    LiftHeldFinger();
  } else if (const SeenButton* button = Choose(buttons)) {
    Note("holds", button->name);
    // The spot is kept, not the button, which goes with the list when this move ends.
    heldAt_ = button->spot;
    playtest_.Send({Touch::TouchDown, kHeldFinger, button->spot});
  }
  playtest_.Frames();
}

void Monkey::LiftHeldFinger() {
  if (!heldAt_) return;
  Note("lifts the held finger");
  playtest_.Send({Chance(0.8f) ? Touch::TouchUp : Touch::TouchCancel, kHeldFinger, *heldAt_});
  heldAt_.reset();
}

void Monkey::TapAnywhere() {
  const IVec2 spot{dice_.Int(0, ScreenSize().x), dice_.Int(0, ScreenSize().y)};
  Note("taps at", fmt::format("{} {}", spot.x, spot.y));
  playtest_.Tap(spot);
}

// At times in the same frame as a tap, and at times twice over.
void Monkey::BackKey() {
  if (Chance(0.3f)) TapOneOf(ReadButtons());
  for (int presses = dice_.Int(1, 3); presses > 0; --presses) {
    Note("hits the back key");
    playtest_.Send({InputEvent::Kind::BackKey});
    playtest_.Frames(dice_.Int(0, 3));
  }
  Dawdle();
}

// Strikes in the first frame in which other buttons can be pressed, several times running.
void Monkey::Ambush() {
  const auto sameName = [](const SeenButton& a, const SeenButton& b) { return a.name == b.name; };
  for (int strikes = dice_.Int(1, 5); strikes > 0; --strikes) {
    const Buttons before = ReadButtons();
    Buttons now;
    // Leaves the list it has just read in `now`, so that the tap below picks from the buttons of
    // that very frame.
    const auto hasChanged = [&] {
      now = ReadButtons();
      return !std::equal(now.begin(), now.end(), before.begin(), before.end(), sameName);
    };
    if (!playtest_.WaitUntil(hasChanged, 2)) return;
    if (Chance(0.15f)) return BackKey();
    TapOneOf(now);
  }
  playtest_.Frames();
}

// It takes over again at any moment, or just as a phase opens or closes.
void Monkey::LetTheAutoplayerPlay() {
  Note("lets the autoplayer play");
  Autoplayer player(playtest_, Chance(0.5f) ? Skill::Perfect : Chance(0.5f) ? Skill::Average : Skill::Idle);
  playtest_.Frames();
  const auto isOver = [] { return StaticScript::SelectOn || Time().timeScale == 0; };
  if (player.PlayUntil(isOver, dice_.Float(0, 40)) || Chance(0.5f)) return;
  const GAMECORESCRIPT& battle = *playtest_.game.gamecore;
  const std::optional<Phase> phase = OpenPhase(battle);
  std::ignore = player.PlayUntil([&] { return isOver() || OpenPhase(battle) != phase; }, 30);
}

// A short cut to the level-up chance and to the end of a battle.
void Monkey::WoundAFighter() {
  using Stats = THEPLAYERSTATS;
  if (OpenPhase(*playtest_.game.gamecore) != Phase::Attack) return;
  const bool hero = Stats::CanLevelUp || Chance(0.4f);
  Note("wounds", hero ? "the hero" : "the enemy");
  (hero ? Stats::playerCurrentHealth : Stats::enemyCurrentHealth) *= dice_.Float(0.02f, 0.3f);
}

void Monkey::MeddleWithAProvider() {
  const GameScene& game = playtest_.game;
  const std::pair<std::string_view, FaultPlan*> providers[]{{"cloud", &game.localCloud->faults},
                                                            {"adverts", &game.localAdverts->faults},
                                                            {"consent", &game.localConsent->faults}};
  const auto& [name, faults] = providers[dice_.Int(0, std::ssize(providers))];
  const std::string step(faults->Steps()[dice_.Int(0, std::ssize(faults->Steps()))]);
  // Four of the nine entries are ok, so a provider is set to work a little less than half the
  // time.
  const std::string modes[]{"ok", "ok", "ok", "ok", "fail", "silent", step, step, step + ":silent"};
  const std::string& mode = modes[dice_.Int(0, std::ssize(modes))];
  Note("sets", fmt::format("{} {}", name, mode));
  faults->Set(mode);
}

// A family of buttons counts as one.
const SeenButton* Monkey::Choose(const Buttons& buttons) {
  // The result points into the caller's list, and must not be used after it.
  if (buttons.empty()) return nullptr;
  std::map<std::string, int> familySizes;
  for (const SeenButton& button : buttons) ++familySizes[OperationOf(button)];
  std::vector<float> weights;
  for (const SeenButton& button : buttons) {
    const std::string operation = OperationOf(button);
    // Ten buttons of one family with a liking of 0.5 weigh 0.05 each, together as much as a lone
    // button with that liking.
    weights.push_back(LikingFor(operation) / familySizes[operation]);
  }
  return &buttons[DrawIndex(dice_, weights)];
}

// Its tastes are strong, and change with each turn. Even ones would seldom take it deep into a menu, or far
// into a battle.
float Monkey::LikingFor(const std::string& operation) {
  // Finds the old liking or makes room for a new one, so an operation is rolled for just once a
  // turn.
  const auto [liking, isNew] = likings_.try_emplace(operation);
  if (!isNew) return liking->second;
  const float share = Quits(operation) ? 0.004f : LeadsBack(operation) ? 0.25f : 1;
  // Squaring pulls the tastes apart: a roll of 0.1 gives 0.04, 0.5 gives 0.28 and 1 gives 1.03.
  // The 0.03 keeps every button possible, if barely: one that quits weighs 0.0041 at most.
  return liking->second = share * (0.03f + std::pow(dice_.Float(0, 1), 2.f));
}

void Monkey::TapOneOf(const Buttons& buttons) {
  const SeenButton* button = Choose(buttons);
  if (!button) return;
  Note("taps", button->name);
  playtest_.SendTap(button->spot);
}

// From a frame to a few seconds, with the short waits the likeliest.
void Monkey::Dawdle() {
  playtest_.Frames();
  // A roll of 0.5 waits 0.19 seconds, one of 0.9 about 2.
  playtest_.Wait(3 * std::pow(dice_.Float(0, 1), 4.f));
}

// Draws nothing from the dice, so the moves are the same with the log on or off.
void Monkey::Note(std::string_view move, std::string_view detail) const {
  if (logsMoves) Log("{:8.3f} The monkey {} {}", Time().realNow, move, detail);
}

}  // namespace pellumar
