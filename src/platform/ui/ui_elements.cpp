/*
 * Walks the shown objects under each running canvas, parents before children, and lists their
 * running components in drawing order. Two placements go down the tree side by side: the laid-out
 * one, which touches are tested against, and the drawn one, which also takes on the sinking of
 * held buttons. A button that shrinks under a finger thus keeps its full touch area.
 */
#include "platform/ui/ui_elements.hpp"

namespace pellumar {
namespace {

constexpr float kSunkScale = 0.94f;
constexpr float kSunkBrightness = 0.85f;
constexpr float kDullBrightness = 0.5f;

void ShowButtonState(const Button& button, UiElement& look) {
  if (button.dullWhenLocked && !button.interactable) look.brightness *= kDullBrightness;
  if (!button.sinksWhenHeld || !button.IsHeld()) return;
  Placement& drawn = look.drawnAt;
  const Vec2 centre = drawn.ToScreen(drawn.box.At(anchor::kCentre));
  // Moves the pivot towards the centre, so that the button shrinks about its centre. With the
  // centre at 100 and the pivot at 0, the pivot goes to 6.
  drawn.origin = glm::mix(centre, drawn.origin, kSunkScale);
  drawn.right *= kSunkScale;
  drawn.up *= kSunkScale;
  look.brightness *= kSunkBrightness;
}

void CollectBelow(const Object& parent, const UiElement& parentLook, std::vector<UiElement>& elements) {
  for (const auto& object : parent.Children()) {
    if (!object->IsShown()) continue;
    const auto* rect = object->Find<UiRect>();
    const Anchoring anchoring = rect ? Anchoring(*rect) : Anchoring{};
    UiElement look{nullptr, PlaceWithin(parentLook.placement, anchoring, object->local),
                   PlaceWithin(parentLook.drawnAt, anchoring, object->local), parentLook.brightness};

    auto* button = object->Find<Button>();
    if (button) ShowButtonState(*button, look);
    const auto add = [&](Component* component) {
      look.component = component;
      if (component && component->IsRunning()) elements.push_back(look);
    };
    // Graphics go in before the button. `ButtonAt` searches from the back and so meets the button
    // before its own graphic, which could otherwise stop the touch.
    for (const auto& component : object->Components()) add(dynamic_cast<Graphic*>(component.get()));
    add(button);
    add(object->Find<BackKeyCatcher>());
    CollectBelow(*object, look, elements);
  }
}

}  // namespace

void CollectUi(std::vector<UiElement>& elements) {
  elements.clear();
  for (const Canvas* canvas : Canvas::Running()) {
    CollectBelow(canvas->Owner(), {nullptr, canvas->Place(), canvas->Place()}, elements);
  }
}

Button* ButtonAt(const std::vector<UiElement>& elements, Vec2 pixel) {
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    if (!element->placement.box.Contains(element->placement.FromScreen(pixel))) continue;
    if (auto* button = dynamic_cast<Button*>(element->component)) return button;
    const auto* graphic = dynamic_cast<Graphic*>(element->component);
    // A graphic that catches touches shields the buttons beneath it, while other elements let the
    // search go on.
    if (graphic && graphic->catchesTouches) break;
  }
  return nullptr;
}

}  // namespace pellumar
