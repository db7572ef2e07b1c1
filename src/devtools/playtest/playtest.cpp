/*
 * Builds the driver first, since the game is made on its root object.
 */
#include "devtools/playtest/playtest.hpp"

#include "devtools/tools/developer_tools.hpp"

namespace pellumar {

Playtest::Playtest(const PlaytestOptions& options)
    : Driver(options), game(Root()), toolFields(BuildDeveloperTools(game)) {}

}  // namespace pellumar
