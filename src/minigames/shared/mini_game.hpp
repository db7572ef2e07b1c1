// What the five mini-games have in common. Each sits on a folder that the battle shows to open it: the title
// blinks, the tutorial runs if it has not run yet, and the player is told to get ready.
#pragma once

#include "fight/hud/praise_banner.hpp"
#include "minigames/shared/blink.hpp"

namespace pellumar {

class ActionAnimationManager;
class AudioManagerScript;
class CameraManagersScript;
class GAMECORESCRIPT;
class NewPoolManager;

class MiniGame : public Component {
 public:
  Object* titleText = nullptr;
  Handle<Object> tutorialFolder;  // empty once the tutorial has run
  Object* readyText = nullptr;
  Object* goText = nullptr;

  void TellThePlayerToGetReady() { Run(TellThePlayerToGetReadyCoroutines()); }

 protected:
  virtual void Open() = 0;
  // The folder may be hidden at any moment, and nothing of that turn may reach the next one.
  virtual void Close() = 0;
  virtual Sequence TellThePlayerToGetReadyCoroutines() = 0;

  // Hands over to the tutorial, or else to the get-ready sequence.
  Sequence BlinkMechanicTitleCoRoutines(float unit);
  // A wait in the unit of the opening's steps.
  Seconds Beats(float count) const { return Seconds{_fasterText * count}; }
  // "READY" for that long, and the pause that comes before "GO".
  Sequence AnnounceReady(float seconds);
  void Appreciate(Praise praise);

  float _fasterText = 1;  // every opening after the first runs at half length

  GAMECORESCRIPT* _gamecore = nullptr;
  ActionAnimationManager* _animationMan = nullptr;
  AudioManagerScript* _audioMan = nullptr;
  CameraManagersScript* _camMan = nullptr;
  NewPoolManager* _poolMan = nullptr;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace pellumar
