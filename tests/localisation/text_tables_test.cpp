#include "localisation/text_tables.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "localisation/number_formats.hpp"
#include "platform/core/json.hpp"
#include "platform/ui/text_layout.hpp"

namespace pellumar {
namespace {

auto LineBreaks(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(TextTables, EveryTextIsDrawableAndHasTheLinesOfTheEnglish) {
  for (const Language language : kLanguages) {
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
      const auto key = static_cast<TextKey>(i);
      if (key == kUntranslatedKey) continue;
      SCOPED_TRACE(testing::Message() << NameOf(key) << " in language " << CodeOf(language));
      const std::string& text = TableOf(language)[i];
      EXPECT_NE(text, "");
      EXPECT_TRUE(FontCovers(text));
      EXPECT_EQ(LineBreaks(text), LineBreaks(TableOf(Language::English)[i]));
    }
    // The seconds left follow it directly.
    EXPECT_THAT(TableOf(language)[IndexOf(TextKey::UIW0005)], testing::EndsWith(" "));
  }
}

TEST(TextTables, ABadTableEndsTheStartNamingTheFileAndTheKey) {
  const auto read = [](const char* text) { ReadTextTable(JsonValue::Parse(text, "dutch.json")); };
  EXPECT_DEATH(read(R"({"UNB0001": "Hoi"})"), "dutch.json: UNB0002 is missing");
  EXPECT_DEATH(read(R"({"UIA0009": "Hoi"})"), "dutch.json: UIA0009 is not a text key");
}

TEST(NumberFormats, GroupThousandsAndDropTheCountdownsLeadingZero) {
  const std::pair<double, const char*> grouped[] = {
      {0, "0"}, {999, "999"}, {999.5, "1,000"}, {1234567, "1,234,567"}, {-123456, "-123,456"}};
  for (const auto& [number, text] : grouped) EXPECT_EQ(FormatGrouped(number), text);

  const std::pair<float, const char*> countdowns[] = {{8, "8.00"},      {12.046f, "12.05"}, {0.5f, ".50"},
                                                      {0.996f, "1.00"}, {0, "0.00"},        {-0.01f, "0.00"}};
  for (const auto& [seconds, text] : countdowns) EXPECT_EQ(FormatCountdown(seconds), text);
}

}  // namespace
}  // namespace pellumar
