// The versus page: the cast in a panel between the two fighters, and each side's forms below its platform.
#include "frontend/menu/versus_page.hpp"

#include "fight/fighters/spawner.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu/name_tag.hpp"
#include "frontend/menu/stage_numbers.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "frontend/unlocks/page_lockers.hpp"
#include "localisation/text_views.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/lock_notices.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

constexpr Vec2 kTileSize{128, 128};
constexpr float kTilePitch = 138;

// What the builders below pass around. The callbacks copy this struct, which is a local of
// BuildVersusPage; the copies stay usable after that returns because the references lead to parts
// of the scene and not to the struct.
struct VersusPage {
  GameScene& game;
  VsSelectionButton& script;
  VSPageLocker& locker;
  VsSubChar& forms;
  LockNotice& notice;
};

// Lights the mark on its object while its form stands on a place.
class StandingMark : public Component {
 public:
  StandingMark(const Object& place, const ObjectTemplate& form) : place_(place), name_(form.name) {}

 private:
  void Update() override {
    // The form is known by its name: the first child of the place has to bear that of the
    // template. The test for an empty place comes first, since front() of an empty list is
    // undefined.
    const bool standing = !place_.Children().empty() && place_.Children().front()->Name() == name_;
    Owner().Get<Image>().colour = standing ? palette::kAmber : kUnmarked;
  }

  const Object& place_;
  // A copy of the template's name, while the place is held by reference and has to outlive the
  // mark.
  std::string name_;
};

// Held from the middle, since a taller screen raises the platforms and the tiles have to follow them; but
// never lower than a margin above the bottom. Between 16:9 and 21:10 the canvas is scaled by both sides of
// the screen, which leaves it less high than the offset from the middle needs.
float FormRowOffsetFromMiddle(float parentHeight) {
  constexpr float kFromMiddle = -464;
  constexpr float kLowest = 76;  // a margin of 12 below a row of 128
  // The larger value is the higher one. With a parent 1080 high both are -464. At 1000 the margin
  // wins, with 76 - 500 = -424; at 1200 it would give -524, and -464 holds.
  return std::max(kFromMiddle, kLowest - parentHeight / 2);
}

class HeldAboveTheBottom : public Component {
  void Update() override {
    // Done on each update, because the parent's height changes with the screen. It overwrites y,
    // so a height given in the spot would not last.
    Owner().local.position.y = FormRowOffsetFromMiddle(PlacementOf(*Owner().Parent()).box.Size().y);
  }
};

// Counts from 0, so callers with numbers from 1 subtract 1 first.
char LetterOf(int index) { return static_cast<char>('A' + index); }

// While it is locked, its padlock takes the touch and says how it is opened.
LockedButton AddLockableTile(const VersusPage& page, Object& parent, std::string name, CharacterCode code,
                             const Spot& spot, PressAction pick) {
  Object& tile = AddGroup(parent, std::move(name), spot);
  Button& button = tile.Add<Button>(Clicking(page.game, std::move(pick)));
  button.dullWhenLocked = false;
  AddPortrait(tile, PortraitOf(code), kWhole);

  Object& padlock = AddPadlock(tile, At(anchor::kBottomRight, {-2, 4}, {58, 58}));
  AddInvisibleButton(padlock, "ProgressToUnlock:" + code.Text(),
                     Clicking(page.game,
                              [page, code] {
                                // The code goes into the notice first, since the notice reads it
                                // at the moment that it is shown.
                                page.notice.lock = code;
                                page.locker.ProgressToUnlock();
                              }),
                     Inset(-2));
  const LockedButton lockable{&button, &padlock};
  // Shut until the locker decides otherwise.
  lockable.SetOpen(false);
  return lockable;
}

// Each team has a row of four and a row of three.
Spot CastSpot(int character) {
  // Places 0 to 3 take the columns -1.5 to 1.5, and places 4 to 6 the columns -1 to 1, so both
  // rows are centred. Red's rows lie at 1.55 and 0.55, the other team's at -0.55 and -1.55, which
  // leaves a little more room between the teams than within one. Red's fifth has column -1 and row
  // 0.55, and so lies at (-138, 75.9).
  const int place = NumberInTeam(character) - 1;
  const bool upper = place < 4;
  const float column = upper ? place - 1.5f : place - 5.f;
  const float row = (TeamOf(character) == Team::Red ? 1.05f : -1.05f) + (upper ? 0.5f : -0.5f);
  return Centred(kTileSize, Vec2(column, row) * kTilePitch);
}

void AddCast(const VersusPage& page, Object& parent) {
  Object& panel = Rising(AddPanel(parent, Centred({610, 626}, {0, 44})));
  for (int character = 1; character <= kCharacterCount; ++character) {
    // Form 1 stands for the character as a whole, both in the portrait and in the lock that its
    // padlock names.
    const LockedButton tile =
        AddLockableTile(page, panel, fmt::format("charButton:{}", character), {character, 1},
                        CastSpot(character), [page, character] { page.script.charButton(character); });
    page.locker._Hero_Button[character - 1] = tile;
    page.script.charImage[character - 1] = &AddMark(tile.button->Owner());
  }
  // Go by the values and not by the names: _yellowStandard is the colour of an unmarked tile, and
  // _redColor is the amber that also marks a form in place.
  page.script._yellowStandard = kUnmarked;
  page.script._redColor = palette::kAmber;
  page.script._blueColor = palette::kEnemy;
}

// One corner for each side: the button that changes the form, and a hidden submenu for each
// character with a tile for each of its forms.
void AddFormChoice(const VersusPage& page, Object& parent, Side side) {
  VsSelectionButton::SideControls& controls = page.script.controls[side];
  const NewPoolManager& spawner = *page.game.spawner;
  const bool hero = side == Side::Hero;
  // The anchor's height of 0.5 makes y an offset from the middle, which is what HeldAboveTheBottom
  // writes. Another height would shift the row.
  Object& corner =
      AddGroup(parent, "Forms", Around({hero ? 0.2f : 0.8f, 0.5f}, {hero ? -44 : 44, 0}, {436, 128}));
  corner.Add<HeldAboveTheBottom>();
  // The tag comes from BuildMenuStage, which therefore has to run before this page is built.
  page.game.nameTags[side]->keepAbove = &corner;
  const LabelledButton change =
      AddButton(corner, fmt::format("ChangeFormButton:{}", LetterOf(hero ? 0 : 1)),
                Wording::Through<SimpleWordTextChanger>(SimpleWordTextChanger::_changeModel),
                look::kSecondary, Inset(0, 0, 0, 8),
                Clicking(page.game, [page, side] { page.script.ChangeFormButton(side); }), icon::kUpgrade);
  change.label.style.size = 38;
  controls._changeForm_Button = &change.object;

  controls._submenuContainer = &AddHiddenGroup(corner, "Form choice");
  for (int character = 1; character <= kCharacterCount; ++character) {
    Object& submenu =
        *(controls.submenu[character - 1] = &AddHiddenGroup(*controls._submenuContainer, "Forms"));
    for (int form = 1; form <= kFormCount; ++form) {
      const CharacterCode code{character, form};
      const LockedButton tile = AddLockableTile(page, submenu, "char_Button:" + code.Text(), code,
                                                Centred(kTileSize, {(form - 2) * (kTilePitch + 10), 0}),
                                                [page, code] { page.forms.char_Button(code); });
      page.locker._Button_onPlayer[side][code.Index()] = tile;
      // The mark takes the place and the template's name from the spawner now, so both have to be
      // set before the page is built.
      AddMark(tile.button->Owner())
          .Owner()
          .Add<StandingMark>(spawner.FrontPage(side), spawner.templates[code.Index()]);
    }
  }
}

Object& AddOnwardButton(GameScene& game, Object& parent, std::string name, TextFlag text,
                        PressAction action) {
  return AddButton(parent, std::move(name), Wording::Through<SimpleWordTextChanger>(text), look::kPrimary,
                   Centred({480, 128}, {0, -334}), Clicking(game, std::move(action)), icon::kNext)
      .object;
}

// The two titles, the two onward buttons and the two back buttons are built in pairs that share a
// spot. The script gets a pointer to each, so that it can show the one that fits the side being
// chosen.
void AddFighterChoice(const VersusPage& page, Object& parent) {
  GameScene& game = page.game;
  VsSelectionButton& script = page.script;
  Object& choice = *(script.HeroChoosingButtonsContainer = &AddHiddenGroup(parent, "Fighters"));
  script.controls.hero._chooseText =
      &AddPageTitle(choice, Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::SelectHero));
  script.controls.enemy._chooseText =
      &AddPageTitle(choice, Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::SelectEnemy));
  AddCast(page, choice);
  for (const Side side : kSides) AddFormChoice(page, choice, side);

  script._next_button = &AddOnwardButton(game, choice, "GoToEnemySelect", SimpleWordTextChanger::_next,
                                         [&script] { script.GoToEnemySelect(); });
  script._go_button = &AddOnwardButton(game, choice, "ToStageSelect", SimpleWordTextChanger::_go,
                                       [&script] { script.ToStageSelect(); });
  script._backToFront_button =
      &AddBackButton(game, choice, "BackToFront", [&game] { game.mainMenu->BackToFront(); });
  script._changePlayer_button =
      &AddBackButton(game, choice, "ChangePlayer", [&script] { script.ChangePlayer(); });
}

void AddStageChoice(GameScene& game, VsSelectionButton& script, Object& parent) {
  Object& choice = *(script.StageChoosingButtonsContainer = &AddHiddenGroup(parent, "Stages"));
  AddPageTitle(choice, Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::SelectStage));
  AddBackButton(game, choice, "BackToHeroSelection", [&script] { script.BackToHeroSelection(); });
  for (int stage = 1; stage <= kMenuStageCount; ++stage) {
    // The name carries a letter and the action a number: stage 1 is ChooseStage:A.
    AddStageButton(choice, fmt::format("ChooseStage:{}", LetterOf(stage - 1)), stage,
                   Clicking(game, [&script, stage] { script.ChooseStage(NumberedStage(stage)); }));
  }
}

}  // namespace

void BuildVersusPage(GameScene& game) {
  NewSelectionScript& menu = *game.mainMenu;
  game.pageSuspend->_vsPageContainer = &AddGroup(menu.Owner(), "Versus page container");
  Object& object = *(menu._vsPage = &AddHiddenGroup(*game.pageSuspend->_vsPageContainer, "Versus page"));
  // On the menu's own object and not in the container, so that putting the container away does not
  // touch the script or what has been chosen.
  menu._vsScript = &menu.Owner().AddDisabled<VsSelectionButton>();
  menu._vsScript->_newPoolManager = game.spawner;

  auto& locker = object.Add<VSPageLocker>();
  // The locker has to be there first, as AddLockNotices binds both dialogs to its pointers. The
  // parts in the braces are made from left to right.
  const VersusPage page{game, *menu._vsScript, locker, object.Add<VsSubChar>(), AddLockNotices(game, locker)};
  page.forms._newPoolManager = game.spawner;
  page.forms._vsSelect = menu._vsScript;
  AddFighterChoice(page, object);
  AddStageChoice(game, page.script, object);
}

}  // namespace pellumar
