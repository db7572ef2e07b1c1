/*
 * Puts the saving and advert parts of the scene together: local services are added first, then
 * handed to the save manager and the advert manager, and last come the screens that work with
 * them. The steps pass their results on through GameScene, where one fills a pointer and a later
 * one reads it, so the order of calls in BuildProgress matters. The save manager, the battle core
 * and the game data object must exist beforehand, since they are dereferenced here.
 */
#include "scene/progress/progress.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/hud/effects_switch.hpp"
#include "platform/services/local_adverts.hpp"
#include "platform/services/local_consent.hpp"
#include "platform/services/local_saved_games.hpp"
#include "progress/advert_manager.hpp"
#include "progress/frame_rate_display.hpp"
#include "progress/save_manager.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

void AddProviders(GameScene& game) {
  Object& services = game.root.AddChild("Services");
  game.localCloud = &services.Add<LocalSavedGames>();
  game.localAdverts = &services.Add<LocalAdverts>();
  game.localConsent = &services.Add<LocalConsent>();
}

void BindSaveManager(GameScene& game) {
  SavingUtilities& manager = *game.saveManager;
  manager.cloud = game.localCloud;
  manager._language_script = game.textStore;
  manager._changeLanguage = game.languagePanel;
  // The effects switch is looked up when this runs, not now, so it may be built later, but the
  // scene has to outlive the manager's use of it.
  manager.TurnOFF_VFX = [&game] { game.vfx->TurnOFF_VFX(); };
}

// Only shown while the manager uses the test units.
void AddTestMarkers(GameScene& game, BrolvexAds& manager) {
  const Lettering lettering = type::kCaption.Tinted(palette::kGreen);
  manager.testMode =
      &Hidden(AddLabel(game.adverts, "TEST MODE", lettering, At(anchor::kTopLeft, {24, -250}, {240, 44})));
  // The label's own object is the counter: it carries the FrameRateDisplay that is pointed back at
  // the label, and the lamp hangs under it, so one switch hides both.
  Label& rate = AddLabel(game.adverts, "", lettering, At(anchor::kTopLeft, {40, -300}, {160, 44}));
  manager.FPSCounter = &Hidden(rate);
  manager.FPSCounter->Add<FrameRateDisplay>().label = &rate;
  manager.AdLoadedStatus = &Hidden(
      AddPicture(*manager.FPSCounter, skin::kLamp, At(anchor::kRight, {44, 0}, {44, 44}), palette::kGreen));
}

// It starts just after the save manager, so that the banner's shard goes into a wallet that has been loaded,
// and the consent form is in the player's language.
void AddAdvertManager(GameScene& game) {
  auto& manager = game.gameData->Add<BrolvexAds>();
  manager.network = game.localAdverts;
  manager.consent = game.localConsent;
  manager._gamecore = game.gamecore;
  manager._saveUtils = game.saveManager;
  // If this is false when the manager starts, it takes the default identifiers, which are the test
  // units, and the test markers come up.
  manager._set_As_Commercial = true;
  manager.brolvexIDs = {.App_ID = "placeholder/pellumar",
                        .Banner_AD_ID = "placeholder/banner",
                        .Interstitial_AD_ID = {"placeholder/interstitial-a", "placeholder/interstitial-b"},
                        .Video_AD_ID = "placeholder/rewarded-video",
                        .ReInter_AD_ID = "placeholder/rewarded-interstitial"};
  manager.consentTestDevice = "placeholder/test-device";
  AddTestMarkers(game, manager);
  game.gamecore->_adsScript = &manager;
  game.advertManager = &manager;
}

}  // namespace

void BuildProgress(GameScene& game) {
  // The two calls below copy these pointers out of the scene, so the services have to be there
  // first.
  AddProviders(game);
  BindSaveManager(game);
  AddAdvertManager(game);

  BuildSaveNotice(game);
  BuildStorageNotice(game);
  BuildShardDialog(game);
  BuildBattleSaving(game);
  BuildRewardOffer(game);
  BuildPlaceholderAdverts(game);
  BuildConsentForm(game);
}

}  // namespace pellumar
