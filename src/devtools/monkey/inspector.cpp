/*
 * Watches a running game for broken rules and reports them through the alarm. `AfterFrame` is the
 * cheap watch, with conditions that may hold for a while but not too long, and with progress that
 * may not be lost. `CheckUp` is the thorough one: it takes over the controls, goes to the front
 * page, wins a quick play and looks for leftovers. What the player owns is kept in `Possessions`,
 * which belongs to the caller, while the first census stays with the inspector as the measure for
 * later ones.
 */
#include "devtools/monkey/inspector.hpp"

#include "devtools/monkey/signposts.hpp"
#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/playtest.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/fighter.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/registry.hpp"
#include "platform/render/view.hpp"
#include "progress/save_manager.hpp"

namespace pellumar {
namespace {

// What the game makes on first need and keeps, and the timers that may happen to be running.
constexpr int kSpareObjects = 20;
constexpr int kSpareSequences = 6;

bool LeadsHome(const SeenButton& button) { return LeadsBack(button.name) || GoesOn(button.name); }

// True if each flag set in `fewer` is also set in `more`: 1,0,1 includes 1,0,0 but not 0,1,0.
template <class Flags>
bool Includes(const Flags& more, const Flags& fewer) {
  return std::equal(more.begin(), more.end(), fewer.begin(), std::greater_equal<>());
}

bool Includes(const UnlockFlags& more, const UnlockFlags& fewer) {
  return Includes(more.characters, fewer.characters) && Includes(more.missions, fewer.missions) &&
         Includes(more.forms, fewer.forms);
}

// Fighters are left out, and listed by name.
int CountObjects(const Object& object, std::map<std::string, int>& fighters) {
  // Stops at a fighter, so the objects below it are not counted either.
  if (object.Find<PlayerScript>()) {
    ++fighters[object.Name()];
    return 0;
  }
  int count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child, fighters);
  return count;
}

}  // namespace

Inspector::Inspector(Playtest& playtest, Possessions& possessions, Alarm alarm)
    : playtest_(playtest), possessions_(possessions), alarm_(std::move(alarm)) {}

void Inspector::Expect(bool holds, std::string_view finding) const {
  if (!holds) alarm_(std::string(finding));
}

// `since` moves along while the condition does not hold, and stands still once it does, so the
// difference is the length of the present spell. With a limit of 10 s, a condition that lapses
// after 9 s starts again from nothing.
void Inspector::Limit(Spell& spell, bool holdsNow) const {
  if (!holdsNow) spell.since = Time().realNow;
  if (Time().realNow - spell.since > spell.mostSeconds)
    alarm_(fmt::format("{} for {} s", spell.what, spell.mostSeconds));
}

void Inspector::AfterFrame() {
  const GameScene& game = playtest_.game;
  // While the splash still has children, having no camera is normal.
  Limit(noCamera_, !Camera::Drawing() && game.splash.Children().empty());
  Limit(battleInMenu_, Camera::Drawing() == &game.selectionCamera && BattleShows());
  // Time may stand still when the game can be continued by a button, or when it is held on
  // purpose.
  Limit(timeStopped_, Time().delta == 0 && !FindButton("ContinueGame") && !Time().held);
  CheckProgress();
  if (Time().realNow < nextLookAround_) return;
  // Looking is costly, so it looks in every frame only while it finds nothing.
  const bool nothing = ReadButtons().empty();
  Limit(nothingToPress_, nothing);
  // The spell is not touched between looks, so the first empty look already counts the five
  // seconds since the last good one.
  if (!nothing) nextLookAround_ = Time().realNow + 5;
}

bool Inspector::BattleShows() const {
  const GAMECORESCRIPT& battle = *playtest_.game.gamecore;
  return OpenPhase(battle) || battle._endScreenFolder->IsShown() || battle._dialogueFolder->IsShown() ||
         battle.RewardInterstitialContainer->IsShown() || battle._black_Screen->IsShown();
}

void Inspector::CheckProgress() {
  const bool loaded = SavingUtilities::isCloudDataLoaded;
  const bool allOpen = Includes(PlayerProgressScript::opened, possessions_.opened);
  // Judged over a spell and while game time runs, since the flags may lag behind for a moment
  // after loading.
  Limit(flagsMissing_, loaded && !allOpen && Time().delta > 0);
  // Until the saved data is loaded the record means nothing yet, and comparing it would raise
  // false alarms.
  if (!loaded) return;
  // Replaced when nothing is missing, so new unlocks are taken in, and a lost one stays remembered
  // and keeps its spell running.
  if (allOpen) possessions_.opened = PlayerProgressScript::opened;

  SaveRecord record = *playtest_.game.saveRecord;
  Expect(playtest_.game.gamecore->_jumlahSpin == record.CurrentSpin, "the wallet differs from the record");
  Expect(record.CurrentSpin >= 0 && record.CurrentJoker >= 0, "the player is in debt");
  for (const UnlockMask mask : kUnlockMasks) {
    // Picks the bits that were set before and no longer are: 0110 before and 0010 now leave 0100,
    // a lost unlock.
    Expect((possessions_.record.Mask(mask) & ~record.Mask(mask)) == 0, "the record has lost an unlock");
  }
  possessions_.record = record;
}

// The census comes last, on the front page and after a battle, so that each one is taken in the
// same situation and the first already holds what a battle leaves behind.
void Inspector::CheckUp() {
  GoToTheFrontPage();
  CheckTheFrontPage();
  WinAQuickPlay();
  GoToTheFrontPage();
  CheckTheFrontPage();
  CheckGrowth();
}

// Stops early when the menus are back or time is scaled to 0, for instance by a pause. Neither is
// a finding, as `GoToTheFrontPage` then goes on by pressing buttons.
void Inspector::PlayOutTheBattle() {
  Autoplayer player(playtest_, Skill::Perfect);
  const bool interrupted = player.PlayUntil([] { return StaticScript::SelectOn || Time().timeScale == 0; });
  Expect(interrupted || player.Report().result != FightResult::Running, "a battle does not end");
}

// A start that is under way can hide behind the front page for a moment, so it has to be seen for a while.
void Inspector::GoToTheFrontPage() {
  constexpr int kMostSteps = 200;
  constexpr int kStepsToBeSure = 6;
  // Six sightings in a row, half a second apart, are needed, and one look without the button
  // starts the count again.
  for (int step = 0, seen = 0; seen < kStepsToBeSure; ++step) {
    Expect(step < kMostSteps, "the front page cannot be reached");
    playtest_.Wait(0.5f);
    if (!StaticScript::SelectOn) PlayOutTheBattle();
    seen = FindButton("QuickPlayNow") ? seen + 1 : 0;
    // Once the front page is seen nothing more is pressed, or the tap would lead away from it.
    if (seen > 0) continue;

    std::vector<SeenButton> buttons = ReadButtons();
    // If any button leads home, the choice is among those; otherwise it is among all but the ones
    // that quit the game. Choosing by chance keeps it from going round in the same circle.
    const bool signposted = std::any_of(buttons.begin(), buttons.end(), LeadsHome);
    std::erase_if(buttons, [signposted](const SeenButton& button) {
      return signposted ? !LeadsHome(button) : Quits(button.name);
    });
    if (!buttons.empty()) playtest_.Tap(buttons[dice_.Int(0, std::ssize(buttons))].spot);
  }
}

void Inspector::CheckTheFrontPage() {
  const GameScene& game = playtest_.game;
  Expect(StaticScript::SelectOn && Camera::Drawing() == &game.selectionCamera,
         "the front page is not seen through the menus' camera");
  Expect(!game.gamecore->_backButton->IsShown(), "the pause button is left on the front page");
  for (const Side side : kSides) {
    Expect(game.spawner->FrontPage(side).Children().size() == 1, "the front page has not one fighter a side");
  }
  Expect(game.spawner->_fightSpace_Player->Children().empty() &&
             game.spawner->_fightSpace_Enemy->Children().empty(),
         "a fighter is left in the arena");
}

void Inspector::WinAQuickPlay() {
  // No waiting is allowed, because `GoToTheFrontPage` has just seen this button several times.
  Expect(playtest_.Press("QuickPlayNow", 0), "quick play cannot be pressed");
  const FightResult result = Autoplayer(playtest_, Skill::Perfect).Play().result;
  Expect(result != FightResult::Running, "a quick play does not end");
  Expect(result == FightResult::Win, "a perfect player lost a quick play");
}

void Inspector::CheckGrowth() {
  constexpr int kInstancesOfAFighter = 3;  // one a side, and the older roster's
  std::map<std::string, int> fighters;
  const Census census{CountObjects(playtest_.Root(), fighters), Scene::Current().SequenceCount()};
  for (const auto& [name, count] : fighters) {
    Expect(count <= kInstancesOfAFighter, fmt::format("there are {} of fighter {}", count, name));
  }
  // Later counts are held against the first and not the one before, so that a slow leak adds up
  // until it shows. After a first count of 500 objects, 520 pass and 521 are a finding.
  const Census first = *(firstCensus_ = firstCensus_.value_or(census));
  Expect(census.objects <= first.objects + kSpareObjects,
         fmt::format("the objects have grown from {} to {}", first.objects, census.objects));
  Expect(census.sequences <= first.sequences + kSpareSequences,
         fmt::format("the sequences have grown from {} to {}", first.sequences, census.sequences));
}

}  // namespace pellumar
