// Saving and adverts: their managers, their providers and their screens.
#pragma once

#include "scene/game_scene.hpp"

namespace pellumar {

// After the battle, and before the menus.
void BuildProgress(GameScene& game);
// After the menus, so that the start-up notice and the storage notice lie over their pages.
void RaiseSaveNotice(GameScene& game);

// Its parts.
void BuildSaveNotice(GameScene& game);
void BuildStorageNotice(GameScene& game);
void BuildShardDialog(GameScene& game);
void BuildBattleSaving(GameScene& game);
void BuildRewardOffer(GameScene& game);
void BuildPlaceholderAdverts(GameScene& game);
void BuildConsentForm(GameScene& game);

}  // namespace pellumar
