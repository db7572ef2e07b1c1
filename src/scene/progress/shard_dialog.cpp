/*
 * Builds the dialog in which shards are paid to unlock something, all of it run by one
 * BuyWithShardScript. Question, success and refusal are three pages in the same spot, of which the
 * question alone is shown at first, while the portrait, padlock and wallet stand beside them and
 * stay in view. Saving has its own label and a retry page. The record, the battle core and the
 * save manager are copied out of the scene, so they have to be set before this is built.
 */
#include "progress/shard_dialog.hpp"

#include "fight/battle/state_machine.hpp"
#include "localisation/text_views.hpp"
#include "progress/save_manager.hpp"
#include "scene/progress/choices.hpp"
#include "scene/progress/progress.hpp"
#include "scene/progress/saving.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"UNLOCK", "BUKA KUNCI", "BUKA KUNCI", "I-UNLOCK", "DESBLOQUEAR", "FREISCHALTEN"};
constexpr Caption kEarnMore{"Win fights to earn more shards",
                            "Menangkan pertarungan untuk mendapat shard",
                            "Menangi pertarungan untuk mendapat serpihan",
                            "Manalo sa laban para makakuha ng shard",
                            "Vença lutas para ganhar mais fragmentos",
                            "Gewinne Kämpfe für mehr Splitter"};

Wording Words(TextFlag flag) { return Wording::Through<LocksTextChanger>(flag); }

void AddSubject(Object& panel, BuyWithShardScript& script) {
  // The portrait is made with no picture, and the script keeps a pointer to set one.
  const FramedPortrait portrait = AddPortrait(panel, nullptr, At(anchor::kTopLeft, {64, -100}, {380, 380}));
  script.portrait = &portrait.picture;
  // The padlock that the script holds is the well, with the lock drawn as its child, so the two
  // are switched together.
  script.padlock =
      &AddPicture(portrait.object, skin::kWell, At(anchor::kBottomRight, {14, -14}, {116, 116})).Owner();
  AddPicture(*script.padlock, icon::kLock, Centred({84, 84}), palette::kAmber);
  script.walletText = &AddCounter(panel, icon::kShard, At(anchor::kBottomLeft, {84, 66}, {340, 80})).label;
}

void AddQuestion(GameScene& game, Object& page, BuyWithShardScript& script) {
  AddLabel(page, Words(LocksTextChanger::_open_with), type::kHeading, Across(anchor::kTop, -20, 110));
  AddLight(page, skin::kGlow, Centred({620, 300}, {0, 30}), Faded(palette::kCyan, 0.25f));
  AddPicture(page, icon::kShard, Centred({150, 150}, {-160, 30}));
  // Empty until the script writes the price. The shard spans -235 to -85 and this box -90 to 250,
  // so together they sit near the middle of the page.
  script._nominal = &AddLabel(page, "", type::kCallout.Sized(140).OnOneLine(), Centred({340, 170}, {80, 30}));

  // The buttons have a folder of their own so that the script can switch them apart from the
  // question. The saving label uses the same strip, 8 to 96 units up where the folder takes 0 to
  // 136, so the two would overlap if shown together.
  script._buttonsFolder = &AddGroup(page, "Choices", Across(anchor::kBottom, 0, 136));
  AddChoices(game, *script._buttonsFolder, {"CancelBuy", TextKey::UIS0002, [&script] { script.CancelBuy(); }},
             {"BuyConfirm", TextKey::UIS0001, [&script] { script.BuyConfirm(); }});
}

// Like the refusal, this page holds nothing that the script fills in, so it need only be shown.
void AddSuccess(Object& page) {
  AddLight(page, skin::kRays, Centred({460, 460}, {0, 90}), Faded(palette::kGreen, 0.4f));
  AddPicture(page, icon::kTick, Centred({170, 170}, {0, 120}), palette::kGreen);
  AddLabel(page, Words(LocksTextChanger::_unlocked), type::kTitle.OnOneLine(),
           Across(anchor::kCentre, -40, 110));
}

void AddRefusal(Object& page) {
  AddLabel(page, Words(LocksTextChanger::_not_enough), type::kHeading.Tinted(palette::kRed),
           Across(anchor::kCentre, 90, 170));
  AddLabel(page, kEarnMore, type::kBody, Across(anchor::kCentre, -70, 120));
}

}  // namespace

void BuildShardDialog(GameScene& game) {
  // The dialog needs its closing action before the script exists, so the action looks the script
  // up in the scene when it is pressed. That works because the last line of this function sets the
  // pointer.
  const auto close = [&game] { game.shardDialog->CancelBuy(); };
  const ModalDialog dialog = AddDialog(game.dialogs, "Shard dialog", kTitle, {1280, 660}, close);
  auto& script = dialog.object.Add<BuyWithShardScript>();
  script._tovrane_save_game = game.saveRecord;
  script._gamecore = game.gamecore;
  script._saveUtil = game.saveManager;
  script.paidSound = &AddSound(dialog.object, "effects/unlock");
  script.refusedSound = &AddSound(dialog.object, "effects/wrong");

  AddSubject(dialog.panel, script);
  // The portrait ends at 64 + 380 = 444, so the pages begin 56 units to the right of it.
  Object& pages = AddGroup(dialog.panel, "Pages", Inset(500, 54, 60, 90));
  script._firstPage = &AddGroup(pages, "Question");
  script._sucessPage = &AddHiddenGroup(pages, "Paid");
  script._failedPage = &AddHiddenGroup(pages, "Refused");
  AddQuestion(game, *script._firstPage, script);
  AddSuccess(*script._sucessPage);
  AddRefusal(*script._failedPage);
  script._isSaving = &AddSavingLabel(pages, anchor::kBottom, {0, 8});
  // The way out of a save that never answers, on a phone without a back key.
  AddIconButton(*script._isSaving, "CancelBuy", icon::kClose,
                Around(anchor::kCentre, {370, 540}, kIconButtonSize), close, look::kDanger);
  // Its parent is the whole dialog, not the pages, so it lies over the portrait and wallet too,
  // and goes when the dialog is hidden.
  script._retrySavePage = &AddRetrySavePage(
      game, dialog.object, "SaveRetry", [&script] { script.SaveRetry(); },
      [&script] { script.CancelSave(); });

  game.saveManager->_buyScript = &script;
  game.shardDialog = &script;
}

}  // namespace pellumar
