// The praise banner, under the enemy's bars, where it hides no face.
#include "fight/battle/state_machine.hpp"
#include "fight/hud/praise_banner.hpp"
#include "localisation/ui_utils/shake.hpp"
#include "scene/battle/battle.hpp"
#include "scene/battle/props.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

// In the order of `Praise`.
constexpr Caption kPraises[]{
    {"PERFECT!", "SEMPURNA!", "SEMPURNA!", "PERPEKTO!", "PERFEITO!", "PERFEKT!"},
    {"GREAT!", "HEBAT!", "HEBAT!", "MAHUSAY!", "ÓTIMO!", "KLASSE!"},
    {"GOOD!", "BAGUS!", "BAGUS!", "AYOS!", "BOM!", "GUT!"},
    {"AWESOME!", "TERBAIK!", "TERBAIK!", "ASTIG!", "INCRÍVEL!", "STARK!"},
};

}  // namespace

// Runs once while the scene is built. `game.gamecore` has to be set by then, since the finished
// banner is handed to it.
void BuildPraise(GameScene& game) {
  Object& banner =
      AddHiddenGroup(game.battlePanels, "Praise", At(anchor::kTopRight, {-20, -186}, {570, 150}));
  AddSoundOnShow(banner, "effects/success", 0.6f);
  AppreciationTextScript& script = banner.Add<AppreciationTextScript>();
  Object& whole = AddGroup(banner, "Banner");
  Object& plates = AddGroup(whole, "Plates");
  // The shakes are nested. This one moves the plates and the words together, while the one on
  // `plates` moves the backings alone, because the words are siblings of `Plates`.
  script._allshake = &whole.AddDisabled<UIShakeScript>();
  script._baseShake = &plates.AddDisabled<UIShakeScript>();
  script._baseRed = &AddPicture(plates, skin::kRedPraise).Owner();
  script._baseYellow = &AddPicture(plates, skin::kYellowPraise).Owner();

  // A word settles at 0.6 of its height, which its holder makes up for.
  script.x__scaling_speed = 74.7f;
  script.y_scaling_speed = 2;
  const std::size_t count = std::size(kPraises);
  for (std::size_t index = 0; index < script._text.size(); ++index) {
    // The script may hold more words than there are captions, so the index wraps: with 4 captions,
    // index 5 takes row 1. Words past the first lap get the Bahasa text as a plain string instead
    // of the whole caption, so index 5 reads "HEBAT!".
    const Caption& praise = kPraises[index % count];
    const Wording word = index < count ? Wording(praise) : Wording(std::string(praise.In(Language::Bahasa)));
    script._text[index] = &AddGroup(whole, "Word");
    Object& holder = AddGroup(*script._text[index], "Holder");
    // 0.6 × 1.667 = 1, so the settled letters regain their true proportions. The label is tilted
    // inside the holder, where the two scales have cancelled out, and so is not skewed at rest.
    holder.local.scale.y = 1 / 0.6f;
    Tilt(AddLabel(holder, word, type::kCallout.Sized(84).Tinted(kWhite).OnOneLine(), Inset(60, 0, 60, 0))
             .Owner(),
         3);
  }
  game.gamecore->AppreciationFolder = &banner;
}

}  // namespace pellumar
