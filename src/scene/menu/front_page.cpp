// The front page: a column of buttons between the quick-play pair.
#include "scene/menu/front_page.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu/quick_play.hpp"
#include "frontend/shell/full_screen_button.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "localisation/language_panel.hpp"
#include "localisation/text_views.hpp"
#include "localisation/ui_utils/colour_loop.hpp"

#include "scene/menu/furniture.hpp"
#include "scene/menu/language_panel.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

constexpr Caption kVersus{"VERSUS", "VERSUS", "LAWAN", "VERSUS", "VERSUS", "VERSUS"};

void AddQuickPlay(GameScene& game, Object& page) {
  // Has to run before the first AddModeButton, which finds its list through `_quickplay`, set
  // here.
  NewSelectionScript& menu = *game.mainMenu;
  QuickPlayButton& quickPlay = *(menu._quickplay = &menu.Owner().AddDisabled<QuickPlayButton>());
  quickPlay._selectionScript = &menu;
  quickPlay._newPoolManager = game.spawner;

  AddLight(page, skin::kGlow, Centred({900, 360}, {0, 52}), Faded(palette::kAmber, 0.3f));
  AddPicture(page, skin::kVersus, Centred({211, 192}, {0, 212}));
  const LabelledButton play =
      AddButton(page, "QuickPlayNow", "", look::kPrimary, Centred({570, 156}, {0, 52}),
                Clicking(game, [&quickPlay] { quickPlay.QuickPlayNow(); }), icon::kPlay);
  // The label starts empty and is handed to the script below as `_text1`. It must stay on one line
  // at this larger size.
  play.label.style.size = 68;
  play.label.style.wrap = false;
  quickPlay._quickPlayButton = &play.button;
  quickPlay._text1 = &play.label;
  // Added disabled, so the text keeps its own colour until the loop is enabled.
  quickPlay._text2ColorLoop = &play.object.AddDisabled<TextColorLoop>();
  quickPlay._text2ColorLoop->theText = &play.label;
  quickPlay._text2ColorLoop->textSecondColor = Rgb(0xfff3b0);

  // Over the wallet as well. It takes the back key too, which would open the quit panel over the shutting
  // gate.
  Image& curtain = AddSolid(game.menuCanvas.Owner(), Colour(0), Centred({2560, 1800}));
  // Without this, presses would reach the buttons beneath the curtain.
  curtain.catchesTouches = true;
  curtain.Owner().Add<BackKeyCatcher>();
  curtain.Owner().Add<FullScreenButtonScript>();
  // Hidden from the start, or it would block the page before quick play is ever pressed.
  quickPlay._blockingCurtain = &Hidden(curtain);
}

}  // namespace

Label& AddModeButton(GameScene& game, std::string name, const Wording& text, const Skin& icon,
                     PressAction action) {
  // The list's length is also the layout's state: a new button goes below as many as are already
  // in it. They are 122 high without gaps, so their centres lie at y = -92, -214 and -336.
  // Anything else put in the list would leave a hole in the column.
  std::vector<Button*>& buttons = game.mainMenu->_quickplay->pageButtons;
  const Spot spot = GridCell(Centred({520, 122}, {0, -92}), static_cast<int>(buttons.size()), 1, {0, 0});
  const LabelledButton mode = AddButton(*game.mainMenu->_frontPage, std::move(name), text, look::kSecondary,
                                        spot, Clicking(game, std::move(action)), icon);
  mode.label.style.size = 42;
  mode.label.style.wrap = false;
  // Keeps the button's usual look while it is locked.
  mode.button.dullWhenLocked = false;
  buttons.push_back(&mode.button);
  // The label lets a caller reach the text view that its wording added.
  return mode.label;
}

void BuildFrontPage(GameScene& game) {
  // The order matters: AddModeButton needs both `_frontPage` and the quick-play script, so the
  // page comes first, then quick play, then the modes.
  NewSelectionScript& menu = *game.mainMenu;
  game.pageSuspend->_frontPageContainer = &AddGroup(menu.Owner(), "Front page container");
  Object& page = *(menu._frontPage = &AddGroup(*game.pageSuspend->_frontPageContainer, "Front page"));

  AddPicture(page, skin::kLogo, Around({0.5f, 0.88f}, {0, 0}, {540, 236}));
  AddQuickPlay(game, page);
  AddModeButton(game, "ToCharacterVSSelection", kVersus, icon::kSwords,
                [&menu] { menu.ToCharacterVSSelection(); });
  const Label& collect = AddModeButton(game, "ToCollectionMode",
                                       Wording::Through<VyxTextChanger>(VyxTextChanger::CollectionCard),
                                       icon::kCollection, [&menu] { menu.ToCollectionMode(); });
  // Works because the wording above was made through VyxTextChanger, which put that view on the
  // label's object. The language panel must already exist.
  game.languagePanel->ChangeNow.push_back(&collect.Owner().Get<VyxTextChanger>());

  AddLanguageButton(game, page, At(anchor::kBottomLeft, {24, 10}, {360, 120}));
  AddEffectsSwitch(game, page, At(anchor::kBottomRight, {-24, 10}, {210, 120}));
  menu.jokerCounter = &AddCounter(page, icon::kJoker, At(anchor::kTopLeft, {36, -44}, {220, 80})).label;
}

}  // namespace pellumar
