// What a button's name tells of where it leads.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace pellumar {

inline bool NameHasOneOf(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [name](auto word) { return name.find(word) != name.npos; });
}

// Towards the front page.
inline bool LeadsBack(std::string_view name) {
  return NameHasOneOf(name, {"Back", "ToFront", "Close", "Closing", "Cancel", "ChangePlayer",
                             "ShowMissionList", "OpenCurrentMenu"});
}

// Past something that stands in the way.
inline bool GoesOn(std::string_view name) { return NameHasOneOf(name, {"Continue", "Accept"}); }

inline bool Quits(std::string_view name) { return name.starts_with("Exit"); }

}  // namespace pellumar
