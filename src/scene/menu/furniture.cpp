/*
 * Builds the pieces that menu pages share and looks up the pictures and names of characters and
 * stages. The builders put widgets under the parent they are given and return what the caller goes
 * on to use, be it an object or an image. Press actions pass through `Clicking` where a click is
 * wanted, and the effects switch also enters its label and lamp in lists of the game's effects
 * manager.
 */
#include "scene/menu/furniture.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/hud/effects_switch.hpp"
#include "scene/kit/slide_in.hpp"

namespace pellumar {

Spot CollectionPanelSpot() { return Around({2 / 3.f, 0.5f}, {0, -22}, {1190, 744}); }

const Sprite* PortraitOf(CharacterCode code) { return LoadSprite("portraits/" + code.Text()); }

const Sprite* CardOf(int character) { return LoadSprite(fmt::format("portraits/card_{}", character)); }

const Sprite* StagePicture(int stage) { return LoadSprite(fmt::format("portraits/stage_{}", stage)); }

const Caption& StageName(int stage) {
  static constexpr Caption kNames[]{
      {"City", "Kota", "Bandar", "Lungsod", "Cidade", "Stadt"},
      {"Desert", "Gurun", "Gurun", "Disyerto", "Deserto", "Wüste"},
      {"Steel Deck", "Dek Baja", "Dek Keluli", "Deck na Bakal", "Convés de Aço", "Stahldeck"},
      {"Ruins", "Reruntuhan", "Runtuhan", "Mga Guho", "Ruínas", "Ruinen"}};
  // `stage` must be 1 to 4. The table is static, so the reference stays valid after the return.
  return kNames[stage - 1];
}

PressAction Clicking(GameScene& game, PressAction action) {
  // Takes the audio pointer as it is now, so `game.audio` must be set before any button is built.
  // The sound comes first, whatever the action then does.
  return [audio = game.audio, action = std::move(action)] {
    audio->ClickSound();
    action();
  };
}

Object& AddPageTitle(Object& page, const Wording& title) {
  const Signboard ribbon = AddRibbon(page, title, At(anchor::kTop, {0, -28}, {860, 112}));
  ribbon.label.style.wrap = false;
  return ribbon.object;
}

Object& AddBackButton(GameScene& game, Object& page, std::string name, PressAction action) {
  const Spot corner = At(anchor::kTopLeft, {30, -24}, kIconButtonSize);
  return AddIconButton(page, std::move(name), icon::kBack, corner, Clicking(game, std::move(action))).Owner();
}

void AddStageButton(Object& page, std::string name, int stage, PressAction action) {
  // The centres lie 232 + 16 = 248 apart: 226, -22 and -270 for stages 1 to 3.
  const Spot spot = GridCell(Centred({580, 232}, {0, 226}), stage - 1, 1, {0, 16});
  // The action goes in without a click; a caller who wants one wraps it in `Clicking`.
  Object& tile =
      AddPortraitButton(page, std::move(name), StagePicture(stage), spot, std::move(action)).object;
  AddNamePlate(tile, StageName(stage), At(anchor::kBottomLeft, {14, 14}, {360, 72}));
  AddPicture(tile, icon::kPlay, At(anchor::kBottomRight, {-20, 14}, {80, 80}), palette::kAmber);
}

// SlideIn notes the panel's position on creation and returns it there, so place the panel before
// calling this.
Object& Rising(Object& panel) { return panel.Add<SlideIn>(Vec2(0, -70)).Owner(); }

Image& AddMark(Object& tile) { return AddPicture(tile, skin::kFrameGlow, Inset(-24), kUnmarked); }

Object& AddPadlock(Object& parent, const Spot& spot) {
  // The padlock is a child of the shade, so hiding the returned object removes both.
  Object& shade = AddPicture(parent, skin::kPlate, Inset(2), Faded(palette::kInk, 0.56f)).Owner();
  AddPicture(shade, icon::kLock, spot, palette::kIce);
  return shade;
}

Object& AddEffectsSwitch(GameScene& game, Object& parent, const Spot& spot) {
  const LabelledButton button = AddButton(parent, "VFXToggle", "", look::kSecondary, spot,
                                          Clicking(game, [&game] { game.vfx->VFXToggle(); }));
  button.label.style.size = 38;
  // Makes room for the lamp, which takes up 20 to 84 from the left edge.
  button.label.Owner().local.position.x += 28;
  // Label and lamp are added together, so a switch has the same place in both lists if nothing
  // else adds to them.
  game.vfx->_VFX_Text.push_back(&button.label);
  game.vfx->_lightColor.push_back(
      &AddPicture(button.object, skin::kLamp, At(anchor::kLeft, {20, 6}, {64, 64})));
  return button.object;
}

}  // namespace pellumar
