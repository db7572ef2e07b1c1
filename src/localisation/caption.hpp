// A few words that belong to one screen, written in all six languages where its label is made:
//
//   constexpr Caption kPause{"Pause", "Jeda", "Jeda", "I-pause", "Pausar", "Pause"};
//   label.Owner().Add<CaptionView>(kPause);
//
// Texts that the game's logic refers to have a key instead, and live in assets/texts/.
#pragma once

#include <array>
#include <string_view>

#include "localisation/text_key.hpp"

namespace pellumar {

class Caption {
 public:
  // It keeps the pointers, so give it literals.
  constexpr Caption(const char* english, const char* indonesian, const char* malay, const char* filipino,
                    const char* portuguese, const char* german)
      : words_{english, indonesian, malay, filipino, portuguese, german} {}
  // The same in every language.
  constexpr explicit Caption(const char* words) : Caption(words, words, words, words, words, words) {}

  constexpr std::string_view In(Language language) const { return words_[IndexOf(language)]; }
  // In the language that is shown now.
  std::string_view Text() const;

 private:
  std::array<const char*, kLanguages.size()> words_;
};

}  // namespace pellumar
