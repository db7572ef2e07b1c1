#include "localisation/text_store.hpp"

#include "localisation/text_tables.hpp"

namespace pellumar {
namespace {

struct CopiedRange {
  int step;
  TextKey first;
  TextKey last;
};

constexpr int kCopySteps = 13;
constexpr int kMenuWordsStep = 9;

constexpr CopiedRange kCopiedRanges[] = {
    {1, TextKey::UIY0001, TextKey::UIY0020},  {2, TextKey::UAA0101, TextKey::UAA0603},
    {3, TextKey::UAA0701, TextKey::UAA1004},  {4, TextKey::UAA1101, TextKey::UAA1403},
    {5, TextKey::UAA1501, TextKey::UAA1806},  {6, TextKey::UAA1807, TextKey::UAA1824},
    {6, TextKey::UAA2301, TextKey::UAA2303},  {7, TextKey::UAA2401, TextKey::UAA2616},
    {8, TextKey::UAA2701, TextKey::UAA2704},  {8, TextKey::UAA1901, TextKey::UAA2203},
    {9, TextKey::UIS0001, TextKey::UIA0011},  {10, TextKey::UIA0100, TextKey::UIA0207},
    {10, TextKey::UIT0001, TextKey::UIT0012}, {11, TextKey::UIW0001, TextKey::STA0018},
    {12, TextKey::STD0001, TextKey::STD0018}, {13, TextKey::UNB0001, TextKey::UNB0023},
};

void CopyStep(Language language, int step) {
  const TextTable& table = TableOf(language);
  for (const CopiedRange& range : kCopiedRanges) {
    if (range.step != step) continue;
    for (std::size_t i = IndexOf(range.first); i <= IndexOf(range.last); ++i) {
      UserLanguageScript::texts[i] = &table[i];
    }
  }
  if (step == kMenuWordsStep) UserLanguageScript::shownLanguage = language;
}

}  // namespace

const std::string& UserLanguageScript::Text(TextKey key) {
  const std::string* copied = texts[IndexOf(key)];
  return copied ? *copied : DefaultTexts()[IndexOf(key)];
}

// A bad table is to end the start, not the game of whoever picks that language.
void UserLanguageScript::OnCreate() {
  for (const Language language : kLanguages) TableOf(language);
  DefaultTexts();
}

// The preference is read again after each language, so a change to a higher code is copied by the same run.
Sequence UserLanguageScript::IntLanguageChangedCoroutines() {
  for (const Language language : kLanguages) {
    if (CodeOf(language) != LanguagePreference) continue;
    for (int step = 1; step <= kCopySteps; ++step) {
      CopyStep(language, step);
      if (step < kCopySteps) co_await EndOfFrame{};
    }
  }
}

}  // namespace pellumar
