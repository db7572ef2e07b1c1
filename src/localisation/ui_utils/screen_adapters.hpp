// Adapters that fit one thing to the screen once, and then remove themselves.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class Camera;
class Canvas;

// A simpler stand-in for `ScreenSizeManagers`, with thresholds of its own.
class SingleResolutionAdjusterScript : public Component {
 public:
  Camera* _selectionCam = nullptr;
  Canvas* _selectionCanvas = nullptr;
  Canvas* _gameCanvas = nullptr;

 private:
  void OnEnable() override { Run(RepositionThis()); }
  Sequence RepositionThis();

  bool extraWide = false;
};

// Puts its element at a given pixel on three particular screens.
class RepositionAndResize : public Component {
 public:
  bool AssignSmallerScreen = false;  // whether 800 by 480 is one of them
  bool _isStopButton = false;        // which is never moved
  Vec2 _on_800x480{0};
  Vec2 _on_2732x2048{2680, 110};
  Vec2 _on_1536x2048{1980, 65};  // for a screen 2048 wide and 1536 high

 private:
  void OnEnable() override { Run(RepositionThis()); }
  Sequence RepositionThis();
};

// Shifts its element on screens narrower than 1.8 to 1, the more the narrower, and then shows an object.
class UI_Scale_Adjuster : public Component {
 public:
  Handle<Object> _objectToActivate;
  float _xRange = 80;  // the least that it shifts by, if it shifts at all
  float _yRange = 30;
  bool changeDownward = false;
  bool changeToLeft = false;
  bool _change_Horizontal_Only = false;  // both, like neither, shifts it both ways
  bool _change_Vertical_Only = false;

 private:
  void OnEnable() override { Run(AdjustPosition()); }
  Sequence AdjustPosition();
};

}  // namespace pellumar
