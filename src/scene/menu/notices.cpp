// The notice of a joker earned, and the message box.
#include "fight/battle/state_machine.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/unlocks/message_box.hpp"
#include "scene/battle/props.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

constexpr Caption kJokerEarned{"JOKER EARNED!", "DAPAT JOKER!",   "DAPAT JOKER!",
                               "MAY JOKER KA!", "CORINGA GANHO!", "JOKER VERDIENT!"};
constexpr Caption kJokersHeld{"Your jokers",  "Jokermu",       "Joker anda",
                              "Mga joker mo", "Seus coringas", "Deine Joker"};
constexpr Caption kShardsEarned{"Shards earned so far", "Total shard didapat", "Jumlah serpihan diperoleh",
                                "Kabuuang shard",       "Fragmentos ganhos",   "Verdiente Splitter"};

// Returns the counter's label, which the menu keeps so that it can write the number later.
Label& AddTally(Object& panel, int row, const Caption& caption, const Skin& icon) {
  // Rows go down from the top right corner in steps of 156: row 0 at -120, row 1 at -276. With a
  // height of 140 that leaves 16 between them.
  Object& line = AddGroup(panel, "Tally", At(anchor::kTopRight, {-60, -120.f - 156.f * row}, {500, 140}));
  AddLabel(line, caption, type::kBody.Sized(40).OnOneLine().Aligned(anchor::kLeft),
           Across(anchor::kTop, 0, 52));
  return AddCounter(line, icon, At(anchor::kBottomLeft, {0, 0}, {340, 80})).label;
}

void AddJokerNotice(GameScene& game) {
  NewSelectionScript& menu = *game.mainMenu;
  // Reads _jokerNotif when it is pressed, so it can be made before the dialog that the pointer
  // will name.
  const auto close = [&menu] { menu._jokerNotif->Hide(); };
  const ModalDialog dialog = AddDialog(game.dialogs, "Joker notice", kJokerEarned, {1060, 660}, close);
  menu._jokerNotif = &dialog.object;
  AddSoundOnShow(dialog.object, "effects/unlock");

  Object& prize = AddGroup(dialog.panel, "Prize", At(anchor::kTopLeft, {50, -100}, {400, 340}));
  AddLight(prize, skin::kRays, Centred({460, 460}), Faded(palette::kAmber, 0.6f));
  AddPicture(prize, icon::kJoker, Centred({200, 200}, {-70, 0}));
  AddLabel(prize, "+", type::kTitle.Tinted(palette::kAmber), Centred({70, 120}, {50, 0}));
  // Empty until the menu writes the amount through this pointer, as it does with the two tallies
  // below.
  menu._jokerCardAmount = &AddCallout(prize, "", Centred({130, 200}, {135, 0}));
  menu._totalJokerNow = &AddTally(dialog.panel, 0, kJokersHeld, icon::kJoker);
  menu._totalSpin = &AddTally(dialog.panel, 1, kShardsEarned, icon::kShard);
  AddButton(dialog.panel, "CloseJokerNotice", TextKey::UIS0005, look::kPrimary,
            At(anchor::kBottom, {0, 44}, kButtonSize), Clicking(game, close));
}

void AddMessageBox(GameScene& game) {
  Object& holder = AddGroup(game.dialogs, "Message box");
  auto& box = holder.Add<MessageBoxScript>();
  // The container is what gets hidden. The holder and its script stay enabled, so the callback
  // below reaches a component that is running even while no message shows.
  box._container = &Hidden(AddPanel(holder, At(anchor::kTop, {0, -170}, {820, 230})));
  box._Vyx = &AddLabel(*box._container, "", type::kHeading, Inset(40));
  // The words and the star fill the same container, and their objects are kept apart so that one
  // can be shown without the other.
  box._text_message = &box._Vyx->Owner();
  box._image_message =
      &AddPicture(*box._container, icon::kStar, Centred({140, 140}), palette::kAmber).Owner();
  game.gamecore->ShowMessageBox = [&box] { box.MessageBoxActive(); };
}

}  // namespace

// Needs game.mainMenu, which the joker notice fills with pointers to its parts.
void BuildMenuNotices(GameScene& game) {
  AddJokerNotice(game);
  AddMessageBox(game);
}

}  // namespace pellumar
