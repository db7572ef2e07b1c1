// The widgets that the battle's return and the shard dialog both show while they save.
#pragma once

#include "scene/game_scene.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {

// A cloud and "SAVING GAME" with its dots; hidden at first.
Object& AddSavingLabel(Object& parent, Vec2 point, Vec2 offset);

// What a failed commit shows; hidden at first. `retryName` is the operation of its retry button.
Object& AddRetrySavePage(GameScene& game, Object& parent, std::string retryName, PressAction retry,
                         PressAction giveUp);

}  // namespace pellumar
