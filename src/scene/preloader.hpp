// While the splash shows, builds each template once out of sight and throws it away. That loads its assets,
// so a missing or damaged one ends the start and not a battle, and no first spawn has to read a file.
#pragma once

namespace pellumar {

struct GameScene;

void BuildPreloader(GameScene& game);

}  // namespace pellumar
