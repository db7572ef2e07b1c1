#include "devtools/playtest/playtest.hpp"

namespace pellumar {

Playtest::Playtest(const PlaytestOptions& options) : Driver(options), game(Root()) {}

}  // namespace pellumar
