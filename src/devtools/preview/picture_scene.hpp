// The scene that one picture description asks for. Every field may be left out:
//
//   "sky": "daylight", "skyRotation": 0, "bloom": true, "sun": [x, y, z] (the direction towards it),
//   "camera": {"eye": [x, y, z], "target": [x, y, z], "fov": 40} or {"model": 0, "node": "CameraA", "fov":
//   40}, "models": [{"path": "fighters/models/1a.glb", "position": [x, y, z], "turn": 90, "scale": 1,
//               "clip": "Idle", "time": 0.5, "chest": [r, g, b], "shadow": true}],
//   "effects": [{"name": "beam", "age": 0.5, "tint": [r, g, b], "position": [x, y, z], "turn": 0, "scale":
//   1}]
//
// Like the camera, an effect may name a "model" and a "node" of its rig; its position is then within that.
#pragma once

#include <deque>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/core/json.hpp"
#include "platform/render/view.hpp"
#include "platform/scene/scene.hpp"

namespace pellumar {

class PictureScene {
 public:
  explicit PictureScene(const JsonValue& description);

  Camera& GetCamera() { return *camera_; }

 private:
  void AddModel(const JsonValue& data);
  Animator& AddAnimator(Object& object, const JsonValue& data);
  void AddCamera(const JsonValue& data);
  void AddEffect(const JsonValue& data);
  Object& AddPlaced(const JsonValue& data);

  std::deque<StateMachine> machines_;
  Scene scene_;
  std::vector<Object*> models_;
  Camera* camera_ = nullptr;
};

}  // namespace pellumar
