// Publishes the scene's managers, for components that are made at run time and so have no scene links.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class ActionAnimationManager;
class AudioManagerScript;
class CameraManagersScript;
class GAMECORESCRIPT;
class MissionRecord;
class NewPoolManager;
class SavingUtilities;
class THEPLAYERSTATS;
class TovraneSave;

// Sits on the GameCore object, beside the managers. They are published at the end of the first frame, and
// the mission record a frame later.
class StaticScript : public Component {
 public:
  static inline GAMECORESCRIPT* _sceneGameCore = nullptr;
  static inline AudioManagerScript* _sceneAudioManager = nullptr;
  static inline ActionAnimationManager* _sceneActionAnimation = nullptr;
  static inline NewPoolManager* _scenePoolManager = nullptr;
  static inline CameraManagersScript* _sceneCamManager = nullptr;
  static inline THEPLAYERSTATS* _scenePlayerStats = nullptr;
  static inline SavingUtilities* _sceneSaveUtils = nullptr;
  static inline TovraneSave* _tovrane_save = nullptr;
  static inline MissionRecord* _lvlUpScript = nullptr;
  static inline bool SelectOn = true;  // the menus are up

  Object* GameData = nullptr;         // carries the save manager and the record; may be unset
  Object* _collectionPage = nullptr;  // carries the mission record

 private:
  void Start() override { Run(RegisterScripts()); }
  Sequence RegisterScripts();
};

}  // namespace pellumar
