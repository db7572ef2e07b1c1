// The beat-em: the cues on a tray along the bottom, with the combo gauge beneath them.
#include "minigames/beat_em/beat_em.hpp"

#include "fight/battle/template_registration.hpp"
#include "minigames/beat_em/beat_em_tutorial.hpp"
#include "scene/minigames/mini_games.hpp"
#include "scene/minigames/tutorial_pieces.hpp"

namespace pellumar {
namespace {

// The six words stand in the order of the other captions: English, Indonesian, Malay, Filipino,
// Portuguese, German. Swapping two puts a word under the wrong language.
constexpr Caption kTitle{"ATTACK!", "SERANG!", "SERANG!", "SUGOD!", "ATAQUE!", "ANGRIFF!"};
constexpr Caption kCombo{"COMBO", "KOMBO", "KOMBO", "COMBO", "COMBO", "KOMBO"};

// The queue's slots follow the screen's width, so all of the row is placed in slots.
constexpr float kMainSlot = -1.75f;
// Slots count leftwards from the main cue: -1.75 is at the right end, 0 is the first queued cue,
// and 4 lies past the queue for the faded preview.
constexpr float kPreviewSlot = 4;

// Only the position follows the width; the size is fixed, so on a narrow screen the cues move
// closer together without shrinking.
Spot AtSlot(float slot, float size) { return Around({SlotShare(slot), 0.5f}, {0, 0}, Vec2(size)); }

// Both the game and its tutorial build a row here, so the two look alike. The result holds
// pointers to objects that belong to the scene, so it can be copied or dropped freely.
CueRow AddCueRow(Object& parent) {
  CueRow cues;
  cues.sprites = LoadCueSprites();
  cues.row = &AddGroup(parent, "Cue row", Across(anchor::kBottom, 152, 140));
  Object& row = *cues.row;
  cues.tray = &AddGroup(row, "Tray");
  Object& tray = *cues.tray;
  // The panel runs from slot 4.7 to the main slot's centre, where the socket, added later to the
  // row and not to the tray, covers its end.
  AddPanel(tray, Between({SlotShare(kPreviewSlot + 0.7f), 0}, {SlotShare(kMainSlot), 1}));
  cues.imageNext = &AddPicture(tray, skin::kHiddenCue, AtSlot(kPreviewSlot, 64), Faded(kWhite, 0.55f));
  for (int slot = 0; slot < kQueuedCues; ++slot) {
    cues.queued[slot] = &AddPicture(tray, skin::kHiddenCue, AtSlot(static_cast<float>(slot), 98));
  }
  Object& socket = AddPicture(row, skin::kLamp, AtSlot(kMainSlot, 244), palette::kNavy).Owner();
  AddPicture(socket, skin::kCueRing, Inset(-22), palette::kCyan);
  cues.MainCueImage = &AddPicture(socket, skin::kHiddenCue, Centred({168, 168}, {0, 4}));
  // The pop sits on the cue's own object, so the lamp and ring around it keep still.
  cues.mainCuePop = &cues.MainCueImage->Owner().Add<Pop>(0.55f);
  return cues;
}

// Needs game.cueRow to be filled already, since the bar hangs on that row and shakes with it.
void AddComboGauge(BeatEmScript& game) {
  Object& row = *game.cueRow.row;
  // Both corners have a height share of 0, so the bar hangs from the row's bottom edge and gets
  // its thickness from the offsets alone.
  const Spot beneathTray =
      Between({SlotShare(kPreviewSlot + 0.6f), 0}, {SlotShare(kMainSlot), 0}, {0, -38, 112, -4});
  const FilledBar gauge = AddBar(row, beneathTray, palette::kAmber);
  game.sliceImage = &gauge.fill;
  gauge.fill.SetFill(0);

  game.FlamingHot = &AddHiddenGroup(gauge.object, "Flames");
  AddLight(*game.FlamingHot, skin::kGlow, Inset(-80, -50, -80, -50), Rgb(0xff6a1a, 0.8f));
  Object& flame =
      AddPicture(*game.FlamingHot, skin::kFlame, Around(anchor::kLeft, {-16, 50}, {120, 148})).Owner();
  flame.Add<Throb>(Vec2(0, 5), 0.07f, 4);
}

// The shake is on the container, so the number and the word beneath it move as one. The number
// stays blank until a combo is written into it.
void AddComboCount(BeatEmScript& game) {
  Object& combo = AddHiddenGroup(game.Owner(), "Combo", At(anchor::kRight, {-50, 110}, {320, 240}));
  Tilt(combo, 6);
  game.ComboTextContainer = &combo;
  game.ComboTextShake = AddShake(combo);
  game.ComboNumberText = &AddLabel(combo, "", type::kCallout.Sized(170), Across(anchor::kTop, 0, 190));
  AddLabel(combo, kCombo, type::kHeading.Sized(64), Across(anchor::kBottom, 0, 76));
}

// A picture with the skin and spot of the real button, but with no press action.
void AddLitButton(Object& parent, CueColour colour) {
  Object& button = AddPicture(parent, ColourButtonSkin(colour), ColourButtonSpot(colour)).Owner();
  AddLight(button, skin::kCueRing, Inset(-30), palette::kCyan);
}

void AddBeatEmTutorial(BeatEmScript& game) {
  BeatEmTutorial& tutorial = AddTutorial<BeatEmTutorial>(game);
  Object& overlay = tutorial.Owner();

  tutorial.Instruction1 = &AddInstruction(overlay, Hint::_push_correct);
  tutorial.Button1 = &AddHiddenGroup(overlay, "Buttons");
  for (const CueColour colour : kCueColours) AddLitButton(*tutorial.Button1, colour);

  tutorial.Instruction2 = &AddInstruction(overlay, Hint::_to_know_what);
  tutorial.Cue1 = &AddHiddenGroup(overlay, "Cues");
  CueRow example = AddCueRow(*tutorial.Cue1);
  // The example opens with yellow, and the lit button and the hand below are yellow too, so all
  // three have to change together.
  example.Reveal(CueQueue({CueColour::Yellow, CueColour::Red, CueColour::Green, CueColour::Yellow,
                           CueColour::Red, CueColour::Green}));
  AddLitButton(*tutorial.Cue1, CueColour::Yellow);
  AddTappingHand(*tutorial.Cue1, Beside(ColourButtonSpot(CueColour::Yellow), {0, -30}, {0, 0}));
  tutorial.Arrow1 = &AddArrow(*example.row, AtSlot(kMainSlot, 0), 200);

  tutorial.Instruction3 = &AddInstruction(overlay, Hint::_attack_as_many);
  tutorial.ShowTime = AddClock(overlay, kClockSpot).timeText;
  // AddClock leaves the digits blank and the chip showing, so a fixed time is written here and the
  // chip is then hidden.
  tutorial.ShowTime->GetBelow<Label>().text = FormatCountdown(16);
  tutorial.ShowTime->Hide();
  tutorial.Arrow2 = &AddArrow(overlay, kClockSpot, 124);
}

// The script goes on first because the helpers hang their parts on its owner. The cue row precedes
// its shake and gauge, and AddOpening precedes the lines that move the title.
BeatEmScript& BuildBeatEm(Object& folder) {
  BeatEmScript& game = folder.Add<BeatEmScript>();
  game.cueRow = AddCueRow(folder);
  game.CueShake = AddShake(*game.cueRow.row);
  AddComboGauge(game);
  AddComboCount(game);
  game.clock = AddClock(folder, kClockSpot);
  game.colourButtons = AddColourButtons(folder, [&game](CueColour colour) { game.XButtonPush(colour); });
  game.clicks = AddClicks(folder);
  game._wrongButtonSound = &AddSound(folder, "effects/wrong");
  AddOpening(game, kTitle, icon::kSwords, palette::kAmber);
  // Above the cues, between the clock and the yellow button.
  game.titleText->local.position.y += 205;
  // AddTitle makes 1500, with the text inset by 310 on each side; at 1100 the text keeps 480 of
  // its 880.
  game.titleText->Get<UiRect>().size.x = 1100;
  game.BeatTitleEmShake = AddShake(*game.titleText);
  AddBeatEmTutorial(game);
  return game;
}

}  // namespace

// The registration sits on the instance and not on the hidden folder, so hiding the game does not
// hide it.
ObjectTemplate BeatEmTemplate() {
  return {"Beat-em", [](Object& instance) {
            Register_BeatEm& registration = instance.Add<Register_BeatEm>();
            registration.BeatEmFolder = &AddHiddenGroup(instance, "Folder");
            registration._thisBeatEmScript = &BuildBeatEm(*registration.BeatEmFolder);
          }};
}

}  // namespace pellumar
