// The keys of the texts in assets/texts/, and the languages that they come in.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pellumar {

// The values are the codes that are stored in the player's preferences.
enum class Language { English = 1, Bahasa, Malay, Filipino, Brazil, German };

// Keep these in ascending order of code and without gaps. The chosen-language mark takes the first
// and last as the bounds of a known code, and the copying run in text_store.cpp can only pick up a
// change to a language further along. The size also sets how many words a Caption holds, so a new
// language needs another argument there too.
inline constexpr std::array kLanguages{Language::English,  Language::Bahasa, Language::Malay,
                                       Language::Filipino, Language::Brazil, Language::German};

// This number is what the preferences hold, so renumbering the enumerators would turn a stored
// choice into another language.
constexpr int CodeOf(Language language) { return static_cast<int>(language); }
// Codes start at 1 and arrays at 0, so English gives 0 and German 5. A value of 0 would wrap round
// to a huge index, so check a stored code before casting it to a Language.
constexpr std::size_t IndexOf(Language language) { return static_cast<std::size_t>(language) - 1; }

// One list gives both the enumerators and their names in the files.
// clang-format off
#define PELLUMAR_TEXT_KEYS(K)                                                                         \
  /* dialogue */                                                                                      \
  K(UNB0001) K(UNB0002) K(UNB0003) K(UNB0004) K(UNB0005) K(UNB0006) K(UNB0007) K(UNB0008) K(UNB0009)  \
  K(UNB0010) K(UNB0011) K(UNB0012) K(UNB0013) K(UNB0014) K(UNB0015) K(UNB0016) K(UNB0017) K(UNB0018)  \
  K(UNB0019) K(UNB0020) K(UNB0021) K(UNB0022) K(UNB0023)                                              \
  /* story page: notices, then each act's description and title */                                    \
  K(UIY0001) K(UIY0002) K(UIY0003) K(UIY0004) K(UIY0005) K(UIY0006) K(UIY0007) K(UIY0008) K(UIY0009)  \
  K(UIY0010) K(UIY0011) K(UIY0012) K(UIY0013) K(UIY0014) K(UIY0015) K(UIY0016) K(UIY0017) K(UIY0018)  \
  K(UIY0019) K(UIY0020)                                                                               \
  /* battle dialogue: two digits for the scene, two for the line */                                   \
  K(UAA0101) K(UAA0102) K(UAA0103) K(UAA0201) K(UAA0202) K(UAA0203) K(UAA0204) K(UAA0301) K(UAA0302)  \
  K(UAA0303) K(UAA0401) K(UAA0402) K(UAA0403) K(UAA0501) K(UAA0502) K(UAA0503) K(UAA0601) K(UAA0602)  \
  K(UAA0603) K(UAA0701) K(UAA0702) K(UAA0703) K(UAA0704) K(UAA0705) K(UAA0801) K(UAA0802) K(UAA0803)  \
  K(UAA0804) K(UAA0901) K(UAA0902) K(UAA0903) K(UAA0904) K(UAA0905) K(UAA1001) K(UAA1002) K(UAA1003)  \
  K(UAA1004) K(UAA1101) K(UAA1102) K(UAA1103) K(UAA1104) K(UAA1105) K(UAA1106) K(UAA1201) K(UAA1202)  \
  K(UAA1203) K(UAA1301) K(UAA1302) K(UAA1303) K(UAA1304) K(UAA1305) K(UAA1306) K(UAA1307) K(UAA1401)  \
  K(UAA1402) K(UAA1403) K(UAA1501) K(UAA1502) K(UAA1503) K(UAA1504) K(UAA1505) K(UAA1601) K(UAA1602)  \
  K(UAA1603) K(UAA1604) K(UAA1605) K(UAA1606) K(UAA1607) K(UAA1701) K(UAA1702) K(UAA1801) K(UAA1802)  \
  K(UAA1803) K(UAA1804) K(UAA1805) K(UAA1806) K(UAA1807) K(UAA1808) K(UAA1809) K(UAA1810) K(UAA1811)  \
  K(UAA1812) K(UAA1813) K(UAA1814) K(UAA1815) K(UAA1816) K(UAA1817) K(UAA1818) K(UAA1819) K(UAA1820)  \
  K(UAA1821) K(UAA1822) K(UAA1823) K(UAA1824) K(UAA1901) K(UAA1902) K(UAA1903) K(UAA2001) K(UAA2002)  \
  K(UAA2003) K(UAA2004) K(UAA2005) K(UAA2006) K(UAA2007) K(UAA2008) K(UAA2009) K(UAA2010) K(UAA2101)  \
  K(UAA2102) K(UAA2103) K(UAA2201) K(UAA2202) K(UAA2203) K(UAA2301) K(UAA2302) K(UAA2303) K(UAA2401)  \
  K(UAA2402) K(UAA2501) K(UAA2502) K(UAA2503) K(UAA2601) K(UAA2602) K(UAA2603) K(UAA2604) K(UAA2605)  \
  K(UAA2606) K(UAA2607) K(UAA2608) K(UAA2609) K(UAA2610) K(UAA2611) K(UAA2612) K(UAA2613) K(UAA2614)  \
  K(UAA2615) K(UAA2616) K(UAA2701) K(UAA2702) K(UAA2703) K(UAA2704)                                   \
  /* simple words */                                                                                  \
  K(UIS0001) K(UIS0002) K(UIS0003) K(UIS0004) K(UIS0005) K(UIS0006) K(UIS0007) K(UIS0008) K(UIS0009)  \
  K(UIS0010)                                                                                          \
  /* menus, locks and cloud saving */                                                                 \
  K(UIA0001) K(UIA0002) K(UIA0003) K(UIA0004) K(UIA0005) K(UIA0006) K(UIA0007) K(UIA0008) K(UIA0010)  \
  K(UIA0011) K(UIA0100) K(UIA0101) K(UIA0102) K(UIA0110) K(UIA0111) K(UIA0112) K(UIA0113) K(UIA0114)  \
  K(UIA0115) K(UIA0200) K(UIA0201) K(UIA0202) K(UIA0203) K(UIA0204) K(UIA0205) K(UIA0206) K(UIA0207)  \
  K(UIA0208)                                                                                          \
  /* tutorial hints */                                                                                \
  K(UIT0001) K(UIT0002) K(UIT0003) K(UIT0004) K(UIT0005) K(UIT0006) K(UIT0007) K(UIT0008) K(UIT0009)  \
  K(UIT0010) K(UIT0011) K(UIT0012)                                                                    \
  /* advert offers */                                                                                 \
  K(UIW0001) K(UIW0002) K(UIW0003) K(UIW0004) K(UIW0005) K(UIW0006) K(UIW0007) K(UIW0008) K(UIW0009)  \
  /* mission titles */                                                                                \
  K(STA0001) K(STA0002) K(STA0003) K(STA0004) K(STA0005) K(STA0006) K(STA0007) K(STA0008) K(STA0009)  \
  K(STA0010) K(STA0011) K(STA0012) K(STA0013) K(STA0014) K(STA0015) K(STA0016) K(STA0017) K(STA0018)  \
  /* mission descriptions */                                                                          \
  K(STD0001) K(STD0002) K(STD0003) K(STD0004) K(STD0005) K(STD0006) K(STD0007) K(STD0008) K(STD0009)  \
  K(STD0010) K(STD0011) K(STD0012) K(STD0013) K(STD0014) K(STD0015) K(STD0016) K(STD0017) K(STD0018)
// clang-format on

#define PELLUMAR_ENUMERATOR(key) key,
// Values follow the order of the list and not the digits in the names. The ranges in
// text_store.cpp rest on that order: a key inserted between the two ends of a range is copied
// along with it, and moving a key can take it out of its range.
enum class TextKey { PELLUMAR_TEXT_KEYS(PELLUMAR_ENUMERATOR) };
#undef PELLUMAR_ENUMERATOR

// The position in the list, from 0: UNB0001 is 0 and UIY0001, after 23 dialogue keys, is 23.
// Names, text tables and the copied texts are all indexed by it.
constexpr std::size_t IndexOf(TextKey key) { return static_cast<std::size_t>(key); }
// Steps count places in the list, so one place after UIA0008 is UIA0010. Nothing checks the
// result, and a step past either end gives a value that is no key and indexes outside the tables.
constexpr TextKey KeyAfter(TextKey key, int places) {
  return static_cast<TextKey>(static_cast<int>(key) + places);
}

// Right only while STD0018 ends the list. With a key added after it, the array in NameOf would get
// more names than it has room for and would not compile.
inline constexpr std::size_t kTextKeyCount = IndexOf(TextKey::STD0018) + 1;
// Stops the build when a key is added or dropped before the last one, so the number has to be
// changed together with the list.
static_assert(kTextKeyCount == 279);

// The view is of a string literal and stays valid for the whole run.
std::string_view NameOf(TextKey key);

// Heroes count from 1 to 6, and their missions from 1 to 3.
constexpr TextKey MissionTitleKey(int hero, int mission) {
  // Each hero has three titles in a row, so hero 2's mission 3 is 5 places on, at STA0006, and
  // hero 6's mission 3 is the last, STA0018. Numbers out of range are not caught: a mission 4
  // gives the next hero's first title, and a hero 7 runs on into the descriptions.
  return KeyAfter(TextKey::STA0001, 3 * (hero - 1) + mission - 1);
}
// Uses the same offset as the titles, so both groups must keep the same order: hero 4's mission 2
// is 10 places on, at STA0011 and STD0011.
constexpr TextKey MissionDescriptionKey(int hero, int mission) {
  return KeyAfter(TextKey::STD0001, 3 * (hero - 1) + mission - 1);
}

}  // namespace pellumar
