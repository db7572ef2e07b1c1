// The story page's help, which lists the fusions, and its notices about missions that cannot be played.
#include "localisation/text_views.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

constexpr Caption kFusions{"FUSIONS", "GABUNGAN", "GABUNGAN", "MGA PAGSANIB", "FUSÕES", "FUSIONEN"};
constexpr Caption kLocked{"LOCKED", "TERKUNCI", "TERKUNCI", "NAKAKANDADO", "BLOQUEADO", "GESPERRT"};
constexpr Caption kFinalNeeds{
    "The last mission needs one of these fusions:",      "Misi terakhir butuh salah satu gabungan ini:",
    "Misi terakhir memerlukan salah satu gabungan ini:", "Kailangan sa huling misyon ang isa sa mga ito:",
    "A última missão exige uma destas fusões:",          "Die letzte Mission braucht eine dieser Fusionen:"};

constexpr Vec2 kDialogSize{1440, 780};
// Two of these and a gap of 20 make 1320, which leaves 60 on either side of a dialog 1440 wide.
// `RecipeSpot` relies on that sum.
constexpr Vec2 kRecipeSize{650, 136};

Wording StoryText(TextFlag flag) { return Wording::Through<StoryPageTextChanger>(flag); }

// The partners, the form that they give, and its level.
void AddRecipe(Object& parent, Fusion fusion, const Spot& spot) {
  Object& row = AddPicture(parent, skin::kWell, spot).Owner();
  // A square around a point on the row's middle line, `x` from its left end. The default of 124
  // leaves 6 above and below in a row 136 high.
  const auto cell = [](float x, float size = 124) { return Around(anchor::kLeft, {x, 0}, Vec2(size)); };
  // The codes are looked up by the fusion's value, and each letter stands for a partner. A code
  // must not be empty, since its first and last letters are read.
  const std::string_view code = kFusionCodes[static_cast<int>(fusion)];
  const auto partner = [](char letter) { return PortraitOf(PartnerOnCard(PartnerOfLetter(letter))); };
  // A code of one letter skips the first portrait and the plus. Its partner then takes the second
  // place, so the arrows and results still line up from row to row.
  if (code.size() > 1) {
    AddPortrait(row, partner(code.front()), cell(74));
    AddLabel(row, "+", type::kHeading, cell(162, 70));
  }
  AddPortrait(row, partner(code.back()), cell(250));
  AddPicture(row, icon::kNext, cell(350, 64), palette::kAmber);
  AddPortrait(row, PortraitOf(FusedHero(fusion)), cell(450), palette::kAmber);
  AddPicture(row, icon::kStar, cell(552, 56), palette::kAmber);
  AddLabel(row, std::to_string(LevelOf(FusedHero(fusion))), type::kNumber, cell(604, 70));
}

Spot RecipeSpot(int index, float top) {
  // Fills two columns row by row; `top` counts downwards, hence the minus. With a top of 160,
  // index 3 is the right cell of the second row: x = 60 + 650 + 20 = 730, and 160 + 136 + 10 = 306
  // from the top.
  return GridCell(At(anchor::kTopLeft, {60, -top}, kRecipeSize), index, 2, {20, 10});
}

void AddFinalMissionRecipes(Object& parent) {
  // Fits under a text that takes 100 to 260 from the top, as on the help's second page and in the
  // notices. This line takes 280 to 350, and the recipes start at 370.
  AddLabel(parent, kFinalNeeds, type::kName.Tinted(palette::kAmber), Across(anchor::kTop, -280, 70, 60));
  int index = 0;
  for (const Fusion fusion : kFinalMissionFusions) AddRecipe(parent, fusion, RecipeSpot(index++, 370));
}

void AddFootButton(Object& parent, std::string name, TextKey text, const ButtonLook& look, float x,
                   PressAction action) {
  AddButton(parent, std::move(name), text, look, At(anchor::kBottom, {x, 36}, kButtonSize),
            std::move(action));
}

ModalDialog AddLockNotice(Object& page, const Wording& text) {
  const ModalDialog dialog = AddDialog(page, "Notice", kLocked, {kDialogSize.x, 720});
  // Closing needs the dialog's object, which exists only once `AddDialog` has returned, so it
  // cannot be passed in there. The lambda refers to the object itself, because `dialog` is a local
  // that ends with this function.
  const auto close = [&sheet = dialog.object] { sheet.Hide(); };
  // The back key then does the same as the button at the foot.
  dialog.object.Get<BackKeyCatcher>().onBack = close;
  AddLabel(dialog.panel, text, type::kBody.Sized(50), Across(anchor::kTop, -100, 160, 90));
  AddFootButton(dialog.panel, "CloseNotice", TextKey::UIS0005, look::kPrimary, 0, close);
  return dialog;
}

}  // namespace

void AddFusionHelp(SelectionScript& menu) {
  // This goes through the menu and not the dialog, so it can be made first and shared by the
  // dialog and the close buttons of both pages.
  const auto close = [&menu] { menu.StoryMode_Close_ExplanationButton(); };
  const ModalDialog dialog = AddDialog(*menu.StoryPage, "Help", kFusions, kDialogSize, close);
  menu._storyMode_ExplanationFrame = &dialog.object;

  Object& first = AddGroup(dialog.panel, "Page 1");
  AddLabel(first, StoryText(StoryPageTextChanger::_fusion_Up_description_1), type::kBody,
           Across(anchor::kTop, -76, 70, 90));
  // Turns each index into a fusion, so the codes must stand in the order of the enum, whose values
  // have to run from 0 without gaps.
  for (int index = 0; index < static_cast<int>(kFusionCodes.size()); ++index) {
    AddRecipe(first, static_cast<Fusion>(index), RecipeSpot(index, 160));
  }
  AddFootButton(first, "StoryMode_Close_ExplanationButton", TextKey::UIS0005, look::kSecondary, -240, close);
  AddFootButton(first, "StoryMode_ShowExplanationPage:2", TextKey::UIS0007, look::kPrimary, 240,
                [&menu] { menu.StoryMode_ShowExplanationPage(2); });

  Object& second = AddHiddenGroup(dialog.panel, "Page 2");
  AddLabel(second, StoryText(StoryPageTextChanger::_fusion_Up_description_2), type::kBody.Sized(50),
           Across(anchor::kTop, -100, 160, 90));
  AddFinalMissionRecipes(second);
  AddFootButton(second, "StoryMode_Close_ExplanationButton", TextKey::UIS0005, look::kPrimary, 0, close);
  // In page order. The buttons count pages from 1.
  menu._storyMode_ExplanationPage = {&first, &second};
}

void AddStoryNotices(StoryActLocker& locker, Object& page) {
  // The whole dialog is kept here because the recipes go onto its panel; for the other two notices
  // the object is enough.
  const ModalDialog anotherChar = AddLockNotice(page, StoryText(StoryPageTextChanger::_another_char));
  AddFinalMissionRecipes(anotherChar.panel);
  locker._Notify_AnotherChar = &anotherChar.object;
  locker._Notify_PreviousStory =
      &AddLockNotice(page, StoryText(StoryPageTextChanger::_complete_first)).object;
  locker._ToBe_Updated = &AddLockNotice(page, LocksTextChanger::_wait_for_Update).object;
}

}  // namespace pellumar
