/*
 * Gathers the variables that `get` and `set` reach into one table, starting from a copy of
 * `toolFields` that the battle and progress lists then fill up.
 */
#include "devtools/playtest/fields.hpp"

#include "devtools/playtest/battle_fields.hpp"
#include "devtools/playtest/playtest.hpp"
#include "devtools/playtest/progress_fields.hpp"
#include "frontend/shell/page_suspend.hpp"

namespace pellumar {

FieldTable PlaytestFields(Playtest& playtest) {
  FieldTable fields = playtest.toolFields;
  fields["Clock.timeScale"] = &Time().timeScale;
  fields["PageSuspend._trySuspend"] = &playtest.game.pageSuspend->_trySuspend;
  AddBattleFields(fields, playtest.game);
  AddProgressFields(fields, playtest.game);
  return fields;
}

}  // namespace pellumar
