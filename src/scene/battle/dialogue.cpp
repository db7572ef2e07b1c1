// The box in which each fighter speaks its line, over the lower third of the screen.
#include "fight/hud/dialogue.hpp"
#include "fight/battle/state_machine.hpp"
#include "scene/battle/battle.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

using namespace anchor;

// Shared by both boxes and by the group of the next button, so the button stays lined up with
// whichever box is open.
const Spot kBoxSpot = At(kBottom, {0, 116}, {1560, 250});

// The clips are numbered from 1, so "effects/type_" gives effects/type_1, effects/type_2 and
// effects/type_3.
ClickRotation AddClicks(Object& parent, const std::string& clips, float volume) {
  return {{&AddSound(parent, clips + "1", volume), &AddSound(parent, clips + "2", volume),
           &AddSound(parent, clips + "3", volume)}};
}

// Builds one side's box and leaves it hidden. The portrait, name, title and line start empty, and
// the returned pointers are how the manager reaches them.
DialogueManager::Box AddBox(Object& dialogue, DialogueManager& manager, Side side) {
  const bool hero = side == Side::Hero;
  const Colour colour = hero ? palette::kHero : palette::kEnemy;
  Object& panel = AddPanel(dialogue, kBoxSpot, hero ? skin::kPanel : skin::kHostilePanel);
  panel.Add<SlideIn>(Vec2{0, -420});
  const FramedPortrait portrait =
      AddPortrait(panel, nullptr, At(kBottomLeft, {30, 30}, {250, 250}), hero ? palette::kCyan : colour);
  Label& name = AddNamePlate(panel, "", At(kTopLeft, {300, 16}, {340, 84}), colour).label;
  name.style.size = 50;
  Label& title = AddLabel(panel, "", type::kName.Tinted(palette::kAmber).Aligned(kLeft),
                          At(kTopLeft, {656, -18}, {600, 52}));

  Label& line = AddLabel(panel, "", type::kBody.Sized(54).Aligned(kTopLeft), Inset(320, 20, 190, 86));
  // Disabled, so no text is written until the writer is switched on. It holds its side because
  // both writers report to the same manager.
  UIWriterTextScript& writer = line.Owner().AddDisabled<UIWriterTextScript>();
  writer._diamanager = &manager;
  writer.ThisTextField = &line;
  writer.side = side;
  writer.clicks = AddClicks(panel, "effects/type_", 0.6f);
  // The values are positional, so their order has to follow the fields of `DialogueManager::Box`.
  return {&Hidden(panel), &portrait.picture, &name, &title, &writer};
}

}  // namespace

void BuildDialogue(GameScene& game) {
  DialogueManager& manager = game.core.Add<DialogueManager>();
  Object& dialogue = AddHiddenGroup(game.battlePanels, "Dialogue");
  manager._dialogueContainer = &dialogue;
  manager.clicks = AddClicks(game.core, "effects/click_", 1);
  for (const Side side : kSides) manager.boxes[side] = AddBox(dialogue, manager, side);

  const auto close = [&manager] { manager.DialogueEndButton(); };
  // Two invisible buttons share the job of a tap on the screen. This one starts active and calls
  // `SpeedWrite`; the second starts hidden and closes the dialogue, just as the next button does.
  manager._fullScreenButton =
      &AddInvisibleButton(dialogue, "SpeedWrite", [&manager] { manager.SpeedWrite(); }).Owner();
  manager._fullScreenButton2 = &Hidden(AddInvisibleButton(dialogue, "DialogueEndButton", close));
  manager._nextButton =
      &Hidden(AddIconButton(AddGroup(dialogue, "Next", kBoxSpot), "DialogueEndButton", icon::kNext,
                            At(kRight, {-40, 0}, kIconButtonSize), close, look::kPrimary));

  game.gamecore->_diaManager = &manager;
  game.gamecore->_dialogueFolder = &dialogue;
}

}  // namespace pellumar
