// Looks at the screen that the game shows now on every shape of phone and tablet, from 1:1 (a folding phone
// opened) to 2.8:1 (its cover screen):
//
//   ScreenSweep sweep(run);
//   ASSERT_TRUE(run.Press("ToCharacterVSSelection"));
//   sweep.Check("the versus page");
//
// Each shape is seen in one language, so that every language meets narrow and wide screens alike. A text that
// its owner writes once, as a battle's lines, keeps the language that it was written in: reach such a state
// once in each language, and check it in that language alone.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "devtools/playtest/playtest.hpp"
#include "localisation/text_key.hpp"
#include "localisation/ui_utils/screen_size.hpp"

namespace pellumar {

struct SweptShape {
  IVec2 size;
  Language language;
};

// Width over height from 1:1 to 2.8:1 in steps of 0.02, each 720 and 1440 pixels high.
const std::vector<SweptShape>& SweptShapes();

// What a state asks of the sweep beyond the usual.
struct Checking {
  // Only the shapes of the language that the game shows now, which is left as it is.
  bool inItsLanguage = false;
  // Nothing on it can be pressed, as on a cover that goes by itself. Otherwise something must be.
  bool withoutButtons = false;
};

class ScreenSweep {
 public:
  // Each check ends on the screen and in the language that the game had before it.
  explicit ScreenSweep(Playtest& run);

  // Resizes through every shape at the game's present moment, which stands still meanwhile. Nothing that can
  // be pressed may reach past an edge of the screen or lie under a picture that hides it without taking its
  // touches (what takes them, as an open panel or the shut gate, is meant to cover it), and no text that has
  // settled may be cut off.
  void Check(const std::string& state, const Checking& checking = {});

 private:
  void FindMoving();
  void ChangeLanguage(Language language);
  void Look(const SweptShape& shape, const Checking& checking);

  Playtest& run_;
  IVec2 size_;
  std::set<const Label*> moving_;
  // For each fault, the shapes on which it was seen.
  std::map<std::string, std::vector<const SweptShape*>> faults_;
};

}  // namespace pellumar
