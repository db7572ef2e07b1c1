/*
 * Checks how a save record becomes the cloud's JSON text, which texts are refused when read back,
 * and how a cloud record merges into the local one.
 */
#include "progress/cloud_record.hpp"

#include <gmock/gmock.h>

namespace pellumar {
namespace {

TEST(CloudRecord, IsWrittenAsCompactJsonInAFixedOrder) {
  // The text puts the date before the counters, unlike the record. The masks may be negative, as
  // the -9 shows.
  const SaveRecord record{3, 5, 7, -9, 400, 150, 2, 380, 12, 26, 2024};
  const std::string text =
      R"({"LeftOpen":3,"RightOpen":5,"Vs_A_Open":7,"Vs_B_Open":-9,"month":12,"date":26,"year":2024,)"
      R"("TotalSpin":400,"CurrentSpin":150,"CurrentJoker":2,"SpinCounter":380})";
  EXPECT_EQ(StateSaver::Of(record).Text(), text);
  EXPECT_EQ(StateSaver::Parse(text).value().Text(), text);
}

TEST(CloudRecord, MissingKeysTakeTheirDefaultsAndUnknownOnesAreIgnored) {
  EXPECT_EQ(StateSaver::Parse(R"({"LeftOpen":6,"pet":"cat"})").value().Text(),
            R"({"LeftOpen":6,"RightOpen":1,"Vs_A_Open":1,"Vs_B_Open":1,"month":1,"date":1,"year":2023,)"
            R"("TotalSpin":20,"CurrentSpin":20,"CurrentJoker":1,"SpinCounter":20})");
}

TEST(CloudRecord, RefusesWhatIsNotARecord) {
  const std::string huge = R"({"pad":")" + std::string(1 << 20, 'x') + R"("})";
  // The zero byte is added separately because a literal would end there. The parser has to look at
  // the whole length, not stop at the zero.
  const std::string trailed = std::string("{}") + '\0' + "more";
  for (const std::string_view text : std::initializer_list<std::string_view>{
           "\xff\xfe", R"({"LeftOpen":3)", "[1]", "7", R"({"TotalSpin":"9"})", R"({"LeftOpen":1.5})",
           R"({"year":null})", R"({"TotalSpin":2147483648})", R"({"CurrentSpin":-1})", huge, trailed}) {
    EXPECT_FALSE(StateSaver::Parse(text)) << text.substr(0, 40);
  }
}

TEST(CloudRecord, AMergeUnitesTheMasksAndTakesTheCountersOnlyFromALargerTotal) {
  const SaveRecord local{8, 1, 1, -2, 30, 5, 1, 30, 5, 6, 2020};
  StateSaver cloud = StateSaver::Of({7, 1, 4, 1, 30, 2, 3, 9, 2, 3, 2024});
  SaveRecord merged = local;
  // The totals tie at 30, so the local counters stay, while the masks are united bit by bit: 8 | 7
  // = 15, 1 | 4 = 5 and -2 | 1 = -1.
  cloud.MergeInto(merged);
  EXPECT_EQ(merged, (SaveRecord{15, 1, 5, -1, 30, 5, 1, 30, 2, 3, 2024}));

  cloud.TotalSpin = 31;
  // With 31 against 30 the cloud's counters replace the local ones together, even though the
  // wallet falls from 5 to 2.
  cloud.MergeInto(merged);
  EXPECT_EQ(merged, (SaveRecord{15, 1, 5, -1, 31, 2, 3, 9, 2, 3, 2024}));
}

}  // namespace
}  // namespace pellumar
