/*
 * Builds the parts that the mini-games share: titles, shouts, clocks, dials, stop and colour
 * buttons, and tapping prompts. Each function adds objects beneath the parent it is given and
 * returns a reference or a small set of pointers to them, while the scene keeps the objects.
 * Whatever takes a press starts disabled, and titles and shouts start hidden, so the game's script
 * decides when each comes into play. The colours share one table, which keeps a button, its cue
 * and its spot in step.
 */
#include "scene/minigames/pieces.hpp"

#include "localisation/ui_utils/shake.hpp"

namespace pellumar {
namespace {

constexpr Caption kReady{"READY", "BERSIAP", "SEDIA", "HANDA", "PREPARAR", "BEREIT"};
constexpr Caption kStop{"STOP", "STOP", "HENTI", "HINTO", "PARE", "STOPP"};
constexpr Caption kTap{"TAP!", "KETUK!", "KETIK!", "TAP!", "TOQUE!", "TIPPEN!"};

struct ColourLook {
  const char* operation;
  Skin button;
  Skin cue;
  Vec2 corner;
  Vec2 offset;
};

constexpr Vec2 kColourButtonSize{270, 270};
// Looked up by IndexOf(colour), so the rows must keep the order of the colours' indices.
constexpr ColourLook kColourLooks[] = {
    {"XRedButtonPush", skin::kRedPush, skin::kRedCue, anchor::kBottomLeft, {60, 60}},
    {"XGreenButtonPush", skin::kGreenPush, skin::kGreenCue, anchor::kBottomRight, {-270, 20}},
    {"XYellowButtonPush", skin::kYellowPush, skin::kYellowCue, anchor::kBottomRight, {-24, 200}},
};

// Shared by the real button and its picture, so the two cannot drift apart.
void WriteStop(Object& button) {
  AddLabel(button, kStop, type::kHeading.Sized(76).OnOneLine(), Inset(56)).outlineColour = Rgb(0x480414);
}

}  // namespace

// Added disabled, so nothing shakes until the script enables the component.
Component* AddShake(Object& object) { return &object.AddDisabled<UIShakeScript>(); }

ClickRotation AddClicks(Object& folder) {
  return {{&AddSound(folder, "effects/click_1"), &AddSound(folder, "effects/click_2"),
           &AddSound(folder, "effects/click_3")}};
}

// The text's inset of 310 clears the icons, which end at 170 + 120 = 290 from each edge.
Object& AddTitle(Object& parent, const Caption& text, const Skin& icon, Colour colour) {
  Object& title = AddHiddenGroup(parent, "Title", At(anchor::kBottom, {0, 150}, {1500, 160}));
  title.Add<Pop>(1.25f);
  AddPicture(title, skin::kBand, Inset(-100, 0, -100, 0));
  AddLight(title, skin::kGlow, Inset(100, -60, 100, -60), Faded(colour, 0.45f));
  for (const Vec2 side : {anchor::kLeft, anchor::kRight}) {
    AddPicture(title, icon, At(side, {side == anchor::kLeft ? 170 : -170, 0}, {120, 120}), colour);
  }
  AddLabel(title, text, type::kTitle.Sized(108).OnOneLine(), Inset(310, 6, 310, 6));
  return title;
}

// The group's centre lies 40 below the given height: 170 puts it at 130. The text never wraps, so
// a long wording has to fit on one line.
Object& AddShout(Object& parent, const Wording& text, Colour colour, float y) {
  Object& shout = AddHiddenGroup(parent, "Shout", Centred({1400, 220}, {0, y - 40}));
  shout.Add<Pop>(1.7f);
  AddPicture(shout, skin::kGlow, Inset(200, -70, 200, -70), Faded(palette::kInk, 0.7f));
  AddCallout(shout, text, kWhole, colour).style.wrap = false;
  return shout;
}

// Fills the three fields that open every mini-game. A game that moves or shakes its title has to
// do so after this call.
void AddOpening(MiniGame& game, const Caption& title, const Skin& icon, Colour colour) {
  game.titleText = &AddTitle(game.Owner(), title, icon, colour);
  game.readyText = &AddShout(game.Owner(), kReady, kWhite);
  game.goText = &AddShout(game.Owner(), "GO", palette::kGreen);
  game.goText->GetBelow<Label>().style.size = 200;
}

// The digits start at 90, just where the face ends (26 + 64), and stay blank until a time is set.
Countdown AddClock(Object& parent, const Spot& spot) {
  Object& chip = AddPicture(parent, skin::kChip, spot).Owner();
  Image& face = AddPicture(chip, icon::kClock, At(anchor::kLeft, {26, 0}, {64, 64}), palette::kCyan);
  // Ranged right, so that the decimals keep their place as the seconds lose digits.
  Label& digits = AddLabel(chip, "", type::kNumber.Sized(60).Aligned(anchor::kRight), Inset(90, 4, 38, 4));
  return {&chip, &face, &digits};
}

// The dial's handle is local, so the bar keeps the addresses of the parts themselves, which live
// on in the scene.
TimingBar AddTimingBar(Object& parent, const Spot& spot) {
  const TimingDial dial = AddDial(parent, spot);
  TimingBar bar;
  bar.dial = &dial.object;
  bar.fill = &dial.fill;
  bar.pointer = &dial.pointer;
  bar.light = &dial.light;
  bar.frame = &dial.frame;
  bar.yellowMark = {&dial.yellow.inner, &dial.yellow.outer};
  bar.greenMark = {&dial.green.inner, &dial.green.outer};
  return bar;
}

Label& AddDialNumber(const TimingBar& bar, const std::string& number) {
  return AddLabel(*bar.dial, number, type::kNumber.Sized(64), Between({0.35f, 0.1f}, {0.65f, 0.3f}));
}

// Takes the same spot as a dial but may have another parent, so a cover can stay put while its
// dial changes layers.
Object& AddDialCover(Object& parent, const Spot& spot) {
  return AddPicture(parent, skin::kDialBase, spot, Faded(kBlack, 0.6f)).Owner();
}

Button& AddStopButton(Object& parent, PressAction action) {
  const PictureButton stop =
      AddPushButton(parent, "StopsTheBar", skin::kStopPush, kStopSpot, std::move(action));
  WriteStop(stop.object);
  // The script must enable the button when the pointer starts to matter; until then a press has no
  // effect.
  stop.button.interactable = false;
  return stop.button;
}

Image& AddStopPicture(Object& parent) {
  Image& picture = AddPicture(parent, skin::kStopPush, kStopSpot);
  WriteStop(picture.Owner());
  return picture;
}

CueSprites LoadCueSprites() {
  CueSprites sprites{.QuestionSprite = skin::kHiddenCue.Load()};
  for (const CueColour colour : kCueColours) {
    sprites.SetAs[IndexOf(colour)] = kColourLooks[IndexOf(colour)].cue.Load();
  }
  return sprites;
}

// The one source of a button's place, so the tutorials' lit copies and hands land on the real
// buttons.
Spot ColourButtonSpot(CueColour colour) {
  const ColourLook& look = kColourLooks[IndexOf(colour)];
  return At(look.corner, look.offset, kColourButtonSize);
}

const Skin& ColourButtonSkin(CueColour colour) { return kColourLooks[IndexOf(colour)].button; }

ColourButtons AddColourButtons(Object& parent, const std::function<void(CueColour)>& onPress) {
  ColourButtons row;
  for (const CueColour colour : kCueColours) {
    const ColourLook& look = kColourLooks[IndexOf(colour)];
    // Each action copies onPress, since the parameter is a reference and the buttons outlive this
    // call.
    row.buttons[IndexOf(colour)] =
        &AddPushButton(parent, look.operation, look.button, ColourButtonSpot(colour), [onPress, colour] {
           onPress(colour);
         }).button;
  }
  row.DeactivateAllButtons();
  return row;
}

// The offset puts the hand to the lower right of the target's centre, whatever the target's size.
Object& AddTappingHand(Object& parent, const Spot& target, float tapsPerSecond) {
  Object& hand = AddPicture(parent, skin::kTapHand, Beside(target, {70, -86}, {135, 167})).Owner();
  Tilt(hand, 25);
  hand.Add<Throb>(Vec2(6, -10), 0.06f, tapsPerSecond);
  return hand;
}

Object& AddTapMarks(Object& parent) {
  Object& marks = AddHiddenGroup(parent, "Tap marks");
  for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight}) {
    // The offset changes sign at the right corner, so the two marks mirror each other.
    const Spot spot = At(corner, {corner == anchor::kBottomLeft ? 70 : -70, 90}, {290, 290});
    AddLight(marks, skin::kGlow, Beside(spot, {0, 0}, {560, 560}), Faded(palette::kAmber, 0.55f));
    AddPicture(marks, skin::kPowerPush, spot).Owner().Add<Throb>(Vec2(0), 0.05f, 5);
    AddCallout(marks, kTap, Beside(spot, {0, 190}, {380, 100}), kWhite).style.size = 80;
    AddTappingHand(marks, spot, 5);
  }
  return marks;
}

// The marks come first, so the invisible button lies over them and receives the touch.
Button& AddTapArea(Object& parent, std::string name, PressAction action) {
  Object& marks = AddTapMarks(parent);
  Button& area = AddInvisibleButton(parent, std::move(name), std::move(action), kBeyondTheEdges);
  // A tap counts as the finger lands and not as it lifts, which suits fast tapping.
  area.actsOn = Button::ActsOn::TouchDown;
  area.interactable = false;
  area.Owner().Add<PressPrompt>(area, marks);
  return area;
}

}  // namespace pellumar
