/*
 * Moves the HUD's bars a little each frame, scaled by the frame time. The health sweeper lowers
 * the red trail to the real fill, and the mana sweeper raises the visible fill to the red target.
 * The third component flies the enemy's bar across the screen after a short delay and puts it back
 * when disabled.
 */
#include "fight/hud/bar_motion.hpp"

#include "platform/device.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {

void HealthBar_HealthScript::Update() {
  for (const FighterBars* side : {&bars->enemy, &bars->hero}) {
    Image& trail = *side->RedFill;
    if (trail.Fill() <= side->Fill->Fill()) continue;
    trail.SetFill(trail.Fill() - 0.03f * Time().delta);
    // With the trail at 0.8 and health at 0.5, the trail falls for about 9.3 seconds until it is
    // below 0.52, and the rest is snapped.
    if (side->Fill->Fill() + 0.02f > trail.Fill()) EndThisComponent();
  }
}

void HealthBar_HealthScript::EndThisComponent() {
  for (const FighterBars* side : {&bars->enemy, &bars->hero}) side->RedFill->SetFill(side->Fill->Fill());
  Disable();
}

void HealthBar_ManaScript::Update() {
  for (const FighterBars* side : {&bars->enemy, &bars->hero}) {
    Image& mana = *side->Mana;
    if (side->RedMana->Fill() <= mana.Fill()) continue;
    mana.SetFill(mana.Fill() + 0.04f * Time().delta);
    if (mana.Fill() > side->RedMana->Fill() - 0.01f) EndThisComponent();
    if (mana.Fill() >= 0.995f) mana.SetFill(1);
  }
}

void HealthBar_ManaScript::EndThisComponent() {
  for (const FighterBars* side : {&bars->enemy, &bars->hero}) side->Mana->SetFill(side->RedMana->Fill());
  Disable();
}

void HealthBarMoveUIScript::Start() {
  quarterScreen_ = ScreenSize() / 4;
  startTime = Time().now;
  journeyLength = glm::distance(ScreenPosition(*EnemyHealthbarFolder), quarterScreen_);
}

Sequence HealthBarMoveUIScript::SetOff() {
  co_await Seconds{0.3f};
  MoveUI = true;
}

void HealthBarMoveUIScript::Update() {
  if (!MoveUI) return;
  const Vec2 position = ScreenPosition(*EnemyHealthbarFolder);
  const Vec2 goal{quarterScreen_.x, ScreenSize().y * 0.08f};
  const float distCovered = static_cast<float>(Time().now - startTime) * speed;
  // The comparison also covers a journey of length 0, which would otherwise divide by zero, and
  // keeps the fraction from passing 1.
  const float fractionOfJourney = distCovered < journeyLength ? distCovered / journeyLength : 1;
  SetScreenPosition(*EnemyHealthbarFolder, glm::mix(position, goal, fractionOfJourney));
  ReScale += 0.2f * Time().delta;
  EnemyHealthbarFolder->local.scale = Vec3(ReScale);
  if (position.x < quarterScreen_.x + 2) MoveUI = false;
}

void HealthBarMoveUIScript::OnDisable() {
  MoveUI = false;
  ReScale = 1;
  startTime = Time().now;
  EnemyHealthbarFolder->local.scale = Vec3(1);
  // Twice a quarter of the screen is its middle, where the next flight sets off.
  SetScreenPosition(*EnemyHealthbarFolder, quarterScreen_ * 2.f);
}

}  // namespace pellumar
