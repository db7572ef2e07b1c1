// Linked into the browser test's copy of the game, so that the test can read the screen. It changes nothing.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "devtools/playtest/screen_reader.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/registry.hpp"
#include "progress/save_record.hpp"

namespace pellumar {

extern "C" EMSCRIPTEN_KEEPALIVE void Look() {
  nlohmann::json seen{{"texts", nlohmann::json::array()},
                      {"buttons", nlohmann::json::object()},
                      {"shards", StaticScript::_tovrane_save ? StaticScript::_tovrane_save->CurrentSpin : 0},
                      {"frame", Time().frame},
                      {"damage", THEPLAYERSTATS::enemyHealth - THEPLAYERSTATS::enemyCurrentHealth}};
  const Screenful screen = ReadScreen();
  for (const SeenText& text : screen.texts) seen["texts"].push_back(text.text);
  for (const SeenButton& button : screen.buttons)
    seen["buttons"][button.name] = {button.spot.x, button.spot.y};
  EM_ASM({ Module.seen = JSON.parse(UTF8ToString($0)); }, seen.dump().c_str());
}

}  // namespace pellumar
