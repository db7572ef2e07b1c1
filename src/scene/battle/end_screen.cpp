// The result of a battle, on the right half of the screen. The winner stands on the left.
#include "fight/battle/end_screen.hpp"

#include "fight/battle/state_machine.hpp"
#include "localisation/text_views.hpp"
#include "scene/battle/battle.hpp"
#include "scene/battle/props.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

using namespace anchor;

// The captions list their languages in one order: English, Indonesian, Malay, Filipino,
// Portuguese, German. A text in the wrong place would appear in the wrong language.
constexpr Caption kWin{"YOU WIN!", "KAMU MENANG!", "ANDA MENANG!", "PANALO KA!", "VOCÊ VENCEU!", "GEWONNEN!"};
constexpr Caption kLose{"YOU LOSE", "KAMU KALAH", "ANDA KALAH", "TALO KA", "VOCÊ PERDEU", "VERLOREN"};
constexpr Caption kDamage{"Total damage",     "Total serangan", "Jumlah serangan",
                          "Kabuuang pinsala", "Dano total",     "Gesamtschaden"};
constexpr Caption kEarned{"Shards earned",  "Shard didapat",     "Serpihan diperoleh",
                          "Nakuhang Shard", "Fragmentos ganhos", "Splitter erhalten"};
constexpr Caption kBonus{"Bonus score",    "Skor bonus",      "Skor bonus",
                         "Bonus na iskor", "Pontos de bônus", "Bonuspunkte"};

// Makes a hidden banner at the top of the panel. Both results take the same place, so just one of
// them should be shown at a time.
Object* AddResult(Object& panel, const Caption& text, const Skin& plate, Colour glow,
                  std::string_view sound) {
  Object& result = AddHiddenGroup(panel, "Result", Around(kTop, {0, -10}, {912, 240}));
  AddLight(result, skin::kGlow, Inset(-120), Faded(glow, 0.55f));
  AddPicture(result, plate);
  Tilt(AddLabel(result, text, type::kCallout.Sized(124).Tinted(kWhite).OnOneLine(), Inset(110, 20, 110, 20))
           .Owner(),
       3);
  // The sound is tied to the banner's appearance, so showing the result is enough to play it.
  AddSoundOnShow(result, sound);
  return &result;
}

// The row's object is kept beside its value so that a caller can add an icon or a plate to it.
struct Row {
  Object& object;
  Label& value;
};

// Rows are 104 high and 116 apart, which leaves gaps of 12: index 0 starts at -140, index 1 at
// -256 and index 2 at -372. The caption ends where the value's field begins; with a width of 340
// that is 370 from the right edge.
Row AddRow(Object& panel, int index, const Caption& caption, float valueWidth) {
  Object& row = AddPicture(panel, skin::kWell, Across(kTop, -140 - 116.f * index, 104, 50)).Owner();
  AddLabel(row, caption, type::kBody.Sized(42).Aligned(kLeft).OnOneLine(), Inset(30, 4, valueWidth + 30, 4));
  return {row, AddLabel(row, "", type::kNumber.Aligned(kRight), At(kRight, {-30, 0}, {valueWidth, 90}))};
}

}  // namespace

void BuildEndScreen(GameScene& game) {
  GAMECORESCRIPT& battle = *game.gamecore;
  Object& screen = AddHiddenGroup(game.battlePanels, "End screen");
  Object& panel = AddPanel(screen, Around({0.74f, 0.5f}, {0, -20}, {840, 680}));
  panel.Add<SlideIn>(Vec2{1200, 0});
  battle._endScreenFolder = &screen;
  battle._youWinText = AddResult(panel, kWin, skin::kYellowPraise, palette::kAmber, "effects/win");
  battle._youLoseText = AddResult(panel, kLose, skin::kRedPraise, palette::kRed, "effects/lose");
  battle._totalDamageText = &AddRow(panel, 0, kDamage, 340).value;

  EndScreenCheckScript& script = screen.Add<EndScreenCheckScript>();
  script.gamecore = &battle;
  const Row earned = AddRow(panel, 1, kEarned, 220);
  // The icon covers 130 to 222 from the right edge, inside the value's field of 30 to 250. The
  // number is aligned right, so it has 100 units before it meets the icon.
  AddPicture(earned.object, icon::kShard, At(kRight, {-130, 0}, {92, 92}));
  earned.value.colour = palette::kAmber;
  script._bonus_shardNumber = &earned.value;

  const Row bonus = AddRow(panel, 2, kBonus, 280);
  // The plate's object is kept apart from the score, so it can be switched on its own. It begins
  // 150 from the right edge, which leaves the score 120 units.
  script._wow_3x_Bonus =
      &AddNamePlate(bonus.object, "x3", At(kRight, {-150, 0}, {140, 68}), palette::kAmber).object;
  battle.RewardShard = &bonus.value;

  // On the core and not on the panel, since it is played after `BackToFrontButton` has run and
  // should not depend on the end screen still being shown.
  SoundSource& click = AddSound(game.core, "effects/back");
  const auto leave = [&battle, &click] {
    battle.BackToFrontButton();
    click.Play();
  };
  AddButton(panel, "ToFrontAgain", BackExitMenuTxtChanger::_backToFront, look::kPrimary,
            At(kBottom, {0, 44}, {640, 132}), leave, icon::kHome);
}

}  // namespace pellumar
