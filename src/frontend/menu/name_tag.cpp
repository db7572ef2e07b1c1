/*
 * Each frame, projects a world place onto the screen and moves the tag there with the name of the
 * fighter found below that place. The tag is then lifted if it would come too close to another
 * shown object.
 */
#include "frontend/menu/name_tag.hpp"

#include "fight/fighters/fighter.hpp"
#include "platform/device.hpp"
#include "platform/render/view.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {

void NameTag::Update() {
  const PlayerScript* fighter = place->FindBelow<PlayerScript>();
  plate->SetShown(fighter != nullptr);
  if (!fighter) return;
  name->text = fighter->_nameOfCharacterA;

  const Mat4 toClip = camera->Projection(ScreenSize()) * glm::inverse(camera->Owner().WorldMatrix());
  const Vec4 feet = toClip * Vec4(place->WorldPosition(), 1);
  // Dividing by w gives -1 to 1, which is mapped to 0 to the screen size, so 0 lands in the
  // middle.
  SetScreenPosition(Owner(), (Vec2(feet) / feet.w + 1.f) / 2.f * Vec2(ScreenSize()));

  if (!keepAbove || !keepAbove->IsActive()) return;
  constexpr float kGap = 4;  // in canvas units
  const Placement onPlate = PlacementOf(*plate);
  const float lowest = PlacementOf(*keepAbove).ScreenBounds().max.y + kGap * onPlate.up.y;
  const float bottom = onPlate.ScreenBounds().min.y;
  if (bottom < lowest) SetScreenPosition(Owner(), ScreenPosition(Owner()) + Vec2(0, lowest - bottom));
}

}  // namespace pellumar
