// The older versus page: the pair stands at the sides, with the characters, forms and stages between them.
#include "frontend/menu/stage_numbers.hpp"
#include "localisation/text_views.hpp"
#include "scene/battle/props.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

// Five tiles of 132 with four gaps of 10 take 700, and margins of 40 make that the panel's width
// of 780. Three rows take 416, and with the margins its height of 496. A change here needs a
// change to the panel too.
constexpr Vec2 kTile{132, 132};
constexpr float kTileGap = 10;
constexpr float kFormsY = -200;

// The letters only go into button names, such as Vs_Mode_ViewSub:A.
constexpr PerSide<const char*> kSideLetter{"A", "B"};

void AddCharacterButton(SelectionScript& menu, Object& panel, int character) {
  constexpr int kColumns = 5;
  Spot spot = GridCell(At(anchor::kTopLeft, {40, -40}, kTile), character - 1, kColumns, Vec2(kTileGap));
  // The third row starts at character 11. Moving it by half a step, (132 + 10) / 2 = 71, centres
  // its four tiles under the five above.
  if (character > 2 * kColumns) spot.offset.x += (kTile.x + kTileGap) / 2;  // the last row is one short
  const PortraitButton tile =
      AddPortraitButton(panel, fmt::format("Vs_Mode_Button:{}", character), PortraitOf(RosterSlot{character}),
                        spot, [&menu, character] { menu.Vs_Mode_Button(character); });
  // The candidate's frame takes its side's colour, which is too thin a line to be seen without a glow.
  tile.object.Add<Refresher>([&frame = tile.frame, &glow = tile.selected.Get<Image>()] {
    glow.colour = frame.colour;
    // A white frame means that no side has chosen this character, so white can't serve as a side's
    // colour.
    glow.Owner().SetShown(frame.colour != kWhite);
  });
  menu._versusMode_Character[character - 1].CharButton = &tile.button;
  menu._versusMode_Character[character - 1].Picture_Frame = &tile.frame;
}

// One hidden row is made for each character and side. The row is centred on its container, and its
// backing grows with the number of forms.
Object& AddFormRow(const OlderMenuScene& scene, Object& container, Side side, int character,
                   SoundSource& click) {
  constexpr Vec2 kForm{120, 120};
  const int forms = FormsOf(character);
  // A character with more forms than usual gets a narrow gap, so that its longer row doesn't grow
  // too wide.
  const float gap = forms > kFormCount ? 2 : 24;
  Object& row = AddHiddenGroup(container, "Forms");
  AddPicture(row, skin::kWell, Centred({forms * (kForm.x + gap) + 20, kForm.y + 16}));
  for (int form = 1; form <= forms; ++form) {
    const RosterSlot slot{character, form};
    // The lambda holds the roster itself and not the scene, which is only a parameter of the
    // build. It also plays the click on its own, before the roster changes the fighter.
    const auto pick = [&roster = scene.roster, &click, side, slot] {
      click.Play();
      roster.VsMode_Change_Sub_Char(side, slot);
    };
    const std::string name = fmt::format("VsMode_Change_Sub_Char_{}:{}", kSideLetter[side], slot.ModelId());
    // This centres the row for odd and even counts alike. With a gap of 24, three forms stand at
    // -144, 0 and 144, and two at -72 and 72. The divisor has to be a float, or two forms would be
    // off centre.
    const float x = (form - (forms + 1) / 2.f) * (kForm.x + gap);
    const PortraitButton tile = AddPortraitButton(row, name, PortraitOf(slot), Centred(kForm, {x, 0}), pick);
    tile.object.Add<Refresher>([&roster = scene.roster, &glow = tile.selected, side, slot] {
      // The first test keeps an empty side from matching a slot whose fighter hasn't been made, as
      // two null pointers would be equal.
      glow.SetShown(roster._vs_Char[side] && roster._vs_Char[side] == roster.Instantiated(slot));
    });
  }
  return row;
}

// It needs the middle container in place. Both sides' buttons and containers share one spot, so
// the menu has to show those of one side at a time.
void AddForms(const OlderMenuScene& scene, Side side, SoundSource& click) {
  SelectionScript& menu = scene.menu;
  Object& middle = *menu._versusMode_MiddleButton_Container;
  menu._versusMode_Char_Form_Button[side] =
      &AddButton(
           middle, fmt::format("Vs_Mode_ViewSub:{}", kSideLetter[side]), TextKey::UIS0010, look::kSecondary,
           Centred({480, 120}, {0, kFormsY}), [&menu, side] { menu.Vs_Mode_ViewSub(side); }, icon::kUpgrade)
           .object;
  // The container has no size of its own; it only marks the point on which every row is centred,
  // the same as the button's.
  Object& container = AddHiddenGroup(middle, "Form container", Centred({0, 0}, {0, kFormsY}));
  menu._versusMode_Form_Container[side] = &container;
  for (int character = 1; character <= kRosterCharacters; ++character) {
    menu._versusMode_Character[character - 1].Sub_Selection[side] =
        &AddFormRow(scene, container, side, character, click);
  }
}

void AddStageChoice(SelectionScript& menu) {
  Object& choice =
      *(menu._versusMode_Stage_Selection_Container = &AddHiddenGroup(*menu.VersusPage, "Stages"));
  AddPageTitle(choice, CollectionCardLanguage::SelectStage);
  for (int stage = 1; stage <= kMenuStageCount; ++stage) {
    // The name carries a letter and the action a number: stage 1 is named A, and stage 3 is named
    // C.
    AddStageButton(choice, fmt::format("Vs_Play_Stage:{}", static_cast<char>('A' + stage - 1)), stage,
                   [&menu, stage] { menu.Vs_Play_Stage(NumberedStage(stage)); });
  }
  // The sound is on the page and not on the stage group, and it starts disabled, so that opening
  // the page doesn't set it off.
  menu._selectStageAudio = &AddSoundOnShow(*menu.VersusPage, "effects/select_stage");
  menu._selectStageAudio->Disable();
}

}  // namespace

// The order counts: the stage choice hangs from VersusPage, and the forms from the middle
// container, so both fields are set before those calls.
void BuildOlderVersusPage(const OlderMenuScene& scene) {
  SelectionScript& menu = scene.menu;
  Object& page = *(menu.VersusPage = &AddHiddenGroup(scene.pages, "Versus page"));
  for (const Side side : kSides) AddStandPlate(scene.game, page, *scene.roster.vs_Char_Container[side], side);
  // Both titles take the same place, and the menu keeps each so that it can show the one for the
  // side now choosing.
  menu._versusMode_text_Select_Hero = &AddPageTitle(page, CollectionCardLanguage::SelectHero);
  menu._versusMode_text_Select_Opponent = &AddPageTitle(page, CollectionCardLanguage::SelectEnemy);
  menu._versusMode_Back_Button =
      &AddCornerBackButton(page, "Vs_Mode_Back_Button", [&menu] { menu.Vs_Mode_Back_Button(); });

  Object& middle = *(menu._versusMode_MiddleButton_Container = &AddGroup(page, "Characters"));
  Object& panel = AddPanel(middle, Centred({780, 496}, {0, 118}));
  for (int character = 1; character <= kRosterCharacters; ++character)
    AddCharacterButton(menu, panel, character);
  menu._versusMode_Ok_Button =
      &AddButton(
           middle, "Vs_Mode_Ok_Button", TextKey::UIS0007, look::kPrimary, Centred({480, 124}, {0, -334}),
           [&menu] { menu.Vs_Mode_Ok_Button(); }, icon::kNext)
           .button;
  // The click sound is dereferenced here, so the menu must already have it when this page is
  // built.
  for (const Side side : kSides) AddForms(scene, side, *menu._buttonClick);
  AddStageChoice(menu);
}

}  // namespace pellumar
