// Two tools for viewing a special attack on the stage without playing a battle. Each switch is cleared in
// the frame in which it is acted on.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class ActionAnimationManager;
class Animator;
class CameraManagersScript;
class NewPoolManager;
class PlayerScript;
class PoolManager;
class SoftLoaderScript;

// Prepares a test stage each time that it is enabled. Its switches wait for that.
class AnimTestScript : public Component {
 public:
  NewPoolManager* _poolMan = nullptr;
  SoftLoaderScript* _softLoad = nullptr;
  CameraManagersScript* _camMan = nullptr;
  ActionAnimationManager* _actionMan = nullptr;
  Object* _directionContainer = nullptr;  // shown with the test stage

  bool TestAnim = false;   // plays the hero's special attack
  bool PauseAnim = false;  // pauses the hero, or lets it go on

 private:
  void OnEnable() override { Run(SoftLoadPrepare()); }
  void Update() override;
  Sequence SoftLoadPrepare();
  Sequence StartViewingAnim();

  bool stageIsReady_ = false;
};

// Works on whoever stands in two containers of the older roster's stage when it starts.
class CharAnimControlScript : public Component {
 public:
  PoolManager* _poolMan = nullptr;
  Object* _playerContainer = nullptr;
  Object* _enemyContainer = nullptr;
  float _timeToWait = 0;  // from the release of the special to the end of the sequence

  bool _playPlayerTest = false;  // runs the sequence
  bool _pauseAnim = false;       // pauses both fighters, or lets them go on
  bool _hideEnemy = false;       // during the sequence; this one stays set

 private:
  void Start() override;
  void Update() override;
  Sequence PlayerSpecialCoroutines();

  Animator* _playerAnim = nullptr;
  Animator* _enemyAnim = nullptr;
  PlayerScript* _playerScript = nullptr;
  PlayerScript* _enemyScript = nullptr;
  bool pauseInitiated = false;  // since the sequence started
};

}  // namespace pellumar
