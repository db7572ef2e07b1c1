#include "devtools/playtest/fields.hpp"

#include "devtools/playtest/playtest.hpp"
#include "devtools/playtest/progress_fields.hpp"

namespace pellumar {

FieldTable PlaytestFields(Playtest& playtest) {
  FieldTable fields;
  fields["Clock.timeScale"] = &Time().timeScale;
  AddProgressFields(fields, playtest.game);
  return fields;
}

}  // namespace pellumar
