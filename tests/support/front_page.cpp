/*
 * Drives the game's own buttons to get a test through the start, into another language or clear of
 * adverts, polling the screen since the notices come and go in their own time.
 */
#include "support/front_page.hpp"

#include "platform/services/local_adverts.hpp"
#include "progress/save_manager.hpp"

namespace pellumar {

bool ReachFrontPage(Playtest& playtest) {
  constexpr float kGlance = 0.1f;
  for (float waited = 0; waited < 30; waited += kGlance) {
    playtest.Wait(kGlance);
    // A press may uncover another notice, so look again after a pause before judging the page
    // clear.
    if (playtest.Press("AcceptConsent", 0) || playtest.Press("ContinueWithoutSave", 0)) continue;
    if (!playtest.game.saveManager->_cloudsavenotif) return true;
  }
  return false;
}

bool ChooseLanguage(Playtest& playtest, Language language) {
  if (!playtest.Press("OpenLanguagePanel", 10) ||
      !playtest.Press(fmt::format("Changeto:{}", CodeOf(language)))) {
    return false;
  }
  return playtest.WaitUntil([] { return !FindButton("CloseLanguagePanel"); }, 2);
}

void GoWithoutAdverts(Playtest& playtest) { playtest.game.localAdverts->faults.Set("silent"); }

}  // namespace pellumar
