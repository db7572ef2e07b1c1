// The two gates. The menu's closes on a fight start and the battle's opens on the stage; on the way back it
// is the other way round. They look alike, and each starts shut, so the player sees one gate.
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/gate.hpp"
#include "platform/animation/animator.hpp"
#include "scene/battle/battle.hpp"
#include "scene/battle/props.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

struct DoorKey {
  float time;
  float openness;
};

// The rig has a node for the left door and one for the right.
Clip DoorClip(const char* name, std::initializer_list<DoorKey> keys) {
  Clip clip{name, std::prev(keys.end())->time, {}};
  for (const int door : {0, 1}) {
    Track track{door, Track::Property::Position, {}, {}};
    for (const DoorKey& key : keys) {
      track.times.push_back(key.time);
      track.values.emplace_back((door == 0 ? -1 : 1) * key.openness * kGateDoorSize.x, 0, 0, 0);
    }
    clip.tracks.push_back(track);
  }
  return clip;
}

const StateMachine& DoorMachine() {
  static const ClipLibrary library{
      {{"Left door"}, {"Right door"}},
      {DoorClip("openGate",
                {{0, 0}, {0.2f, 0}, {0.27f, 0.025f}, {0.42f, 0.03f}, {0.55f, 0.12f}, {0.7f, 0.36f}, {1, 1}}),
       DoorClip("closeGate",
                {{0, 1}, {0.15f, 0.7f}, {0.35f, 0.36f}, {0.5f, 0}, {0.56f, 0.02f}, {0.64f, 0}})}};
  static const StateMachine machine{
      .library = &library, .states = {{"openGate", &library.clips[0]}, {"closeGate", &library.clips[1]}}};
  return machine;
}

GateControllerScript& AddGate(Object& layer, std::string name) {
  Object& object = AddHiddenGroup(layer, std::move(name));
  GateControllerScript& gate = object.Add<GateControllerScript>();
  gate.touchCover = &AddSolid(object, Colour(0));
  gate.backKeyHold = &gate.touchCover->Owner().AddDisabled<BackKeyCatcher>();
  // Where the doors stand shut, at a scale of 1.
  Object& doors = AddGroup(object, "Doors", Centred({2 * kGateDoorSize.x, kGateDoorSize.y}));
  doors.Add<GateImageScaler>().doorSize = kGateDoorSize;
  for (const int door : {0, 1}) {
    const std::string& node = DoorMachine().library->nodes[door].name;
    Object& holder = AddGroup(doors, node, Centred(kGateDoorSize));
    gate._gateImage[door] = &AddGateDoor(holder, door == 0 ? anchor::kLeft : anchor::kRight);
    gate._gateAnimation[door] = &holder.Add<Animator>(DoorMachine());
    gate._gateAnimation[door]->Attach(node, holder);
  }
  gate.GateSound = &AddSound(object, "effects/gate_close");
  gate.GateSound_open = &AddSound(object, "effects/gate_open");
  return gate;
}

}  // namespace

void BuildGates(GameScene& game) {
  game.menuGate = &AddGate(game.gates, "Menu gate");
  game.selection.Add<ShowsWithIt>(game.menuGate->Owner());
  game.spawner->_gateControl = game.menuGate;

  game.gamecore->_gateControl = &AddGate(game.gates, "Battle gate");
  game.gamecore->_gateFolder = &game.gamecore->_gateControl->Owner();
}

}  // namespace pellumar
