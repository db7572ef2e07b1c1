/*
 * Looks the language up on each call, so a caption follows a change without being rebuilt.
 */
#include "localisation/caption.hpp"

#include "localisation/text_store.hpp"

namespace pellumar {

std::string_view Caption::Text() const { return In(UserLanguageScript::shownLanguage); }

}  // namespace pellumar
