// Getting a game under test past its start.
#pragma once

#include "devtools/playtest/playtest.hpp"
#include "localisation/text_key.hpp"

namespace pellumar {

// Waits out the splash and the save notice as a player would, on a first run or a later one: it accepts the
// consent form, and goes on without the cloud if it has to. False if the front page is never uncovered.
[[nodiscard]] bool ReachFrontPage(Playtest& playtest);

// From the front page, on the language panel, which then closes by itself. False if a button was missing.
[[nodiscard]] bool ChooseLanguage(Playtest& playtest, Language language);

// Call it before the start. No advert then interrupts the test or pays shards, and saves stay off the cloud.
void GoWithoutAdverts(Playtest& playtest);

}  // namespace pellumar
