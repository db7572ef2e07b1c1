// What the benchmark plays, by taps alone: the menus, and a round of the heaviest battles.
#pragma once

#include <initializer_list>
#include <string>

#include "devtools/playtest/playtest.hpp"

namespace pellumar {

class Tour : public Playtest {
 public:
  static constexpr int kBattlesInRound = 5;

  // A first run, with adverts, but with everything unlocked.
  Tour();

  // The pages of both menus, with every fighter and every language.
  void VisitMenus();
  // From the front page and back to it. Past the last battle of the round it begins again.
  void PlayBattle(int number);
  bool IsPastSplash() const { return game.splash.Children().empty(); }
  // From the closing of the gate to the end screen.
  bool InBattle() const { return inBattle_; }

 private:
  void PressAll(std::initializer_list<std::string> buttons);
  void ClearInterruptions();
  void StartMission();
  void StartVersus(char stage);
  void StartStory();

  bool inBattle_ = false;
};

}  // namespace pellumar
