/*
 * Puts the menus together and ties them to the battle, by filling the pointers and callbacks
 * through which the loader, the main menu, the spawner, the advert manager and the gate reach each
 * other. GameScene carries the results from one step to the next: a builder leaves a pointer there
 * and later ones read it, so the order in BuildMenus is part of how this works.
 */
#include "scene/menu/menus.hpp"

#include "fight/battle/act.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/gate.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "frontend/unlocks/lock_opener.hpp"
#include "localisation/ui_utils/shake.hpp"
#include "progress/advert_manager.hpp"
#include "progress/save_notices.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

void AddLoader(GameScene& game) {
  Object& shell = game.root.AddChild("Menu shell");
  SoftLoaderScript& loader = *(game.softLoader = &shell.Add<SoftLoaderScript>());
  loader._actionCamMoldkin = game.actionCamRig;
  loader._stageCamArmatureMoldkin = game.stageCamArmature;
  loader._beatEm_Folder_Moldkin = game.beatEmFolder;
  loader._fight_3dSpace = game.arena;
  loader._stageCanvas = &game.miniGames;
  loader._GameCore_GameObject = &game.core;
  loader._energyParticles = game.energyParticles;
  loader._explosionParticles = game.explosionParticles;
  loader._buildingRubbleParticles = game.buildingRubbleParticles;
  loader._gateAnimator = game.menuGate->_gateAnimation;
  loader._camManager = game.cameras;
  loader._openLockScript = &shell.AddDisabled<LockOpenerScript>();
  // The battle's side calls into the menus through these two callbacks. They hold the loader by
  // reference, so the shell has to live as long as they can be called.
  game.spawner->SetOfDisablingTheSelectionPage = [&loader] { loader.SetOfDisablingTheSelectionPage(); };
  game.gamecore->OpenStageLock = [&loader] { loader._openLockScript->OpenStageLock(); };

  game.pageSuspend = &shell.Add<PageSuspend>();
  game.pageSuspend->_adsScript = game.advertManager;
}

void AddController(GameScene& game) {
  Object& pages = AddGroup(game.menuCanvas.Owner(), "Main menu");
  NewSelectionScript& menu = *(game.mainMenu = &pages.Add<NewSelectionScript>());
  BindMenuController(game, menu);
  menu._adsScript = game.advertManager;
  menu._newPool = game.spawner;
  game.advertManager->HidupkanTombolIklan = [&menu] { menu.HidupkanTombolIklan(); };
  game.advertManager->BackFromRewardAds = [&menu] { menu.BackFromRewardAds(); };
  game.menuGate->_selectionPageShake = &pages.AddDisabled<UIShakeScript>();
}

}  // namespace

// Copies the pointers as they stand at the time of the call, so whatever is set in GameScene later
// does not reach the menu. The act is dereferenced and must exist already.
void BindMenuController(GameScene& game, MenuController& menu) {
  menu.SavingUtils_Object = game.gameData;
  menu._cloudNotif = game.saveNotice;
  menu._actFolder = &game.act->Owner();
  menu._pageSuspender = game.pageSuspend;
  menu._gateControl = game.menuGate;
  menu._softLoader = game.softLoader;
}

// AddLoader makes the soft loader and the page suspender that AddController passes on. The stage
// needs both steps: the loader for its templates, and the menu as parent of the name tags.
void BuildMenus(GameScene& game) {
  BuildSplash(game);
  BuildBackKeyPanels(game);
  AddLoader(game);
  AddController(game);
  BuildMenuStage(game);
  BuildFrontPage(game);
  BuildWallet(game);
  BuildVersusPage(game);
  BuildCollectionPage(game);
  BuildMissionPage(game);
  BuildCardSpin(game);
  BuildMenuNotices(game);
}

}  // namespace pellumar
