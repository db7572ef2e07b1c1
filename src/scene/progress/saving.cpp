/*
 * Builds what the player sees while progress is loaded or stored: the start-up notice, the storage
 * notice, and the saving label and retry page that the battle and the shard dialog share. The
 * builders here lay out the widgets, hide those that wait for an event, and hand pointers to the
 * scripts that show them or write their texts. The notice and the save manager hold pointers to
 * one another, so the manager has to exist before the notice is built. Callbacks go to the scripts
 * by reference, so those must live as long as the buttons.
 */
#include "scene/progress/saving.hpp"

#include "fight/battle/state_machine.hpp"
#include "localisation/text_views.hpp"
#include "progress/save_manager.hpp"
#include "progress/save_notices.hpp"
#include "progress/storage_notice.hpp"
#include "scene/progress/choices.hpp"
#include "scene/progress/progress.hpp"

namespace pellumar {
namespace {

using Cloud = CloudSavingTxtChanger;

// The texts stand in a fixed order: English, Indonesian, Malay, Filipino, Portuguese, German.
// Nothing here names the languages, so a text put in the wrong place would be shown in the wrong
// language.
constexpr Caption kCloudSave{"CLOUD SAVE", "SIMPANAN CLOUD", "SIMPANAN AWAN",
                             "CLOUD SAVE", "JOGO NA NUVEM",  "CLOUD-SPIELSTAND"};

// Where the device refuses to store, which no connection can mend.
constexpr Caption kNotKeptHere{"Your progress can't be kept on this device.",
                               "Progresmu tidak bisa disimpan di perangkat ini.",
                               "Kemajuan anda tidak dapat disimpan pada peranti ini.",
                               "Hindi mase-save ang progreso mo sa device na ito.",
                               "Seu progresso não pode ser salvo neste dispositivo.",
                               "Dieses Gerät kann deinen Fortschritt nicht speichern."};
// For a single commit that failed, on the retry page; the caption above is for the storage notice.
constexpr Caption kNotSavedHere{"Your progress could not be saved on this device",
                                "Progresmu gagal disimpan di perangkat ini",
                                "Kemajuan anda gagal disimpan pada peranti ini",
                                "Hindi na-save ang progreso mo sa device na ito",
                                "Não foi possível salvar seu progresso neste dispositivo",
                                "Dein Fortschritt konnte auf diesem Gerät nicht gespeichert werden"};

Wording Words(TextFlag flag) { return Wording::Through<Cloud>(flag); }

// Shared by the long wait and the retry page, both of which have a button that goes on without
// saving.
void AddSkipWarning(Object& panel) {
  AddLabel(panel, Words(Cloud::_reminder), type::kCaption.Tinted(palette::kAmber), SmallPrintSpot());
}

void AddCloud(Object& parent, const Spot& spot, const Skin& badge = icon::kNone,
              Colour colour = palette::kCyan) {
  Object& cloud = AddGroup(parent, "Cloud", spot);
  // The negative inset lets the glow reach 50 units beyond the cloud on each side.
  AddLight(cloud, skin::kGlow, Inset(-50), Faded(colour, 0.45f));
  AddPicture(cloud, icon::kCloud, kWhole, palette::kIce);
  // A badge with an empty name leaves the cloud bare. Otherwise it covers the lower right part and
  // hangs a little over the edge: on a cloud of 112 units it runs from 56 to about 125 across, and
  // from about -4 to 65 upwards.
  if (!badge.name.empty()) AddPicture(cloud, badge, Between({0.5f, -0.04f}, {1.12f, 0.58f}), colour);
}

// A small panel for the two seconds that an ordinary start takes.
Object& AddToast(Object& parent, TextFlag text, const Lettering& lettering, const Skin& badge,
                 Colour colour) {
  Object& panel = AddPanel(parent, At(anchor::kBottom, {0, 104}, {780, 176}));
  AddCloud(panel, At(anchor::kLeft, {56, 4}, {112, 112}), badge, colour);
  // The cloud ends at 56 + 112 = 168, so a text that starts at 200 keeps 32 units clear of it.
  AddLabel(panel, Words(text), lettering, Inset(200, 24, 44, 24));
  return panel;
}

// The dialog goes under the waiting group, beside the toast of the short wait, so hiding that
// group takes both away. The callbacks capture a reference parameter, which binds them to the
// script itself, so they stay good after this function returns.
void AddLongWait(GameScene& game, CloudSaveNotificationScript& notice) {
  const ModalDialog dialog = AddDialog(*notice.whileWaiting, "Long wait", kCloudSave, {1280, 780});
  dialog.object.Get<BackKeyCatcher>().Disable();  // the key still offers to quit
  notice.DarkerScreenContainer = &dialog.object;

  Object& panel = dialog.panel;
  const Lettering body = type::kBody.Aligned(anchor::kLeft);
  AddCloud(panel, At(anchor::kTopLeft, {90, -116}, {150, 150}));
  AddLabel(panel, Words(Cloud::_use_cloudsave), body.Sized(48).Tinted(kWhite),
           At(anchor::kTopLeft, {290, -96}, {920, 80}));
  AddLabel(panel, Words(Cloud::_connected), body.Sized(36).Tinted(palette::kMuted),
           At(anchor::kTopLeft, {290, -176}, {920, 96}));

  // The well becomes the parent of the two lines. In its height of 180 the countdown ends at 28 +
  // 64 = 92 from the top and the status starts at 180 - 28 - 52 = 100, which leaves 8 units
  // between them.
  Object& well = AddPicture(panel, skin::kWell, Across(anchor::kTop, -300, 180, 60)).Owner();
  notice._countdown_text =
      &AddLabel(well, "", body.Tinted(palette::kCyan).OnOneLine(), Across(anchor::kTop, -28, 64, 40));
  // This line belongs to the save manager, while the countdown above it belongs to the notice.
  game.saveManager->_status =
      &AddLabel(well, "", type::kCaption.Aligned(anchor::kLeft), Across(anchor::kBottom, 28, 52, 40));

  AddSkipWarning(panel);
  notice._showRetryButton = &AddChoices(
      game, AddGroup(panel, "Choices", ChoicesSpot()),
      {"ContinueWithoutSave", Words(Cloud::_continueNoSave), [&notice] { notice.ContinueWithoutSave(); }},
      {"ReTrySignIn", Words(Cloud::_retry), [&notice] { notice.ReTrySignIn(); }, icon::kRetry});
}

}  // namespace

// It catches touches even before it is enabled: until then the record is empty, and a page button would
// store it over the player's progress.
void BuildSaveNotice(GameScene& game) {
  Object& overlay = AddGroup(game.menuCanvas.Owner(), "Save notice");
  auto& notice = overlay.AddDisabled<CloudSaveNotificationScript>();
  notice._saver = game.saveManager;
  notice._color = Faded(palette::kDimmer, 0.45f);
  // Made before the groups below, so that they lie over it; made later, it would take the touches
  // meant for the buttons of the long wait.
  notice.BackImage = &AddSolid(overlay, Colour(0));
  notice.BackImage->catchesTouches = true;

  notice.whileWaiting = &AddHiddenGroup(overlay, "Waiting");
  notice.shortWait = &AddToast(*notice.whileWaiting, Cloud::_use_cloudsave, type::kBody.Sized(40),
                               icon::kNone, palette::kCyan);
  AddLongWait(game, notice);
  notice._success_showing_text =
      &Hidden(AddToast(overlay, Cloud::_success, type::kHeading.Sized(44), icon::kTick, palette::kGreen));
  notice.failureText =
      &Hidden(AddToast(overlay, Cloud::_unable, type::kBody.Sized(36), icon::kClose, palette::kRed));

  // Handed out last, when the notice has its widgets.
  game.saveManager->_cloudsavenotif = &notice;
  game.saveNotice = &notice;
}

// At the top, over the logo and the pages' titles, between the wallet and the advert button of the front page
// even on a square screen.
void BuildStorageNotice(GameScene& game) {
  Object& overlay = AddGroup(game.menuCanvas.Owner(), "Storage notice");
  auto& notice = overlay.Add<StorageNotice>();
  // The panel alone is hidden. The overlay that carries the script stays shown, so the script can
  // bring the panel up itself.
  notice._notice = &Hidden(AddPanel(overlay, At(anchor::kTop, {0, -14}, {680, 150})));
  AddCloud(*notice._notice, At(anchor::kLeft, {48, 0}, {96, 96}), icon::kClose, palette::kRed);
  AddLabel(*notice._notice, kNotKeptHere, type::kBody.Sized(36).Aligned(anchor::kLeft).Tinted(kWhite),
           Inset(168, 22, 40, 22));
  game.storageNotice = &notice;
}

// Both already have this parent; moving them under it again puts them last among its children, and
// so on top of the pages added since. The storage notice moves second and ends up above the save
// notice. Keeping the local placement leaves them where they were laid out. Both must have been
// built by now.
void RaiseSaveNotice(GameScene& game) {
  game.saveNotice->Owner().MoveUnder(game.menuCanvas.Owner(), Keep::LocalPlacement);
  game.storageNotice->Owner().MoveUnder(game.menuCanvas.Owner(), Keep::LocalPlacement);
}

Object& AddSavingLabel(Object& parent, Vec2 point, Vec2 offset) {
  Object& chip = Hidden(AddPicture(parent, skin::kChip, At(point, offset, {600, 88})));
  AddPicture(chip, icon::kCloud, At(anchor::kLeft, {36, 2}, {68, 68}), palette::kCyan);
  // The label starts empty and the script on the chip is given it to fill. The chip is what
  // callers show and hide, and the cloud and the text go with it.
  chip.Add<SavingDataTextCoroutines>()._countdown_text =
      &AddLabel(chip, "", type::kName.Aligned(anchor::kLeft), Inset(124, 4, 30, 4));
  return chip;
}

// The `giveUp` action serves twice, for dismissing the dialog and for the skip button, so it is
// copied each time. The retry action and its name are used once and can be moved.
Object& AddRetrySavePage(GameScene& game, Object& parent, std::string retryName, PressAction retry,
                         PressAction giveUp) {
  const ModalDialog dialog = AddDialog(parent, "Retry save", kCloudSave, {1280, 700}, giveUp);
  Object& panel = dialog.panel;
  AddCloud(panel, At(anchor::kTop, {0, -84}, {150, 150}), icon::kClose, palette::kRed);
  // Starts empty, because what to say depends on the failure; the view on this label gets the
  // manager to ask and the wording for a device that did not store.
  AddLabel(panel, "", type::kBody.Sized(48).Tinted(kWhite), Across(anchor::kTop, -256, 140, 60))
      .Owner()
      .Add<SaveFailureView>(*game.saveManager, kNotSavedHere);
  AddSkipWarning(panel);
  AddChoices(game, AddGroup(panel, "Choices", ChoicesSpot()), {"CancelSave", Words(Cloud::_skipSave), giveUp},
             {std::move(retryName), Words(Cloud::_retry), std::move(retry), icon::kRetry});
  return dialog.object;
}

// Retrying calls the same SavingGame again, and giving up calls CancelSave, whether by the button
// or by dismissing the page. Both the label and the page go among the dialogs rather than into the
// battle's own panels.
void BuildBattleSaving(GameScene& game) {
  GAMECORESCRIPT& battle = *game.gamecore;
  battle._saveGameText = &AddSavingLabel(game.dialogs, anchor::kBottom, {0, 150});
  battle._retrySavePage = &AddRetrySavePage(
      game, game.dialogs, "SavingGame", [&battle] { battle.SavingGame(); },
      [&battle] { battle.CancelSave(); });
}

}  // namespace pellumar
