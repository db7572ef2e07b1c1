// The older menu's front page: the lead hero on his stand, and a button for each of the other pages.
#include "legacy_menu/menu_switch.hpp"
#include "localisation/text_views.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

// The languages stand in the same order in each caption: English, Indonesian, Malay, Filipino,
// Portuguese, German. A new caption must keep to it.
constexpr Caption kVersus{"FREE BATTLE",      "TARUNG BEBAS",  "TARUNG BEBAS",
                          "MALAYANG LABANAN", "BATALHA LIVRE", "FREIER KAMPF"};
constexpr Caption kStoryOffer{"Fuse Corvan with his partners",    "Gabungkan Corvan dengan rekannya",
                              "Gabungkan Corvan dengan rakannya", "Isanib si Corvan sa mga kakampi",
                              "Funda Corvan com seus parceiros",  "Fusioniere Corvan mit Partnern"};
// The numbers are plain text in six languages. They have to be changed by hand along with
// `kPartnerCount` and `kMissionsPerHero`: 6 heroes with 3 missions each make 18.
constexpr Caption kHeroesOffer{"6 heroes, 18 missions", "6 pahlawan, 18 misi",  "6 wira, 18 misi",
                               "6 bayani, 18 misyon",   "6 heróis, 18 missões", "6 Helden, 18 Missionen"};
constexpr Caption kVersusOffer{"Any fighter, any form",       "Semua petarung, semua wujud",
                               "Semua pejuang, semua bentuk", "Kahit sino, kahit anong anyo",
                               "Qualquer lutador e forma",    "Jede Figur, jede Form"};

// A large button with a line on what lies behind it. Returns the label of its heading.
Label& AddOffer(Object& column, int row, std::string name, const Wording& heading, const Caption& offer,
                const Skin& icon, PressAction action) {
  const ButtonLook& look = row == 0 ? look::kPrimary : look::kSecondary;
  // One column with gaps of 14, so each row starts 172 + 14 = 186 below the one before. Row 3
  // starts 6 + 3 * 186 = 564 below the column's top.
  const Spot spot = GridCell(At(anchor::kTop, {0, -6}, {kColumnWidth - 40, 172}), row, 1, {0, 14});
  // The button's own text stays empty, because the heading and the offer are two labels of
  // different sizes.
  Object& button = AddButton(column, std::move(name), "", look, spot, std::move(action)).object;
  AddPicture(button, icon, At(anchor::kLeft, {40, 6}, {104, 104}));
  // The insets run left, bottom, right, top. The icon ends at 40 + 104 = 144, so a left inset of
  // 174 leaves 30 between them. Of the height of 172, the heading takes 16 to 94 from the top, and
  // the offer below it 92 to 142.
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
  // The place on the stand is set by `BuildOlderStands`, which therefore has to run before this
  // page is built.
  AddStandPlate(scene.game, page, *scene.roster.FrontPage);
  // The lambda refers to the game itself and not to `scene`, which is gone once the menu is built.
  // It looks up `menuSwitch` only when pressed, since `BuildOlderMenu` sets that after the pages
  // are made.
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
      AddOffer(column, 3, "GotoUpgradePage", MainCaption(VyxTextChanger::Upgrade), kYourShards,
               icon::kUpgrade, Clicking(scene.game, [&menu] { menu.GotoUpgradePage(); }));
  // The versus offer is left out: its heading is a fixed caption and does not go through
  // `VyxTextChanger`, so there would be none to get from it.
  for (const Label* caption : {&story, &heroes, &upgrade}) {
    menu.ChangeNow.push_back(&caption->Owner().Get<VyxTextChanger>());
  }

  // The menu hides this one at every start; the wallet is on the upgrade page.
  menu._shardAvailable = &AddLabel(page, "", type::kNumber, At(anchor::kBottomLeft, {40, 40}, {280, 80}));
}

}  // namespace pellumar
