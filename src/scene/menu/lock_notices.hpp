// What a padlock on the versus page says: which mission opens it, and that shards do too.
#pragma once

#include "platform/ui/widgets.hpp"
#include "progress/character_code.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {

class VSPageLocker;

// Fills in the notice each time that it is shown.
class LockNotice : public Component {
 public:
  CharacterCode lock;  // a character's own lock is that of its first form
  Image* portrait = nullptr;
  Label* advice = nullptr;
  Label* price = nullptr;

 private:
  void OnEnable() override;
};

LockNotice& AddLockNotices(GameScene& game, VSPageLocker& locker);

}  // namespace pellumar
