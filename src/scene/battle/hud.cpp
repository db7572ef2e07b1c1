// The HUD along the top of the screen. The middle is left to the pause button.
#include "fight/battle/state_machine.hpp"
#include "fight/hud/bar_motion.hpp"
#include "localisation/ui_utils/shake.hpp"
#include "scene/battle/battle.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

using namespace anchor;

// The trail behind the mana bar. It ends up in the field `RedMana`, though it is blue.
constexpr Colour kGainedMana = Rgb(0x2a6cd8);

// Laid out for the hero, and mirrored for the enemy.
FighterBars AddFighterBars(Object& hud, Side side) {
  const bool hero = side == Side::Hero;
  // Each half keeps 24 from its outer edge and 84 from the centre, which leaves a gap of 168 in
  // the middle.
  Object& half = AddGroup(
      hud, hero ? "Hero" : "Enemy",
      hero ? Between(kTopLeft, kTop, {24, -200, 84, 20}) : Between(kTop, kTopRight, {84, -200, 24, 20}));
  const FilledBar health =
      AddBar(half, Between(kTopLeft, kTopRight, {160, -70, 0, 6}), palette::kHealth, palette::kRed);
  const FilledBar mana =
      AddBar(half, Between(kTopLeft, {0.75f, 1}, {160, -110, 0, 70}), palette::kMana, kGainedMana);
  // Shown from the start, and also returned as `defaultPic` so that the bars can go back to it.
  const Sprite* standIn = LoadSprite(hero ? "portraits/8a" : "portraits/9a");
  const FramedPortrait portrait =
      AddPortrait(half, standIn, At(kTopLeft, {0, 0}, {160, 160}), hero ? palette::kCyan : palette::kEnemy);
  Object& damaged = Hidden(AddLight(portrait.object, skin::kFrameGlow, Inset(-24), palette::kRed));
  Label& name =
      AddLabel(half, "", type::kName.Aligned(hero ? kLeft : kRight), At(kTopLeft, {178, -112}, {340, 52}));
  // Mirroring the half would also turn its text round, so the name is flipped a second time to
  // stay readable. That is why its alignment is chosen by side above, while the positions are not.
  if (!hero) {
    Flip(half);
    Flip(name.Owner());
  }
  return {.Fill = &health.fill,
          .RedFill = &health.trail,
          .Mana = &mana.fill,
          .RedMana = &mana.trail,
          .pic = &portrait.picture,
          .defaultPic = standIn,
          .name = &name,
          .DamagedFrame = &damaged};
}

// Both sweepers work on the manager's own bars by pointer, not on copies. They start disabled and
// are returned as plain components, so the manager can switch them without knowing their types.
template <class Sweeper>
Component* AddSweeper(HealthBarManager& manager) {
  Sweeper& sweeper = manager.Owner().AddDisabled<Sweeper>();
  sweeper.bars = &manager.bars;
  return &sweeper;
}

}  // namespace

void BuildHud(GameScene& game) {
  HealthBarManager& manager = *game.healthBars;
  Object& hud = AddHiddenGroup(game.hud, "Health bars");
  manager.HealthbarFolder = &hud;
  for (const Side side : kSides) manager.bars[side] = AddFighterBars(hud, side);
  manager.healthFill = AddSweeper<HealthBar_HealthScript>(manager);
  manager.manaFill = AddSweeper<HealthBar_ManaScript>(manager);

  // The number is hidden and shown at each hit, so its shake is on a holder that stays.
  Object& holder = AddGroup(hud, "Damage", At(kTop, {0, -150}, {520, 90}));
  manager._damageTextShake = &holder.AddDisabled<UIShakeScript>();
  manager._damageText = &AddLabel(holder, "", type::kNumber.Sized(72));
  // This is the label's own object. Hiding it leaves the holder, and the shake on it, in place.
  manager._damageTextContainer = &Hidden(*manager._damageText);

  // A child of the whole HUD and not of the health bars, so hiding the bars does not hide it.
  game.gamecore->GODMODETEXT = &Hidden(AddLabel(game.hud, "GOD MODE", type::kName.Tinted(palette::kYellow),
                                                At(kTopLeft, {24, -190}, {260, 52})));
}

}  // namespace pellumar
