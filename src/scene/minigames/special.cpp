// The hero's special: the whole screen is the button, and the power bar lies along the bottom.
#include "localisation/text_views.hpp"
#include "minigames/special/player_special.hpp"
#include "scene/minigames/mini_games.hpp"
#include "scene/minigames/pieces.hpp"

namespace pellumar {
namespace {

constexpr Caption kTitle{"SPECIAL ATTACK",    "SERANGAN SPESIAL", "SERANGAN KHAS",
                         "ESPESYAL NA ATAKE", "ATAQUE ESPECIAL",  "SPEZIALANGRIFF"};
constexpr Caption kPowerUp{"POWER UP!", "ISI TENAGA!", "ISI KUASA!", "MAGPALAKAS!", "CARREGUE!", "AUFLADEN!"};

void AddPowerAdder(PlayerSpecialScript& game) {
  // The whole tap phase hangs from this one group, which starts hidden, so showing or shaking it
  // takes the bar, the clock, the number and the tap area along.
  Object& adder = AddHiddenGroup(game.Owner(), "Power adder");
  game.PowerAdder = &adder;
  game._shakeTheScreen = AddShake(adder);

  const FilledBar bar = AddBar(adder, kPowerBarSpot, palette::kAmber);
  game.frameBar = &bar.object;
  game.fillBar = &bar.fill;
  game.clock = AddClock(adder, kPowerClockSpot);
  game.percentageText = &AddLabel(adder, "0", type::kCallout.Sized(130).Aligned(anchor::kRight),
                                  At(anchor::kBottom, {250, 200}, {360, 150}));
  // A child of the number's object rather than of the adder, so the sign stays beside the digits
  // and takes part in their kick.
  AddLabel(game.percentageText->Owner(), "%", type::kCallout.Sized(80),
           At(anchor::kRight, {100, -16}, {96, 100}));
  Pop& kick = game.percentageText->Owner().Add<Pop>(1.15f);

  game.buttonMask = &AddTapMarks(adder);
  // The lambda keeps references to the game and the kick, so both must live as long as the button.
  // Each press adds to the percentage first and then pops the number.
  game.allScreenButton = &AddTapArea(adder, "AddRandomPercentage", [&game, &kick] {
    game.AddRandomPercentage();
    kick.Play();
  });
  game.directionText = &AddPanel(adder, At(anchor::kBottom, {0, 124}, {1000, 200}));
  AddLabel(*game.directionText,
           Wording::Through<TutorialsTextChanger>(TutorialsTextChanger::_mash_the_screen_A), type::kHeading,
           Inset(44, 24, 44, 24));
  game.titleText2 = &AddTitle(adder, kPowerUp, icon::kUpgrade, palette::kAmber);
}

}  // namespace

PlayerSpecialScript& BuildSpecial(Object& folder) {
  PlayerSpecialScript& game = folder.Add<PlayerSpecialScript>();
  AddPowerAdder(game);
  game.clicks = AddClicks(folder);
  AddOpening(game, kTitle, icon::kSparkle, palette::kAmber);
  // This follows `titleText`, so it has to stay after `AddOpening`, which makes the title; before
  // that there is no object to carry the shake.
  game.specialTextShake = AddShake(*game.titleText);
  return game;
}

}  // namespace pellumar
