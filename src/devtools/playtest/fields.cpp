#include "devtools/playtest/fields.hpp"

#include "devtools/playtest/playtest.hpp"

namespace pellumar {

FieldTable PlaytestFields(Playtest& /*playtest*/) {
  FieldTable fields;
  fields["Clock.timeScale"] = &Time().timeScale;
  return fields;
}

}  // namespace pellumar
