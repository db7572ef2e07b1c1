// The first half of the collection page: every character's card, a row for each team.
#include "frontend/menu/main_menu.hpp"
#include "frontend/missions/character_picker.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "localisation/text_views.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

constexpr Vec2 kCardSize{155, 217};

void AddCard(GameScene& game, CharCollectorScript& picker, Object& panel, int character) {
  // Characters count from 1 and cells from 0. Character `kTeamSize` + 1 therefore opens the second
  // row, 217 + 30 = 247 below the first.
  const Spot spot = GridCell(At(anchor::kTopLeft, {35, -52}, kCardSize), character - 1, kTeamSize, {6, 30});
  Object& card = AddGroup(panel, fmt::format("charButton:{}", character), spot);
  // `character` is captured by value, since the parameter is gone by the time of a press.
  card.Add<Button>(Clicking(game, [&picker, character] { picker.charButton(character); }));
  AddPicture(card, CardOf(character));
  picker.charImage[character - 1] = &AddMark(card);
}

}  // namespace

void BuildCollectionPage(GameScene& game) {
  NewSelectionScript& menu = *game.mainMenu;
  CharCollectorScript& picker = *(menu._collectScript = &menu.Owner().AddDisabled<CharCollectorScript>());
  picker._newPoolManager = game.spawner;
  // The same colour that AddMark starts with, so a card whose mark is taken back looks like one
  // never picked.
  picker._whiteStandard = kUnmarked;
  picker._greenColor = palette::kAmber;

  menu._collectPage = &AddHiddenGroup(menu.Owner(), "Collection page");
  // Three nested groups, so that the menu and the page suspend can each hide their own without
  // undoing what the other has hidden.
  game.pageSuspend->_collectionPageContainer = &AddGroup(*menu._collectPage, "Characters container");
  Object& page = *(menu._collectPageA = &AddGroup(*game.pageSuspend->_collectionPageContainer, "Characters"));
  AddPageTitle(page, Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::SelectHero));
  AddBackButton(game, page, "BackToFront", [&menu] { menu.BackToFront(); });

  Object& panel = *(picker._charSelectorContainer = &Rising(AddPanel(page, CollectionPanelSpot())));
  for (int character = 1; character <= kCharacterCount; ++character) AddCard(game, picker, panel, character);
  // With two rows, the cards end 52 + 247 + 217 = 516 below the panel's top. The button starts at
  // 744 - 44 - 140 = 560, so a third row would run into it.
  picker._nextButton =
      &AddButton(panel, "PickACharToOpen",
                 Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::SelectMission),
                 look::kPrimary, At(anchor::kBottom, {0, 44}, {680, 140}),
                 Clicking(game, [&menu] { menu.PickACharToOpen(); }), icon::kNext)
           .object;
}

}  // namespace pellumar
