/*
 * Carries a pick through from click to storage: the shared preference is set first, then the
 * manager changes the texts, the listed captions are told, the code is stored and the panel hides.
 * The marks read that same preference, while the looping label runs on its own.
 */
#include "localisation/language_panel.hpp"

#include "localisation/text_store.hpp"
#include "localisation/text_views.hpp"
#include "platform/audio/sound.hpp"
#include "platform/device.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {
namespace {

struct CycledWord {
  float secondsBefore;
  std::string_view word;
};

// Each wait comes before its word, so the label keeps its first text for three seconds until
// "Bahasa" replaces it.
constexpr CycledWord kCycledWords[] = {
    {3, "Bahasa"}, {4, "Língua"}, {3, "wika"}, {3, "Sprache"}, {3, "Language"}};

}  // namespace

void ChangeLanguageScript::Changeto(Language language) {
  _buttonClick->Play();
  UserLanguageScript::LanguagePreference = CodeOf(language);
  if (Owner().IsActive()) {
    StopSequences();  // or an earlier pick could close the panel before this one is stored
    Run(UserPickLanguage());
  } else {
    LanguageManager->IntLanguageChanged();
  }
}

void ChangeLanguageScript::Open() {
  _buttonClick->Play();
  Owner().Show();
}

void ChangeLanguageScript::Close() {
  _buttonClick->Play();
  Owner().Hide();
}

Sequence ChangeLanguageScript::UserPickLanguage() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  LanguageManager->IntLanguageChanged();
  for (VyxTextChanger* view : ChangeNow) view->LanguageHasChanged();
  co_await EndOfFrame{};
  // Stored ahead of the wait, so the pick is already kept during the second that the panel stays
  // up.
  Prefs().SetInt(kLanguagePreferenceKey, UserLanguageScript::LanguagePreference);
  co_await Seconds{1};
  Owner().Hide();
}

void ChosenLanguageMark::Update() {
  const int code = UserLanguageScript::LanguagePreference;
  // A preference outside 1 to 6 names no language, and the mark then goes by the language that is
  // shown.
  const bool known = code >= CodeOf(kLanguages.front()) && code <= CodeOf(kLanguages.back());
  mark_.SetShown(known ? code == CodeOf(language_) : UserLanguageScript::shownLanguage == language_);
}

Sequence LanguageTextLooper::LoopText() {
  while (true) {
    for (const CycledWord& next : kCycledWords) {
      co_await Seconds{next.secondsBefore};
      _langText->text = next.word;
    }
    co_await NextFrame{};
  }
}

}  // namespace pellumar
