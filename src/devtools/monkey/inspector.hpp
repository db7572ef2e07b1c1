// What must hold however the game is played: some of it after every frame, the rest at a check-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/random.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {

class Playtest;

// All that the player has been seen to have. It outlives a launch of the game.
struct Possessions {
  SaveRecord record;
  UnlockFlags opened;
};

class Inspector {
 public:
  // Is told what is wrong, and does not return.
  using Alarm = std::function<void(const std::string& finding)>;

  Inspector(Playtest& playtest, Possessions& possessions, Alarm alarm);

  void AfterFrame();
  // Plays out any battle, finds the front page, wins a quick play and returns, all by taps, and with the
  // providers as they were left. Then nothing may be left over, or have grown since the first check-up.
  void CheckUp();

 private:
  // A state that may last for a while, but no longer.
  struct Spell {
    const char* what;
    float mostSeconds;
    double since = 0;
  };

  struct Census {
    int objects;  // but for the fighters, who are made on first need
    int sequences;
  };

  void Expect(bool holds, std::string_view finding) const;
  void Limit(Spell& spell, bool holdsNow) const;
  void CheckProgress();
  bool BattleShows() const;

  void PlayOutTheBattle();
  void GoToTheFrontPage();
  void CheckTheFrontPage();
  void WinAQuickPlay();
  void CheckGrowth();

  Playtest& playtest_;
  Possessions& possessions_;
  Alarm alarm_;
  Random dice_{1};

  Spell noCamera_{"there has been no camera", 0.5f};
  Spell timeStopped_{"time has stood still without a pause or an advert", 0.5f};
  Spell battleInMenu_{"a part of the battle has shown in the menus", 0.5f};
  Spell nothingToPress_{"there has been nothing to press", 20};
  Spell flagsMissing_{"something that was open has been locked", 1};
  double nextLookAround_ = 0;
  std::optional<Census> firstCensus_;
};

}  // namespace pellumar
