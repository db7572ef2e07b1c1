// Looking things up by their `name` member.
#pragma once

#include <string_view>
#include <vector>

namespace pellumar {

// -1 if there is none.
template <class T>
int IndexOfNamed(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pellumar
