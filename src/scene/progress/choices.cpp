/*
 * Splits a row into two halves and puts a button in each, both made by one helper so that they
 * differ only in look, place and choice.
 */
#include "scene/progress/choices.hpp"

#include "scene/menu/furniture.hpp"

namespace pellumar {

Object& AddChoices(GameScene& game, Object& row, const DialogChoice& wayOut, const DialogChoice& main) {
  const auto add = [&](const DialogChoice& choice, const ButtonLook& look, const Spot& spot) -> Object& {
    const LabelledButton button =
        AddButton(row, choice.name, choice.text, look, spot, Clicking(game, choice.action), choice.icon);
    button.label.style.size = 46;  // leaves room for a second line
    return button.object;
  };
  // Each half gives up 20 at the middle, which leaves 40 between the buttons.
  add(wayOut, look::kSecondary, Between({0, 0}, {0.5f, 1}, {0, 0, 20, 0}));
  return add(main, look::kPrimary, Between({0.5f, 0}, {1, 1}, {20, 0, 0, 0}));
}

}  // namespace pellumar
