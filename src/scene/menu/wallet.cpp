// The corner of every page: the shards, and the offer of five more for watching an advert.
#include "frontend/menu/main_menu.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {

void BuildWallet(GameScene& game) {
  NewSelectionScript& menu = *game.mainMenu;
  Object& wallet = AddGroup(menu.Owner(), "Wallet", At(anchor::kTopRight, {-28, -24}, {470, 120}));
  menu._totalSpinAvailableText =
      &AddCounter(wallet, icon::kShard, At(anchor::kRight, {0, 0}, {250, 80})).label;

  const LabelledButton offer = AddButton(
      wallet, "LihatIklanUntukTambahSpin", "+5", look::kSecondary, At(anchor::kLeft, {0, 0}, {208, 120}),
      Clicking(game, [&menu] { menu.LihatIklanUntukTambahSpin(); }), icon::kVideo);
  offer.label.style.wrap = false;
  menu._tombolLihatIklan = &Hidden(offer.object);
}

}  // namespace pellumar
