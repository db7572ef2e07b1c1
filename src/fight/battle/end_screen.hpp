// Fills in the end screen's reward each time that it is shown.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

class GAMECORESCRIPT;

class EndScreenCheckScript : public Component {
 public:
  Object* _wow_3x_Bonus = nullptr;
  Label* _bonus_shardNumber = nullptr;  // the reward as it was credited
  GAMECORESCRIPT* gamecore = nullptr;

 private:
  void OnEnable() override;
};

}  // namespace pellumar
