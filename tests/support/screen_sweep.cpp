#include "support/screen_sweep.hpp"

#include <algorithm>

#include "localisation/language_panel.hpp"
#include "localisation/text_store.hpp"
#include "platform/animation/animator.hpp"
#include "platform/device.hpp"
#include "platform/scene/clock.hpp"
#include "platform/ui/ui_elements.hpp"
#include "support/sight.hpp"

namespace pellumar {
namespace {

constexpr float kNarrowest = 1, kWidest = 2.8f, kStep = 0.02f;
constexpr std::array kHeights{720, 1440};
constexpr float kSlack = 0.5f;  // of a pixel, for rounding
constexpr int kFramesToChangeLanguage = 15;
// One frame fits the canvases to the screen, and the next lets what follows them catch up.
constexpr int kFramesToFit = 2;
constexpr int kFramesToMove = 4;  // at least two fixed steps

constexpr std::array<const char*, kLanguages.size()> kLanguageNames{"English",  "Indonesian", "Malay",
                                                                    "Filipino", "Portuguese", "German"};

std::string NameOf(const SweptShape& shape) {
  return fmt::format("{:.2f}:1 ({}x{}, {})", AspectRatio(shape.size), shape.size.x, shape.size.y,
                     kLanguageNames[IndexOf(shape.language)]);
}

bool Within(const Box& inner, Vec2 screen) {
  return inner.min.x >= -kSlack && inner.min.y >= -kSlack && inner.max.x <= screen.x + kSlack &&
         inner.max.y <= screen.y + kSlack;
}

// What a player finds of a button on the screen.
struct Reach {
  bool onScreen = false;
  bool pressable = false;  // somewhere that a finger reaches and an eye sees
  // Over a part of it that a finger would reach, and that hides it there.
  const UiElement* hiddenBy = nullptr;
};

// The button is `elements[index]`; what it draws lies between its first picture and it and what follows. A
// button that draws nothing of its own, as a clear one over a tile, shows the player what lies beneath it,
// and is lost once a picture hides all of that. One that is no target, but catches taps all over the screen,
// may lie under what it is tapped for.
Reach ReachOf(const std::vector<UiElement>& elements, std::size_t index, Vec2 screen, bool target) {
  const auto& button = static_cast<const Button&>(*elements[index].component);
  const Object& owner = button.Owner();
  std::size_t first = index;
  while (first > 0 && &elements[first - 1].component->Owner() == &owner) --first;
  std::size_t last = index;
  while (last + 1 < elements.size() && IsPartOf(elements[last + 1], owner)) ++last;

  Reach reach;
  struct Spot {
    Vec2 pixel;
    bool drawn;  // by the button itself
  };
  std::vector<Spot> reached;
  const Placement& placement = elements[index].placement;
  for (const float y : {0.5f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.05f, 0.95f}) {
      const Vec2 pixel = placement.ToScreen(placement.box.At({x, y}));
      if (!Box{Vec2(0), screen}.Contains(pixel)) continue;
      reach.onScreen = true;
      if (ButtonAt(elements, pixel) != &button) continue;  // something over it takes the touch there
      const bool drawn = std::any_of(elements.begin() + first, elements.begin() + last + 1,
                                     [pixel](const UiElement& own) { return OpacityAt(own, pixel) >= 0.5f; });
      reached.push_back({pixel, drawn});
    }
  }
  const bool clear =
      std::none_of(reached.begin(), reached.end(), [](const Spot& spot) { return spot.drawn; });
  for (const Spot& spot : reached) {
    const bool seen = target && (spot.drawn || clear);
    const UiElement* picture = seen ? PictureOver(elements, last, owner, spot.pixel) : nullptr;
    if (picture) {
      reach.hiddenBy = picture;
    } else {
      reach.pressable = true;
    }
  }
  return reach;
}

bool operator==(const Placement& a, const Placement& b) {
  return a.box.min == b.box.min && a.box.max == b.box.max && a.origin == b.origin && a.right == b.right &&
         a.up == b.up;
}

// Where each label that shows now is placed, and at what scale.
std::map<const Label*, Placement> PlaceLabels() {
  Animator::PoseAll();
  static std::vector<UiElement> elements;
  CollectUi(elements);
  std::map<const Label*, Placement> labels;
  for (const UiElement& element : elements) {
    if (const auto* label = dynamic_cast<const Label*>(element.component)) labels[label] = element.placement;
  }
  return labels;
}

}  // namespace

const std::vector<SweptShape>& SweptShapes() {
  static const std::vector<SweptShape> shapes = [] {
    std::vector<SweptShape> all;
    const int steps = static_cast<int>(std::lround((kWidest - kNarrowest) / kStep));
    for (int step = 0; step <= steps; ++step) {
      const float aspect = kNarrowest + (kWidest - kNarrowest) * static_cast<float>(step) / steps;
      for (std::size_t tall = 0; tall < kHeights.size(); ++tall) {
        // Neighbouring shapes, and the two sizes of one shape, take languages far apart in the list.
        const Language language = kLanguages[(step + 3 * tall) % kLanguages.size()];
        const int height = kHeights[tall];
        all.push_back({{static_cast<int>(std::lround(aspect * height)), height}, language});
      }
    }
    return all;
  }();
  return shapes;
}

ScreenSweep::ScreenSweep(Playtest& run) : run_(run), size_(ScreenSize()) {}

void ScreenSweep::Check(const std::string& state, const Checking& checking) {
  faults_.clear();
  FindMoving();
  // The game stands still from here on, so that each shape sees the same moment.
  const float speed = std::exchange(Time().timeScale, 0.f);
  const Language shown = UserLanguageScript::shownLanguage;
  const auto lookIn = [&](Language language) {
    for (const SweptShape& shape : SweptShapes()) {
      if (shape.language == language) Look(shape, checking);
    }
  };
  if (checking.inItsLanguage) {
    lookIn(shown);
  } else {
    // A language at a time, since changing it rewrites every text of the scene; the one shown comes last.
    for (std::size_t later = 1; later <= kLanguages.size(); ++later) {
      const Language language = kLanguages[(IndexOf(shown) + later) % kLanguages.size()];
      ChangeLanguage(language);
      lookIn(language);
    }
  }
  run_.Resize(size_);
  run_.Frames(kFramesToFit);
  Time().timeScale = speed;

  const auto narrower = [](const SweptShape* a, const SweptShape* b) {
    return AspectRatio(a->size) < AspectRatio(b->size);
  };
  for (const auto& [fault, shapes] : faults_) {
    const auto [narrowest, widest] = std::minmax_element(shapes.begin(), shapes.end(), narrower);
    ADD_FAILURE() << state << ": " << fault << " on " << shapes.size() << " of " << SweptShapes().size()
                  << " screens, from " << NameOf(**narrowest) << " to " << NameOf(**widest);
  }
}

// A label that moves or changes its scale while the game goes on for a few steps has not settled, as a word
// that zooms in or a panel that slides in; nor has one that has only just come up. One whose text alone
// changes, as a timer or a line being typed, has settled where it stands.
void ScreenSweep::FindMoving() {
  const std::map<const Label*, Placement> before = PlaceLabels();
  run_.Frames(kFramesToMove);
  moving_.clear();
  for (const auto& [label, placement] : PlaceLabels()) {
    const auto earlier = before.find(label);
    if (earlier == before.end() || !(earlier->second == placement)) moving_.insert(label);
  }
}

void ScreenSweep::ChangeLanguage(Language language) {
  run_.game.languagePanel->Changeto(language);
  // The texts are copied over a few frames. A label that its owner wrote once keeps its language.
  run_.Frames(kFramesToChangeLanguage);
}

void ScreenSweep::Look(const SweptShape& shape, const Checking& checking) {
  run_.Resize(shape.size);
  run_.Frames(kFramesToFit);

  const auto fault = [&](const std::string& what) { faults_[what].push_back(&shape); };
  for (const SeenText& text : ReadScreen().texts) {
    if (text.clipped && !moving_.contains(text.label)) fault("text \"" + text.text + "\" is cut off");
  }

  const Vec2 screen(shape.size);
  static std::vector<UiElement> elements;
  CollectUi(elements);  // posed by reading the screen
  bool anyPressable = false;
  for (std::size_t index = 0; index < elements.size(); ++index) {
    const auto* button = dynamic_cast<const Button*>(elements[index].component);
    if (!button || !button->interactable) continue;
    const Box box = elements[index].placement.ScreenBounds();
    // What catches taps all over the screen is no target.
    const bool target = box.Size().x < screen.x || box.Size().y < screen.y;
    const Reach reach = ReachOf(elements, index, screen, target);
    if (reach.pressable && checking.withoutButtons) {
      fault("button " + button->Owner().Name() + " can be pressed, where nothing should be");
    }
    anyPressable |= reach.pressable;
    if (reach.hiddenBy) {
      fault("button " + button->Owner().Name() + " is hidden by " +
            reach.hiddenBy->component->Owner().Name());
    }
    if (!target) continue;
    const bool coveredOver = reach.onScreen && !reach.pressable && !reach.hiddenBy;
    if (!Within(box, screen) && !coveredOver)
      fault("button " + button->Owner().Name() + " leaves the screen");
  }
  // A screen that is all covered up has not been looked at.
  if (!anyPressable && !checking.withoutButtons) fault("nothing can be pressed");
}

}  // namespace pellumar
