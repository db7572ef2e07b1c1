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
  shortWait->Hide();
  DarkerScreenContainer->Show();
}

Sequence CloudSaveNotificationScript::ShowSuccessMessage() {
  co_await Until{[] { return SavingUtilities::isCloudDataLoaded; }};
  whileWaiting->Hide();
  (_saver->LoadedWithoutTheCloud() ? failureText : _success_showing_text)->Show();
  co_await Seconds{2};
  Owner().Destroy();
}

Sequence CloudSaveNotificationScript::SignInRetry() {
  _showRetryButton->Hide();
  co_await Seconds{1};
  _saver->SignIn();
}

// Nothing was loaded from the cloud, so the wait for the success text ends here too.
void CloudSaveNotificationScript::ContinueWithoutSave() {
  StopSequences();
  whileWaiting->Hide();
  Run(ContinueWithoutSaveCoroutines());
}

Sequence CloudSaveNotificationScript::ContinueWithoutSaveCoroutines() {
  SavingUtilities::isCloudDataLoaded = true;
  ShardWallet::_waitForSave = false;
  co_await Seconds{1};
  Owner().Destroy();
}

}  // namespace pellumar
