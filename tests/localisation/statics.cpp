/*
 * Hands the static language and screen-size members, which outlive the scene of a single test, to
 * one KeptStatics object that exists for the whole run.
 */
#include "support/statics.hpp"

#include "localisation/text_store.hpp"
#include "localisation/ui_utils/screen_size.hpp"

namespace pellumar {
namespace {

const KeptStatics kept{UserLanguageScript::LanguagePreference,
                       UserLanguageScript::texts,
                       UserLanguageScript::shownLanguage,
                       ScreenSizeManagers::XX,
                       ScreenSizeManagers::YY,
                       ScreenSizeManagers::GateSizeAcquired,
                       ScreenSizeManagers::SpaceForAds};

}  // namespace
}  // namespace pellumar
