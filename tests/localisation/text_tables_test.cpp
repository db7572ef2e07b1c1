/*
 * Holds the text tables of all languages against the English one, key by key, and checks the
 * loader's fatal messages and the number formats. The comparison relies on all tables sharing one
 * index, the numeric value of the text key.
 */
#include "localisation/text_tables.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "localisation/number_formats.hpp"
#include "platform/core/json.hpp"
#include "platform/ui/text_layout.hpp"

namespace pellumar {
namespace {

auto LineBreaks(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

std::string Lowered(std::string text) {
  // The detour through unsigned char is needed because std::tolower is undefined for negative
  // values, which the bytes of accented UTF-8 letters can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The names of the cast are the same in every language.
bool KeepsTheNames(const std::string& english, const std::string& text) {
  for (const char* name : {"corvan", "zenvar", "brisal", "kestar", "vuri", "vivo", "elvast", "dozivivar"}) {
    // A name is required only where the English has it, and in any case: "Corvan" is matched by
    // "CORVAN".
    if (Lowered(english).find(name) != std::string::npos && Lowered(text).find(name) == std::string::npos) {
      return false;
    }
  }
  return true;
}

TEST(TextTables, EveryTextIsDrawableAndHasTheLinesOfTheEnglish) {
  for (const Language language : kLanguages) {
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
      const auto key = static_cast<TextKey>(i);
      // This key is exempt from all the checks below, even from the one for empty text.
      if (key == kUntranslatedKey) continue;
      SCOPED_TRACE(testing::Message() << NameOf(key) << " in language " << CodeOf(language));
      const std::string& text = TableOf(language)[i];
      EXPECT_NE(text, "");
      EXPECT_TRUE(FontCovers(text));
      const std::string& english = TableOf(Language::English)[i];
      EXPECT_EQ(LineBreaks(text), LineBreaks(english));
      EXPECT_TRUE(KeepsTheNames(english, text)) << text;
      EXPECT_EQ(text.find_first_of("{}<>%"), std::string::npos) << text;
    }
    EXPECT_THAT(TableOf(language)[IndexOf(TextKey::UIY0011)], testing::HasSubstr("2"));
    // The seconds left follow it directly.
    EXPECT_THAT(TableOf(language)[IndexOf(TextKey::UIW0005)], testing::EndsWith(" "));
  }
}

TEST(TextTables, ABadTableEndsTheStartNamingTheFileAndTheKey) {
  const auto read = [](const char* text) { ReadTextTable(JsonValue::Parse(text, "dutch.json")); };
  // EXPECT_DEATH runs the read in a child process, so the test program survives. The table has its
  // first key, so the next one is reported. The message is a pattern that is matched against the
  // error output.
  EXPECT_DEATH(read(R"({"UNB0001": "Hoi"})"), "dutch.json: UNB0002 is missing");
  // The table also lacks the real keys, yet the unknown one has to be named.
  EXPECT_DEATH(read(R"({"UIA0009": "Hoi"})"), "dutch.json: UIA0009 is not a text key");
}

TEST(NumberFormats, GroupThousandsAndDropTheCountdownsLeadingZero) {
  // Rounding comes before grouping, so 999.5 gains a comma. The sign is not a digit: -123456 has
  // no comma after the minus.
  const std::pair<double, const char*> grouped[] = {
      {0, "0"}, {999, "999"}, {999.5, "1,000"}, {1234567, "1,234,567"}, {-123456, "-123,456"}};
  for (const auto& [number, text] : grouped) EXPECT_EQ(FormatGrouped(number), text);

  // The zero is dropped after rounding, so 0.996 gives 1.00 and not .00. Zero itself keeps its
  // leading digit, and a negative rest is shown as zero.
  const std::pair<float, const char*> countdowns[] = {{8, "8.00"},      {12.046f, "12.05"}, {0.5f, ".50"},
                                                      {0.996f, "1.00"}, {0, "0.00"},        {-0.01f, "0.00"}};
  for (const auto& [seconds, text] : countdowns) EXPECT_EQ(FormatCountdown(seconds), text);
}

}  // namespace
}  // namespace pellumar
