/*
 * Builds the two dialogs that answer a touch on a padlock: one for what waits for an update, and
 * one that names the mission to win and offers the price in shards. Both are bound to pointers in
 * the locker. The second carries a LockNotice, whose lock has to be set before the dialog is
 * shown, since OnEnable fills the portrait and the advice from it.
 */
#include "scene/menu/lock_notices.hpp"

#include "frontend/menu/main_menu.hpp"
#include "frontend/missions/display_names.hpp"
#include "frontend/unlocks/page_lockers.hpp"
#include "localisation/text_views.hpp"
#include "progress/shard_dialog.hpp"
#include "scene/menu/furniture.hpp"

namespace pellumar {
namespace {

constexpr Caption kLocked{"LOCKED", "TERKUNCI", "TERKUNCI", "NAKA-LOCK", "BLOQUEADO", "GESPERRT"};
// The arguments are numbered because the languages order them differently: some name the level
// before the character.
constexpr Caption kAdvice{"Win {0}'s LVL {1} mission, or pay with shards.",
                          "Menangkan misi LVL {1} {0}, atau bayar dengan shard.",
                          "Menangi misi LVL {1} {0}, atau bayar dengan serpihan.",
                          "Ipanalo ang LVL {1} misyon ni {0}, o magbayad ng shard.",
                          "Vença a missão LVL {1} de {0} ou pague com fragmentos.",
                          "Gewinne mit {0} die Mission LVL {1} oder zahle mit Splittern."};

// The level of the mission that opens each form.
constexpr std::array kOpenedByLevel{1, 2, 4};

Wording LockText(TextFlag flag) { return Wording::Through<LocksTextChanger>(flag); }

// Binds the dialog to the caller's pointer. The close action keeps a reference to that pointer,
// since the dialog does not exist yet when the action is made; the pointer therefore has to
// outlive the dialog.
ModalDialog AddNoticeDialog(GameScene& game, Object*& notice, Vec2 size, const Spot& closeSpot) {
  const auto close = [&notice] { notice->Hide(); };
  const ModalDialog dialog = AddDialog(game.dialogs, "Lock notice", kLocked, size, close);
  notice = &dialog.object;
  AddButton(dialog.panel, "CloseLockNotice", TextKey::UIS0005, look::kSecondary, closeSpot,
            Clicking(game, close));
  return dialog;
}

}  // namespace

void LockNotice::OnEnable() {
  portrait->sprite = PortraitOf(lock);
  // Forms count from 1, hence the - 1: form 3 reads entry 2 and advises the LVL 4 mission. The
  // pattern depends on the language, so it is known at run time only.
  advice->text =
      fmt::format(fmt::runtime(kAdvice.Text()), DisplayName(lock.character), kOpenedByLevel[lock.form - 1]);
  price->text = std::to_string(BuyWithShardScript::_priceToOpen);
}

LockNotice& AddLockNotices(GameScene& game, VSPageLocker& locker) {
  const ModalDialog later = AddNoticeDialog(game, locker._lockedUntilUpdate, {1000, 460},
                                            At(anchor::kBottom, {0, 44}, kButtonSize));
  AddLabel(later.panel, LockText(LocksTextChanger::_wait_for_Update), type::kBody, Inset(60, 190, 60, 80));

  const ModalDialog dialog = AddNoticeDialog(game, locker._lockedWithProgress, {1160, 620},
                                             At(anchor::kBottom, {-240, 44}, kButtonSize));
  auto& notice = dialog.object.Add<LockNotice>();
  notice.portrait = &AddPortrait(dialog.panel, nullptr, At(anchor::kTopLeft, {60, -100}, {300, 300})).picture;
  AddLabel(dialog.panel, LockText(LocksTextChanger::_continue_playing),
           type::kHeading.Sized(52).Tinted(palette::kAmber).Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {400, -100}, {700, 140}));
  notice.advice = &AddLabel(dialog.panel, "", type::kBody.Aligned(anchor::kLeft),
                            At(anchor::kTopLeft, {400, -245}, {700, 150}));

  // The notice goes away before the shard dialog comes up. The callback handed to Offer checks the
  // locks again and redraws the wallet, so that the page and the balance both follow a purchase.
  const auto offer = [&game, &locker, &notice] {
    notice.Owner().Hide();
    game.shardDialog->Offer(notice.lock, [&game, &locker] {
      locker.CheckLocks();
      game.mainMenu->ShowWallet();
    });
  };
  notice.price = &AddButton(dialog.panel, "OfferShardUnlock", "", look::kPrimary,
                            At(anchor::kBottom, {240, 44}, kButtonSize), Clicking(game, offer), icon::kShard)
                      .label;
  return notice;
}

}  // namespace pellumar
