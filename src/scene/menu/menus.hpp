// The splash, the main menu and what it shares with the older one, and the battle's pause panel.
#pragma once

#include "scene/game_scene.hpp"

namespace pellumar {

class MenuController;

// Once the battle, the mini-games and the save manager are there.
void BuildMenus(GameScene& game);

// For both menus.
void BindMenuController(GameScene& game, MenuController& menu);
// The menus' sky is the current one from each showing of the object until a stage is chosen.
void AddMenuSky(Object& object);

// Its parts, in the order in which they are built.
void BuildSplash(GameScene& game);
void BuildBackKeyPanels(GameScene& game);
void BuildMenuStage(GameScene& game);
void BuildFrontPage(GameScene& game);
void BuildWallet(GameScene& game);
void BuildVersusPage(GameScene& game);
void BuildCollectionPage(GameScene& game);
void BuildMissionPage(GameScene& game);
void BuildCardSpin(GameScene& game);
void BuildMenuNotices(GameScene& game);

}  // namespace pellumar
