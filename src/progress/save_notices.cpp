#include "progress/save_notices.hpp"

#include "progress/save_manager.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {

Sequence DotCycle::CountDownOnCloudSaving() {
  constexpr int kMostDots = 11;
  while (true) {
    for (int dots = 0; dots <= kMostDots; ++dots) {
      _countdown_text->text = _language_countdown + std::string(dots, '.');
      co_await Seconds{1};
    }
    co_await NextFrame{};
  }
}

void CloudSaveNotificationScript::OnEnable() {
  Run(StartShowingMessage());
  Run(ShowSuccessMessage());
}

Sequence CloudSaveNotificationScript::StartShowingMessage() {
  BackImage->colour = _color;
  _showRetryButton->Hide();
  whileWaiting->Show();
  co_await Seconds{2};
  Run(CountDownOnCloudSaving());
  // The data is in, and the short notice will say what the cloud did.
  if (SavingUtilities::isCloudDataLoaded) co_return;
  shortWait->Hide();
  DarkerScreenContainer->Show();
}

// The data on the device is often ready before the cloud has said anything, and only a read that came
// through is a success. A cloud that is still quiet when the wait for it is over has failed too.
Sequence CloudSaveNotificationScript::ShowSuccessMessage() {
  constexpr float kWaitForTheCloud = 2;  // once the saved data is loaded
  constexpr float kShowingTheOutcome = 2;
  using CloudLoad = SavingUtilities::CloudLoad;
  co_await Until{[] { return SavingUtilities::isCloudDataLoaded; }};
  const double givingUp = Time().now + kWaitForTheCloud;
  co_await Until{[this, givingUp] {
    return _saver->CloudLoadOutcome() != CloudLoad::Waiting || Time().now >= givingUp;
  }};
  whileWaiting->Hide();
  (_saver->CloudLoadOutcome() == CloudLoad::Read ? _success_showing_text : failureText)->Show();
  co_await Seconds{kShowingTheOutcome};
  Owner().Destroy();
}

Sequence CloudSaveNotificationScript::SignInRetry() {
  _showRetryButton->Hide();
  co_await Seconds{1};
  _saver->SignIn();
}

// Nothing was loaded from the cloud, so the wait for its answer ends here too.
void CloudSaveNotificationScript::ContinueWithoutSave() {
  StopSequences();
  whileWaiting->Hide();
  failureText->Show();
  Run(ContinueWithoutSaveCoroutines());
}

Sequence CloudSaveNotificationScript::ContinueWithoutSaveCoroutines() {
  SavingUtilities::isCloudDataLoaded = true;
  ShardWallet::_waitForSave = false;
  co_await Seconds{1};
  Owner().Destroy();
}

}  // namespace pellumar
