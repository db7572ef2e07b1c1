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
  SetScreenPosition(Owner(), (Vec2(feet) / feet.w + 1.f) / 2.f * Vec2(ScreenSize()));
}

}  // namespace pellumar
