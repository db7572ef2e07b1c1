// What the mini-games' tutorials are made of.
#pragma once

#include "localisation/text_views.hpp"
#include "minigames/shared/bar_tutorial.hpp"
#include "scene/minigames/pieces.hpp"

namespace pellumar {

using Hint = TutorialsTextChanger;

// Dims the mini-game beneath, and gives the tutorial its skip button and its tap area.
void DressOverlay(Tutorial& tutorial, MiniGame& game);

// Add it after all else of the mini-game, and its pieces to its `Owner()`.
template <class T>
T& AddTutorial(MiniGame& game) {
  T& tutorial = AddHiddenGroup(game.Owner(), "Tutorial").Add<T>();
  DressOverlay(tutorial, game);
  return tutorial;
}

// These are hidden at first.
Object& AddInstruction(Object& overlay, TextFlag hint);
// It hangs `distance` above the middle of the target.
Object& AddArrow(Object& overlay, const Spot& target, float distance);

// The sweeping dial, with an arrow at its window, and the picture of the stop button.
void AddBarDemonstration(BarTutorial& tutorial);

}  // namespace pellumar
