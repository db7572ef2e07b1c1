#include "devtools/playtest/fields.hpp"

#include "devtools/playtest/battle_fields.hpp"
#include "devtools/playtest/playtest.hpp"
#include "devtools/playtest/progress_fields.hpp"

namespace pellumar {

FieldTable PlaytestFields(Playtest& playtest) {
  FieldTable fields;
  fields["Clock.timeScale"] = &Time().timeScale;
  AddBattleFields(fields, playtest.game);
  AddProgressFields(fields, playtest.game);
  return fields;
}

}  // namespace pellumar
