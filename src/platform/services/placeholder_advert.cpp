#include "platform/services/placeholder_advert.hpp"

#include <cmath>

namespace pellumar {

void PlaceholderAdvert::Present(AdvertFormat format, std::function<void()> onWatched,
                                std::function<void()> onClosed) {
  constexpr float kPlainSeconds = 2, kRewardedSeconds = 4;
  const bool rewards = format != AdvertFormat::Interstitial;
  onWatched_ = std::move(onWatched);
  onClosed_ = std::move(onClosed);
  rewardNote->SetShown(rewards);
  skipButton->SetShown(rewards);
  Owner().Show();
  Run(CountDown(rewards ? kRewardedSeconds : kPlainSeconds));
}

Sequence PlaceholderAdvert::CountDown(float seconds) {
  whenOver->Hide();
  whileRunning->Show();
  for (float left = seconds; left > 0; left -= Time().realDelta) {
    // Rounded up, so with 3.2 seconds left it reads 4, and 0 never shows.
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    progress->SetFill(1 - left / seconds);
    co_await NextFrame{};
  }
  progress->SetFill(1);
  whileRunning->Hide();
  whenOver->Show();
  onWatched_();
}

void PlaceholderAdvert::CloseAdvert() {
  // By now the countdown has called `onWatched_`, so closing this way gives up no reward.
  if (whenOver->IsShown()) SkipAdvert();
}

void PlaceholderAdvert::SkipAdvert() {
  Owner().Hide();
  onClosed_();
}

}  // namespace pellumar
