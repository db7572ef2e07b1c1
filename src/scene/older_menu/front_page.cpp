// The older menu's front page, and the upgrade page behind its last button.
#include "fight/battle/state_machine.hpp"
#include "legacy_menu/menu_switch.hpp"
#include "localisation/number_formats.hpp"
#include "localisation/text_views.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

constexpr Caption kVersus{"FREE BATTLE",      "TARUNG BEBAS",  "TARUNG BEBAS",
                          "MALAYANG LABANAN", "BATALHA LIVRE", "FREIER KAMPF"};
constexpr Caption kStoryOffer{"Fuse Corvan with his partners",    "Gabungkan Corvan dengan rekannya",
                              "Gabungkan Corvan dengan rakannya", "Isanib si Corvan sa mga kakampi",
                              "Funda Corvan com seus parceiros",  "Fusioniere Corvan mit Partnern"};
constexpr Caption kHeroesOffer{"6 heroes, 18 missions", "6 pahlawan, 18 misi",  "6 wira, 18 misi",
                               "6 bayani, 18 misyon",   "6 heróis, 18 missões", "6 Helden, 18 Missionen"};
constexpr Caption kVersusOffer{"Any fighter, any form",       "Semua petarung, semua wujud",
                               "Semua pejuang, semua bentuk", "Kahit sino, kahit anong anyo",
                               "Qualquer lutador e forma",    "Jede Figur, jede Form"};
constexpr Caption kUpgradeOffer{"Your shards",      "Shard milikmu",   "Serpihan anda",
                                "Ang iyong shards", "Seus fragmentos", "Deine Splitter"};
constexpr Caption kNoUpgrades{"There are no upgrades to buy.",  "Tidak ada peningkatan untuk dibeli.",
                              "Tiada naik taraf untuk dibeli.", "Walang mabibiling upgrade.",
                              "Não há melhorias para comprar.", "Es gibt keine Verbesserungen zu kaufen."};
constexpr Caption kShardUses{
    "Win battles to earn shards. Spend them in the main menu on card spins and new fighters.",
    "Menangkan pertarungan untuk mendapat shard. Pakai di menu utama untuk putaran kartu dan petarung baru.",
    "Menangi pertarungan untuk mendapat serpihan. Gunakannya di menu utama untuk putaran kad dan pejuang "
    "baharu.",
    "Manalo sa laban para magka-shard. Gamitin sa main menu para sa card spin at mga bagong mandirigma.",
    "Vença batalhas para ganhar fragmentos. Use-os no menu principal em giros de cartas e novos lutadores.",
    "Siege bringen dir Splitter. Im Hauptmenü bekommst du dafür Kartenrunden und neue Figuren."};

// A large button with a line on what lies behind it. Returns the label of its heading.
Label& AddOffer(Object& column, int row, std::string name, const Wording& heading, const Caption& offer,
                const Skin& icon, PressAction action) {
  const ButtonLook& look = row == 0 ? look::kPrimary : look::kSecondary;
  const Spot spot = GridCell(At(anchor::kTop, {0, -6}, {kColumnWidth - 40, 172}), row, 1, {0, 14});
  Object& button = AddButton(column, std::move(name), "", look, spot, std::move(action)).object;
  AddPicture(button, icon, At(anchor::kLeft, {40, 6}, {104, 104}));
  Label& title =
      AddLabel(button, heading, type::kButton.Sized(62).Aligned(anchor::kLeft), Inset(174, 78, 30, 16));
  Label& line = AddLabel(button, offer, type::kName.Sized(38).Aligned(anchor::kLeft), Inset(174, 30, 30, 92));
  title.outlineColour = line.outlineColour = look.outline;
  return title;
}

Wording MainCaption(TextFlag flag) { return Wording::Through<VyxTextChanger>(flag); }

}  // namespace

void BuildOlderFrontPage(const OlderMenuScene& scene) {
  SelectionScript& menu = scene.menu;
  Object& page = *(menu.FrontPage = &AddGroup(scene.pages, "Front page"));
  AddColumnTitle(page, kOlderMenuName);
  AddStandPlate(scene.game, page, *scene.roster.FrontPage);
  AddCornerBackButton(page, "OpenCurrentMenu",
                      Clicking(scene.game, [&game = scene.game] { game.menuSwitch->OpenCurrentMenu(); }));
  AddIconButton(page, "OpenLanguageTab", icon::kGlobe, SecondCornerSpot(),
                Clicking(scene.game, [&menu] { menu.OpenLanguageTab(); }));

  Object& column = AddColumn(page);
  const Label& story = AddOffer(column, 0, "GotoStoryMode", MainCaption(VyxTextChanger::StoryMode),
                                kStoryOffer, icon::kBook, [&menu] { menu.GotoStoryMode(); });
  const Label& heroes =
      AddOffer(column, 1, "GotoCollectionCardScreen", MainCaption(VyxTextChanger::CollectionCard),
               kHeroesOffer, icon::kCollection, [&menu] { menu.GotoCollectionCardScreen(); });
  AddOffer(column, 2, "GotoVersusMode", kVersus, kVersusOffer, icon::kSwords,
           [&menu] { menu.GotoVersusMode(); });
  const Label& upgrade =
      AddOffer(column, 3, "GotoUpgradePage", MainCaption(VyxTextChanger::Upgrade), kUpgradeOffer,
               icon::kUpgrade, Clicking(scene.game, [&menu] { menu.GotoUpgradePage(); }));
  for (const Label* caption : {&story, &heroes, &upgrade}) {
    menu.ChangeNow.push_back(&caption->Owner().Get<VyxTextChanger>());
  }

  // The menu hides this one at every start; the wallet is on the upgrade page.
  menu._shardAvailable = &AddLabel(page, "", type::kNumber, At(anchor::kBottomLeft, {40, 40}, {280, 80}));
}

void BuildUpgradePage(const OlderMenuScene& scene) {
  SelectionScript& menu = scene.menu;
  Object& page = *(menu.UpgradePage = &AddHiddenGroup(scene.pages, "Upgrade page"));
  AddColumnTitle(page, VyxTextChanger::Upgrade);
  AddStandPlate(scene.game, page, *scene.roster.FrontPage);
  menu.UpgradeBackButton = &AddCornerBackButton(page, "UpgradeBackToFront",
                                                Clicking(scene.game, [&menu] { menu.UpgradeBackToFront(); }));

  Object& panel = AddPanel(AddColumn(page), kWhole);
  AddLabel(panel, kUpgradeOffer, type::kHeading, Across(anchor::kTop, -44, 80, 50));
  Object& wallet = AddPicture(panel, skin::kWell, Across(anchor::kTop, -136, 210, 110)).Owner();
  AddLight(wallet, skin::kGlow, Around(anchor::kLeft, {130, 0}, {280, 280}), Faded(palette::kCyan, 0.5f));
  AddPicture(wallet, icon::kShard, Around(anchor::kLeft, {130, 0}, {150, 150}));
  Label& shards =
      AddLabel(wallet, "0", type::kNumber.Sized(110).Tinted(palette::kAmber), Inset(220, 10, 40, 10));
  wallet.Add<Refresher>(
      [&shards, gamecore = scene.game.gamecore] { shards.text = FormatGrouped(gamecore->_jumlahSpin); });

  AddLabel(panel, kNoUpgrades, type::kName.Sized(46), Across(anchor::kTop, -380, 80, 50));
  AddLabel(panel, kShardUses, type::kBody.Sized(40), Inset(70, 60, 70, 470));
  // With nothing to confirm, the page hides it as it opens.
  menu.ConfirmationButtonUpgrade = &AddBriefingConfirmButton(panel, "ConfirmUpgrade", {});
}

}  // namespace pellumar
