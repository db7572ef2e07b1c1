#include "scene/older_menu/older_menu.hpp"

#include "fight/battle/act.hpp"
#include "fight/battle/fighter_statistics.hpp"
#include "fight/fighters/spawner.hpp"
#include "frontend/menu/main_menu.hpp"
#include "legacy_menu/menu_switch.hpp"
#include "localisation/language_panel.hpp"
#include "scene/battle/fighter_template.hpp"
#include "scene/menu/front_page.hpp"
#include "scene/menu/menus.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

// Most missions here set a hero against a higher level, with no level-up to even it out. So that they can be
// won, this roster has about the same health and damage at every level; the battle's own tiers do the rest.
ObjectTemplate OlderTemplate(RosterSlot slot) {
  static constexpr std::array kStrengthByLevel{1.7f, 1.f, 0.68f, 0.52f};
  const ObjectTemplate fighter = FighterTemplate(slot.ModelId());
  return {fighter.name, [fighter, strength = kStrengthByLevel[LevelOf(slot) - 1]](Object& root) {
            fighter.build(root);
            FighterStatistics& statistics = root.Get<CharStatisticScript>();
            statistics._playerHealth *= strength;
            statistics._playerDamage *= strength;
            statistics._playerSpecialDamage *= strength;
          }};
}

// It shares the stages, the fight's places and the pool with the spawner, since the battle looks there.
PoolManager& AddRoster(GameScene& game) {
  auto& roster = game.root.AddChild("Older roster").Add<PoolManager>();
  for (int character = 1; character <= kRosterCharacters; ++character) {
    for (RosterSlot slot{character, 1}; slot.form <= FormsOf(character); ++slot.form) {
      roster.templates[slot.Index()] = OlderTemplate(slot);
    }
  }
  roster.stages = game.spawner;
  roster.PlayerPlace = game.spawner->_fightSpace_Player;
  roster.EnemyPlace = game.spawner->_fightSpace_Enemy;
  roster.PoolContainer = game.spawner->PoolContainer;
  roster._actionAnimationManager = game.director;
  roster._vsAct_Script = game.act;
  return roster;
}

SelectionScript& AddController(GameScene& game, Object& space) {
  auto& menu = space.Add<SelectionScript>();
  BindMenuController(game, menu);
  menu._gameScoreScript = game.gamecore;
  menu._poolManager = &AddRoster(game);
  menu._audioMan = game.audio;
  menu._languageTab = &game.languagePanel->Owner();
  menu._buttonClick = &AddSound(space, "effects/click");
  menu._backbuttonClick = &AddSound(space, "effects/back");
  menu._cringSound = &AddSound(space, "effects/confirm");
  return menu;
}

}  // namespace

void BuildOlderMenu(GameScene& game) {
  Object& space = game.selection.AddHiddenChild("Older menu");
  SelectionScript& menu = *(game.olderMenu = &AddController(game, space));
  const OlderMenuScene scene{game, space, AddHiddenGroup(game.menuCanvas.Owner(), "Older menu"), menu,
                             *menu._poolManager};
  BuildOlderStands(scene);
  BuildOlderFrontPage(scene);
  BuildUpgradePage(scene);
  BuildHeroPages(scene);
  BuildStoryPage(scene);
  BuildOlderVersusPage(scene);

  MenuSwitch& menuSwitch = *(game.menuSwitch = &game.selection.Add<MenuSwitch>());
  menuSwitch.currentMenu = {&game.mainMenu->Owner(), game.menuPlatforms};
  menuSwitch.olderMenu = {&scene.pages, &space};
  menuSwitch.gate = game.menuGate;
  AddModeButton(game, "OpenOlderMenu", kOlderMenuName, icon::kBook,
                [&menuSwitch] { menuSwitch.OpenOlderMenu(); });
}

}  // namespace pellumar
