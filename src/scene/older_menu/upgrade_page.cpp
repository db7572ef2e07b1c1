// The upgrade page behind the front page's last button. There are no upgrades, so it shows the wallet and
// says so.
#include "fight/battle/state_machine.hpp"
#include "localisation/number_formats.hpp"
#include "localisation/text_views.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

constexpr Caption kNoUpgrades{"There are no upgrades to buy.",  "Tidak ada peningkatan untuk dibeli.",
                              "Tiada naik taraf untuk dibeli.", "Walang mabibiling upgrade.",
                              "Não há melhorias para comprar.", "Es gibt keine Verbesserungen zu kaufen."};
// The Malay text is two literals that the compiler joins. A comma between them would make a
// seventh text and push the ones after it out of place.
constexpr Caption kShardUses{
    "Win battles to earn shards. Spend them in the main menu on card spins and new fighters.",
    "Menangkan pertarungan untuk mendapat shard. Pakai di menu utama untuk putaran kartu dan petarung baru.",
    "Menangi pertarungan untuk mendapat serpihan. Gunakannya di menu utama untuk putaran kad dan pejuang "
    "baharu.",
    "Manalo sa laban para magka-shard. Gamitin sa main menu para sa card spin at mga bagong mandirigma.",
    "Vença batalhas para ganhar fragmentos. Use-os no menu principal em giros de cartas e novos lutadores.",
    "Siege bringen dir Splitter. Im Hauptmenü bekommst du dafür Kartenrunden und neue Figuren."};

}  // namespace

// The page gets the usual title, stand plate and back button, then one panel that is laid out from
// the top down: heading, wallet, and the two notes.
void BuildUpgradePage(const OlderMenuScene& scene) {
  SelectionScript& menu = scene.menu;
  Object& page = *(menu.UpgradePage = &AddHiddenGroup(scene.pages, "Upgrade page"));
  AddColumnTitle(page, VyxTextChanger::Upgrade);
  AddStandPlate(scene.game, page, *scene.roster.FrontPage);
  menu.UpgradeBackButton = &AddCornerBackButton(page, "UpgradeBackToFront",
                                                Clicking(scene.game, [&menu] { menu.UpgradeBackToFront(); }));

  Object& panel = AddPanel(AddColumn(page), kWhole);
  AddLabel(panel, kYourShards, type::kHeading, Across(anchor::kTop, -44, 80, 50));
  // The wallet covers 136 to 346 from the panel's top, which leaves 34 before the next line of
  // text at 380.
  Object& wallet = AddPicture(panel, skin::kWell, Across(anchor::kTop, -136, 210, 110)).Owner();
  AddLight(wallet, skin::kGlow, Around(anchor::kLeft, {130, 0}, {280, 280}), Faded(palette::kCyan, 0.5f));
  AddPicture(wallet, icon::kShard, Around(anchor::kLeft, {130, 0}, {150, 150}));
  // The left inset of 220 keeps the number clear of the shard, which is 150 wide around 130 and so
  // ends at 205. The "0" is replaced as soon as the page is shown.
  Label& shards =
      AddLabel(wallet, "0", type::kNumber.Sized(110).Tinted(palette::kAmber), Inset(220, 10, 40, 10));
  // The balance is read again on every update, so it can't go stale while the page is open. The
  // lambda copies the pointer to the game core, which must therefore be set before this page is
  // built.
  wallet.Add<Refresher>(
      [&shards, gamecore = scene.game.gamecore] { shards.text = FormatGrouped(gamecore->_jumlahSpin); });

  AddLabel(panel, kNoUpgrades, type::kName.Sized(46), Across(anchor::kTop, -380, 80, 50));
  // The upper inset of 470 starts this text 10 below the line above, which ends at 380 + 80 = 460.
  AddLabel(panel, kShardUses, type::kBody.Sized(40), Inset(70, 60, 70, 470));
  // With nothing to confirm, the page hides it as it opens.
  menu.ConfirmationButtonUpgrade = &AddBriefingConfirmButton(panel, "ConfirmUpgrade", {});
}

}  // namespace pellumar
