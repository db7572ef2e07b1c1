// What lies behind the menu's pages: the galaxy, the two platforms with their name tags, and the music.
#include "fight/audio/random_song.hpp"
#include "fight/fighters/spawner.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu/name_tag.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "platform/device.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/view.hpp"
#include "scene/menu/furniture.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {
namespace {

constexpr Vec3 kEye{0, 2.6f, 11};  // the middle of the galaxy's sheets
constexpr Vec3 kLookedAt{0, 2.02f, 0};
constexpr float kPlatformSpread = 0.6f;  // of the way from the middle of the screen to its edge
constexpr float kInwardTurn = 38;

// Needs a Skybox on the same object. Hiding the object does not bring back the sky that was there
// before.
class SkyWhileShown : public Component {
  void OnEnable() override { Owner().Get<Skybox>().MakeCurrent(); }
};

// Keeps its object over the same part of the screen, however wide that is.
class SpreadWithScreen : public Component {
 public:
  SpreadWithScreen(const Camera& camera, float share) : camera_(camera), share_(share) {}

 private:
  void Update() override {
    // Entry [0][0] of a perspective matrix scales x, so at the eye's distance from the plane z = 0
    // half the screen is kEye.z / [0][0] wide. With a scale of 1.73 that is 11 / 1.73, about 6.36,
    // and a share of 0.6 puts the object some 3.8 from the middle. It is worked out on each
    // update, so a resized screen is followed.
    Owner().local.position.x = share_ * kEye.z / camera_.Projection(ScreenSize())[0][0];
  }

  const Camera& camera_;
  // Signed: a negative share holds the object left of the middle.
  float share_;
};

// The name is captured by value, since the template outlives this call. The model is loaded when
// the template is instantiated, not here.
ObjectTemplate ModelTemplate(const std::string& name) {
  return {name, [name](Object& object) { object.Add<MeshRenderer>(LoadModel("stages/" + name + ".glb")); }};
}

void AddBackdrop(GameScene& game) {
  game.selectionCamera.Owner().local = {kEye, LookRotation(kEye, kLookedAt)};
  game.selectionCamera.fieldOfView = 36;

  game.softLoader->_selection_3d_Objects = &game.selection.AddChild("Backdrop");
  game.softLoader->_selection_3d_Background_Moldkin = ModelTemplate("menu");
  game.softLoader->_platFormMoldkin = ModelTemplate("platform");
}

void AddNameTag(GameScene& game, Side side, const Object& place) {
  Object& anchor = AddGroup(game.mainMenu->Owner(), "Name tag", Centred({0, 0}));
  const Signboard plate = AddNamePlate(anchor, "", Centred({340, 72}, {0, -58}), ColourOf(side));
  // Other builders reach the tag through game.nameTags: the versus page sets keepAbove on it, and
  // so has to be built later.
  auto& tag = *(game.nameTags[side] = &anchor.Add<NameTag>());
  tag.camera = &game.selectionCamera;
  tag.place = &place;
  tag.plate = &Hidden(plate.object);
  tag.name = &plate.label;
}

// Returns the platform, and binds the place on top of it.
Object& AddPlatform(GameScene& game, Side side, Object*& place) {
  const float outwards = side == Side::Hero ? -1 : 1;
  Object& stand = game.menuPlatforms->AddChild("Stand");
  stand.Add<SpreadWithScreen>(game.selectionCamera, outwards * kPlatformSpread);
  Object& platform = stand.Instantiate(game.softLoader->_platFormMoldkin);
  platform.local.scale = Vec3(0.92f);
  // A child of the stand and not of the platform, so that it moves with the stand but is not
  // shrunk by the platform's scale of 0.92.
  place = &stand.AddChild("Place");
  place->local.rotation = Turn(-outwards * kInwardTurn);
  AddNameTag(game, side, *place);
  return platform;
}

void AddMusic(GameScene& game) {
  Object& music = game.selection.AddChild("Menu music");
  auto& songs = music.Add<SongRandom>();
  // Added disabled, so that no music starts until the source is enabled.
  songs._songAudioSource = &music.AddDisabled<SoundSource>();
  songs._songAudioSource->playWhenEnabled = true;
  for (std::size_t song = 0; song < songs._song.size(); ++song) {
    // The files count from 1: slot 0 holds music/menu_1.
    songs._song[song] = LoadSound(fmt::format("music/menu_{}", song + 1));
  }
}

}  // namespace

void AddMenuSky(Object& object) {
  object.Add<Skybox>("menu");
  object.Add<SkyWhileShown>();
}

// The backdrop comes first because AddPlatform instantiates the platform template that it leaves
// in the loader. The spawner's two places are bound through the reference arguments.
void BuildMenuStage(GameScene& game) {
  AddBackdrop(game);
  game.menuPlatforms = &game.selection.AddChild("Platforms");
  AddMenuSky(*game.menuPlatforms);
  AddPlatform(game, Side::Hero, game.spawner->_frontpage_playerside);
  game.spawner->_enemyPlatform = &AddPlatform(game, Side::Enemy, game.spawner->_frontpage_enemyside);
  AddMusic(game);
}

}  // namespace pellumar
