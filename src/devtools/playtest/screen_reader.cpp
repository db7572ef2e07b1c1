/*
 * Reads the interface as a list of elements and keeps what can be seen or pressed. Animators are
 * posed before positions are read, so that these match what is drawn. Elements have y upwards, and
 * `FromTop` flips it only in the results.
 */
#include "devtools/playtest/screen_reader.hpp"

#include "platform/animation/animator.hpp"
#include "platform/device.hpp"
#include "platform/ui/ui_elements.hpp"

namespace pellumar {
namespace {

Vec2 FromTop(Vec2 pixel) { return {pixel.x, ScreenSize().y - pixel.y}; }

// The flip swaps top and bottom, so the top left corner becomes the new minimum. On a screen 720
// high, y from 600 to 700 becomes 20 to 120.
Box FromTop(Box box) { return {FromTop(box.At(anchor::kTopLeft)), FromTop(box.At(anchor::kBottomRight))}; }

// Half a pixel of slack on each side lets an element that fills the screen pass despite rounding.
bool IsOnScreen(Vec2 pixel) { return Box{Vec2(-0.5f), Vec2(ScreenSize()) + 0.5f}.Contains(pixel); }

const std::vector<UiElement>& CurrentUi() {
  // Shared by all calls: the next one refills it, so a reference from an earlier call then shows
  // the new elements.
  static std::vector<UiElement> elements;
  CollectUi(elements);
  return elements;
}

// The centre if it is free, otherwise any part that nothing covers.
std::optional<Vec2> ReachableSpot(const UiElement& element, const std::vector<UiElement>& elements) {
  const auto* button = dynamic_cast<Button*>(element.component);
  if (!button || !button->interactable) return std::nullopt;
  for (const float y : {0.5f, 0.15f, 0.85f}) {
    for (const float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 spot = element.placement.ToScreen(element.placement.box.At({x, y}));
      // Another button on top makes `ButtonAt` return that one, and the next of the nine spots is
      // tried.
      if (IsOnScreen(spot) && ButtonAt(elements, spot) == button) return FromTop(spot);
    }
  }
  return std::nullopt;
}

std::optional<SeenText> ReadLabel(const UiElement& element) {
  const auto* label = dynamic_cast<Label*>(element.component);
  if (!label || label->colour.a <= 0) return std::nullopt;
  Placement inked = element.placement;
  const TextLayout& layout = label->Layout(inked.box.Size());
  if (layout.letters.empty()) return std::nullopt;
  // Shrinks the box to the letters themselves, whose bounds count from the box's minimum.
  inked.box = {inked.box.min + layout.bounds.min, inked.box.min + layout.bounds.max};
  const Box rect = inked.ScreenBounds();
  return SeenText{label->text, FromTop(rect),
                  layout.clipped || !IsOnScreen(rect.min) || !IsOnScreen(rect.max), label};
}

template <class Predicate>
std::optional<Vec2> FindButtonWhere(const Predicate& isIt) {
  // Posing is the costly part, and needless while there is no such button.
  if (const auto& unposed = CurrentUi(); std::none_of(unposed.begin(), unposed.end(), isIt)) return {};
  Animator::PoseAll();
  // Collected again, since posing can move, show or hide elements after the first list was made.
  const std::vector<UiElement>& elements = CurrentUi();
  for (const UiElement& element : elements) {
    if (!isIt(element)) continue;
    // Where several buttons match, the first that can be reached wins, so a covered namesake does
    // not hide a free one.
    if (const auto spot = ReachableSpot(element, elements)) return spot;
  }
  return std::nullopt;
}

}  // namespace

bool Screenful::HasText(std::string_view part) const {
  return std::any_of(texts.begin(), texts.end(),
                     [part](const SeenText& seen) { return seen.text.find(part) != std::string::npos; });
}

Screenful ReadScreen() {
  // `ReadButtons` poses the animators, so it has to run before the labels are read below.
  Screenful screen{.texts = {}, .buttons = ReadButtons()};
  for (const UiElement& element : CurrentUi()) {
    if (const auto text = ReadLabel(element)) screen.texts.push_back(*text);
  }
  return screen;
}

std::vector<SeenButton> ReadButtons() {
  Animator::PoseAll();
  std::vector<SeenButton> buttons;
  const std::vector<UiElement>& elements = CurrentUi();
  for (const UiElement& element : elements) {
    if (const auto spot = ReachableSpot(element, elements)) {
      buttons.push_back(
          {element.component->Owner().Name(), FromTop(element.placement.ScreenBounds()), *spot});
    }
  }
  return buttons;
}

std::optional<Vec2> FindButton(std::string_view name) {
  return FindButtonWhere(
      [name](const UiElement& element) { return element.component->Owner().Name() == name; });
}

std::optional<Vec2> FindButton(const Button& button) {
  return FindButtonWhere([&button](const UiElement& element) { return element.component == &button; });
}

}  // namespace pellumar
