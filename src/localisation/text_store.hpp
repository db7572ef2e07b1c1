// The text store: what every key reads now, and the timed copy that fills it from a language's table.
#pragma once

#include <array>
#include <string>

#include "localisation/text_key.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class UserLanguageScript : public Component {
 public:
  // The code of the language last chosen. Any other number stands for none, and copies nothing.
  static inline int LanguagePreference = CodeOf(Language::English);
  // Each points into a table; a key that has not been copied yet is null and reads as its default.
  static inline std::array<const std::string*, kTextKeyCount> texts{};
  // The language that the menus' words are in. It trails the preference while a copy is under way.
  static inline Language shownLanguage = Language::English;

  static const std::string& Text(TextKey key);

  void IntLanguageChanged() { Run(IntLanguageChangedCoroutines()); }
  // Copies the preferred language in 13 steps, a frame apart. Copies may overlap: the latest has the last
  // word.
  Sequence IntLanguageChangedCoroutines();

 private:
  void OnCreate() override;
  void OnEnable() override { IntLanguageChanged(); }
};

}  // namespace pellumar
