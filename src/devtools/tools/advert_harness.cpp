/*
 * Holds at most one rewarded interstitial and logs what happens to it. LoadAd drops the held one
 * and asks the network for another, OnLoaded takes ownership of the answer, and ShowAd plays it if
 * it is showable. AdLoadedStatus is lit by a successful load and put out by showing or destroying.
 */
#include "devtools/tools/advert_harness.hpp"

namespace pellumar {

void AdsScript::LoadAd() {
  DestroyAd();
  Log("Loading rewarded interstitial ad.");
  network->Load(AdvertFormat::RewardedInterstitial, _adUnitId,
                [this](auto advert, const ServiceError& error) { OnLoaded(std::move(advert), error); });
}

void AdsScript::OnLoaded(std::unique_ptr<FullScreenAdvert> advert, const ServiceError& error) {
  // Either failure returns before anything is stored. LoadAd has already emptied the slot and
  // hidden the status, so both stay that way.
  if (error) return Log("Rewarded interstitial ad failed to load an ad with error : {}", *error);
  if (!advert) {
    return Log("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
  }
  // The description has to be read before the move, which leaves advert null.
  Log("Rewarded interstitial ad loaded with response : {}", advert->Description());
  _rewardedInterstitialAd = std::move(advert);
  _rewardedInterstitialAd->listener = [this](AdvertEvent event) { LogEvent(event); };
  AdLoadedStatus->Show();
}

// The status goes out even if nothing could be shown. The advert itself stays held until
// DestroyAd, so its later events can still be logged and LogResponseInfo still works.
void AdsScript::ShowAd() {
  if (_rewardedInterstitialAd && _rewardedInterstitialAd->IsShowable()) {
    _rewardedInterstitialAd->Show([](int amount) { Log("Rewarded interstitial ad rewarded : {}", amount); });
  } else {
    Log("Rewarded interstitial ad is not ready yet.");
  }
  AdLoadedStatus->Hide();
}

void AdsScript::DestroyAd() {
  if (_rewardedInterstitialAd) Log("Destroying rewarded interstitial ad.");
  _rewardedInterstitialAd.reset();
  AdLoadedStatus->Hide();
}

void AdsScript::LogResponseInfo() const {
  if (_rewardedInterstitialAd) LogLine(_rewardedInterstitialAd->Description());
}

void AdsScript::LogEvent(AdvertEvent event) const {
  switch (event) {
    case AdvertEvent::Seen:
      return Log("Rewarded interstitial ad recorded an impression.");
    case AdvertEvent::Tapped:
      return Log("Rewarded interstitial ad was clicked.");
    case AdvertEvent::Opened:
      return Log("Rewarded interstitial ad full screen content opened.");
    case AdvertEvent::Closed:
      return Log("Rewarded interstitial ad full screen content closed.");
    case AdvertEvent::FailedToOpen:
      // The reason is read from the held advert, whose own listener brought the event here.
      return Log("Rewarded interstitial ad failed to open full screen content with error : {}",
                 _rewardedInterstitialAd->whyNotOpened);
    default:
      return;
  }
}

}  // namespace pellumar
