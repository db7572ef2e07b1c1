// Plays the running battle as a player would: by taps alone, and from what is on the screen.
//
//   Autoplayer player(playtest, Skill::Perfect);
//   ASSERT_TRUE(player.PlayUntil(Phase::Defence));
//   const FightReport report = player.Play();
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "fight/cue_colour.hpp"
#include "platform/core/random.hpp"

namespace pellumar {

class BeatEmScript;
class Button;
class DefenseSpecialScript;
class GAMECORESCRIPT;
class GeneratePowerScript;
class Image;
class MiniGame;
class Playtest;
class TimingBar;
struct ColourButtons;
struct CueSprites;

// An idle player plays no mini-game, and presses only what the battle cannot go on without.
enum class Skill { Perfect, Average, Idle };
enum class Phase { Attack, Block, Defence, Special, LevelUp };
enum class FightResult { Running, Win, Loss };

struct FightReport {
  FightResult result = FightResult::Running;
  float seconds = 0;
  std::vector<Phase> phases;  // in the order in which they opened
};

// The mini-game of that phase, open or not. The beat-em is null until it has been made.
MiniGame* MiniGameOf(const GAMECORESCRIPT& battle, Phase phase);
std::optional<Phase> OpenPhase(const GAMECORESCRIPT& battle);

class Autoplayer {
 public:
  static constexpr float kLongestBattle = 1200;  // seconds

  Autoplayer(Playtest& playtest, Skill startingSkill);

  Skill skill;

  // Until the end screen, or for that long. The report covers all that this player has played.
  const FightReport& Play(float seconds = kLongestBattle);
  // False if the battle ended or the time ran out first.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = kLongestBattle);
  // Stops in the first frame in which that phase is open.
  [[nodiscard]] bool PlayUntil(Phase phase, float seconds = kLongestBattle);
  const FightReport& Report() const { return report_; }

 private:
  void Watch();
  void Act();
  void ClearTheWay();
  void PlayDefence(const DefenseSpecialScript& game);
  void PlayLevelUp(const GeneratePowerScript& game);

  void PressColour(const ColourButtons& row, const CueSprites& sprites, const Image& cue);
  void StopBar(const Button& stop, const TimingBar& bar);
  void Mash(const Button& area);
  bool Lapses();
  // Whether that long has passed since the last tap, or since there last was nothing to press.
  bool HasWaited(float seconds) const;
  void Tap(const Button& button);

  Playtest& playtest_;
  const GAMECORESCRIPT& battle_;
  Random dice_;  // its own, so that it takes none of the game's numbers
  FightReport report_;
  std::optional<Phase> phase_;

  double waitingSince_ = 0;
  double nextLookAround_ = 0;
  float hesitation_ = 0;          // -1 to 1, drawn anew for each tap
  float lastFill_ = 0;            // of the bar that is being watched
  std::optional<double> stopAt_;  // when the finger that is on its way will land
};

}  // namespace pellumar
