/*
 * Builds the dialog with one button per entry of kLanguages, and a separate button that opens it.
 * BuildLanguages leaves the text store in game.textStore and the panel's script in
 * game.languagePanel. The open and close callbacks read that second pointer when they are pressed,
 * not when they are made, so a button from AddLanguageButton may be built before the panel but has
 * to be pressed after it.
 */
#include "scene/menu/language_panel.hpp"

#include "localisation/language_panel.hpp"
#include "localisation/text_store.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"LANGUAGE", "BAHASA", "BAHASA", "WIKA", "IDIOMA", "SPRACHE"};
// Each button reads its own language's entry.
constexpr Caption kOwnName{"English",  "Bahasa Indonesia",   "Bahasa Melayu",
                           "Filipino", "Português (Brasil)", "Deutsch"};

void AddChoice(Object& panel, ChangeLanguageScript& script, Language language) {
  constexpr Vec2 kSize{600, 140}, kGap{40, 26};
  // The first of two columns: half a cell and half a gap left of the middle, (600 + 40) / 2 = 320,
  // which leaves the second as far to the right.
  const Spot first = At(anchor::kTop, {-(kSize.x + kGap.x) / 2, -116}, kSize);
  const Spot spot = GridCell(first, static_cast<int>(IndexOf(language)), 2, kGap);
  const std::string name(kOwnName.In(language));
  Object& choice = AddButton(panel, fmt::format("Changeto:{}", CodeOf(language)), name, look::kSecondary,
                             spot, [&script, language] { script.Changeto(language); })
                       .object;

  // The chosen one wears an amber face over its own, which leaves the touch to the button beneath.
  const LabelledButton mark = AddButton(choice, "Chosen", name, look::kPrimary, kWhole, {});
  mark.button.Disable();
  AddPicture(mark.object, icon::kTick, Around(anchor::kTopLeft, {26, -22}, {96, 96}), palette::kGreen);
  choice.Add<ChosenLanguageMark>(language, mark.object);
}

}  // namespace

void BuildLanguages(GameScene& game) {
  Object& languages = game.root.AddChild("Languages");
  game.textStore = &languages.Add<UserLanguageScript>();

  // Shared by the dialog and the button in its corner, so that both ways out end in the same
  // Close.
  const auto close = [&game] { game.languagePanel->Close(); };
  const ModalDialog dialog = AddDialog(game.dialogs, "Language panel", kTitle, {1380, 650}, close);
  auto& script = dialog.object.Add<ChangeLanguageScript>();
  script.LanguageManager = game.textStore;
  script._buttonClick = &AddSound(languages, "effects/click");
  game.languagePanel = &script;

  for (const Language language : kLanguages) AddChoice(dialog.panel, script, language);
  AddIconButton(dialog.panel, "CloseLanguagePanel", icon::kClose,
                Around(anchor::kTopRight, {-50, -14}, kIconButtonSize), close, look::kDanger);
}

Object& AddLanguageButton(GameScene& game, Object& parent, const Spot& spot) {
  const LabelledButton button = AddButton(
      parent, "OpenLanguagePanel", "Language", look::kSecondary, spot,
      [&game] { game.languagePanel->Open(); }, icon::kGlobe);
  // The looper swaps in words of different lengths; without wrapping each keeps to one line.
  button.label.style.wrap = false;
  button.object.Add<LanguageTextLooper>()._langText = &button.label;
  return button.object;
}

}  // namespace pellumar
