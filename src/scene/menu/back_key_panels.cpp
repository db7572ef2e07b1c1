// The battle's pause button and panel, and the menus' quit panel.
#include "fight/battle/state_machine.hpp"
#include "frontend/shell/back_key.hpp"
#include "localisation/text_views.hpp"
#include "localisation/ui_utils/screen_size.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

// The order of the texts is fixed: English, Indonesian, Malay, Filipino, Portuguese, German. A
// text in the wrong place would show up under another language.
constexpr Caption kPaused{"PAUSED", "JEDA", "JEDA", "NAKA-PAUSE", "PAUSADO", "PAUSE"};
constexpr Caption kLeaving{"LEAVING SO SOON?", "SUDAH MAU PERGI?", "SUDAH MAHU PERGI?",
                           "AALIS KA NA?",     "JÁ VAI EMBORA?",   "GEHST DU SCHON?"};

// Keeps the pause button off the menu, which is still up as a battle starts, and off the end screen.
class ShownOnStage : public Component {
 public:
  // `holder` is a child of the object that carries this component, so hiding it does not hide the
  // component's own object.
  ShownOnStage(const GameScene& game, Object& holder) : game_(game), holder_(holder) {}

 private:
  // Settles the state as soon as the control is enabled, without waiting for the next update.
  void OnEnable() override { Update(); }
  void Update() override {
    holder_.SetShown(!game_.selection.IsShown() && !game_.gamecore->_endScreenFolder->IsShown());
  }

  const GameScene& game_;
  Object& holder_;
};

Object& AddChoice(GameScene& game, Object& panel, int row, std::string name, TextFlag text,
                  const ButtonLook& look, const Skin& icon, PressAction action) {
  // One column, so `row` only moves the button down, by 136 + 16 = 152. Row 0 starts 100 below the
  // panel's top and row 2 at 404, ending at 540 in the pause panel's 600. The quit panel's two
  // rows end at 388 of 450. A further row needs a taller panel.
  const Spot spot = GridCell(At(anchor::kTop, {0, -100}, {660, 136}), row, 1, {0, 16});
  return AddButton(panel, std::move(name), Wording::Through<BackExitMenuTxtChanger>(text), look, spot,
                   Clicking(game, std::move(action)), icon)
      .object;
}

void AddPausePanel(GameScene& game) {
  Object& control = AddHiddenGroup(game.pause, "Pause control");
  // The control starts hidden, and this pointer is the gamecore's handle on it.
  game.gamecore->_backButton = &control;
  auto& pause = control.Add<BackButtonScript>();
  // Shared by the back key and the dialog, so both go through the same toggle. It holds a
  // reference to the script, which must outlive them.
  const auto toggle = [&pause] { pause.TogglePause(); };
  control.Add<BackKeyCatcher>(toggle);
  pause._gamecore = game.gamecore;
  pause._vfxManager = game.vfx;
  pause._buttonClick1 = &AddSound(game.pause, "effects/click_1");
  pause._backbuttonClick = &AddSound(game.pause, "effects/back");
  // Two objects, so that two owners can hide the button independently: ShownOnStage switches the
  // holder, while the script gets the button inside it. The button is seen only while both are
  // shown.
  Object& holder = AddGroup(control, "Pause button");
  control.Add<ShownOnStage>(game, holder);
  pause._pauseButton =
      &AddIconButton(holder, "BackPressed", icon::kPause, At(anchor::kTop, {0, -20}, kIconButtonSize),
                     [&pause] { pause.BackPressed(); })
           .Owner();

  const ModalDialog dialog = AddDialog(game.dialogs, "Pause panel", kPaused, {800, 600}, toggle);
  // The script gets the whole dialog, but the screen size code just the panel within it, which
  // also holds the choices.
  pause._pausedGameContainer = &dialog.object;
  game.screenSize->_back_menu_Container = &dialog.panel;
  pause._resumeButton = &AddChoice(game, dialog.panel, 0, "ContinueGame", BackExitMenuTxtChanger::_continue,
                                   look::kPrimary, icon::kPlay, [&pause] { pause.ContinueGame(); });
  AddChoice(game, dialog.panel, 1, "ToFrontAgain", BackExitMenuTxtChanger::_backToFront, look::kSecondary,
            icon::kHome, [&pause] { pause.ToFrontAgain(); });
  AddChoice(game, dialog.panel, 2, "ExitApplication", BackExitMenuTxtChanger::_exitgame, look::kDanger,
            icon::kClose, [&pause] { pause.ExitApplication(); });
}

void AddQuitPanel(GameScene& game) {
  // Unlike the pause control, this one is not hidden at first, and it belongs to the menu canvas.
  Object& control = AddGroup(game.menuCanvas.Owner(), "Quit control");
  auto& escape = control.Add<EscapeButtonScript>();
  const auto toggle = [&escape] { escape.ToggleQuitPanel(); };
  control.Add<BackKeyCatcher>(toggle);

  const ModalDialog dialog = AddDialog(game.dialogs, "Quit panel", kLeaving, {900, 450}, toggle);
  escape._escapeContainer = &dialog.object;
  AddChoice(game, dialog.panel, 0, "ContinueThisGame", BackExitMenuTxtChanger::_continue, look::kPrimary,
            icon::kPlay, [&escape] { escape.ContinueThisGame(); });
  AddChoice(game, dialog.panel, 1, "ExitThisApp", BackExitMenuTxtChanger::_exitgame, look::kDanger,
            icon::kClose, [&escape] { escape.ExitThisApp(); });
}

}  // namespace

void BuildBackKeyPanels(GameScene& game) {
  AddPausePanel(game);
  AddQuitPanel(game);
}

}  // namespace pellumar
