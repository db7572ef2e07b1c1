// The screen that stands in for a full-screen advert: a short countdown in real time, then a close button.
// It holds the game's clock for as long as it is up.
#pragma once

#include <functional>

#include "platform/services/advert_network.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class PlaceholderAdvert : public Component {
 public:
  Label* countdown = nullptr;
  Image* progress = nullptr;
  Object* whileRunning = nullptr;
  Object* whenOver = nullptr;    // holds the close button
  Object* rewardNote = nullptr;  // shown for the formats that reward
  Object* skipButton = nullptr;  // likewise: it gives the reward up

  void Present(AdvertFormat format, std::function<void()> onWatched, std::function<void()> onClosed);
  // Does nothing until the countdown is over.
  void CloseAdvert();
  void SkipAdvert();

 private:
  void OnEnable() override { Time().held = true; }
  void OnDisable() override { Time().held = false; }
  Sequence CountDown(float seconds);

  std::function<void()> onWatched_;
  std::function<void()> onClosed_;
};

}  // namespace pellumar
