// Receives a fighter's animation events and turns them into battle signals, camera cuts, effects and sounds.
#pragma once

#include <string>

#include "fight/fighters/fighter_voice.hpp"
#include "fight/side.hpp"
#include "localisation/caption.hpp"
#include "platform/ui/sprite.hpp"

namespace pellumar {

class Animator;
class CharViewMesh;

enum class BodyCam { A, B, C };
enum class Arc { A, B };  // the two electric effects of a special attack

inline constexpr std::array kBodyCams{BodyCam::A, BodyCam::B, BodyCam::C};

class PlayerScript : public FighterVoice {
 public:
  std::array<Object*, kBodyCams.size()> Camera{};
  Object* SpecialEmptyContainer = nullptr;
  CharViewMesh* _playerMesh = nullptr;
  Animator* thisAnimator = nullptr;
  Colour __player_Aura{0.15f, 0.3f, 0.75f, 1};
  int PlayerSpecialRequiredButtonNumbers = 5;
  bool _charIsHero = true;  // not a monster, whichever side it fights on
  const Sprite* _charPic_s = nullptr;
  std::string _nameOfCharacterA = "Brisal";
  Caption _nameOfCharacterB{" "};
  Caption _PlayerIntroDialogue{"I can do this !!"};

  Side playerStatus = Side::Enemy;
  int CurrentAttackNumber = 0;     // hits finished in this beat-em turn
  bool AskReactionNormal = false;  // its hit waits for the opponent's reaction

  // The flow of the battle.
  void EndIntro();
  // The intro of that side is over, whichever this fighter is on.
  void EndIntroOf(Side side);
  void EndPlayerEntry();
  void PlayIntroMusic() { Run(PlayIntroMusicCoroutines()); }
  void GetReaction();
  void EndAttack();
  void PauseEnemyAttack();
  void BlockReady();
  void DefenseHits();
  void BlockingHits();
  void BlockingEnd();
  // As `BlockingEnd`, but it never ends the battle.
  void CheckBlockingEnd();
  void EndingAnimation();
  void EndEA();
  void LevelUpIdleReady();
  void LevelUpSuccessEnd();
  void WhiteSplash();

  // Cameras and mesh.
  void CamOn(BodyCam camera);
  void CamOff(BodyCam camera) { Camera[static_cast<int>(camera)]->Hide(); }
  void KillAllCam();
  void MakeMeshVisible();
  void MakeMeshHidden();
  void ResetLight();
  void DeadLight();

  // Effects.
  void ShakeStage();
  void CrashOn();
  void Explod();
  void SpecialExplosion();
  void CrashOff();
  void ActivateSpecialScript();
  void Electric(Arc arc);
  void Success_Particles();

  // Sounds of the audio manager's that depend on the fighter.
  void Breathe();
  // From its start, even if it is playing.
  void Reveal();

 private:
  Sequence PlayIntroMusicCoroutines();
  Sequence KillAllCamSoon();
  bool IsFinished() const;
};

// Enough for a model that only makes an entrance.
class EnemyScript : public Component {
 public:
  Object* CameraA = nullptr;
  Object* CameraB = nullptr;

  void CamAon() { CameraA->Show(); }
  void CamBon() { CameraB->Show(); }
  void EndEnemyIntro() { Run(EndEnemyIntroCoroutines()); }

 private:
  Sequence EndEnemyIntroCoroutines();
};

}  // namespace pellumar
