// The advert manager's start: consent, the first loads, and the reloads and retries of each kind.
#include "progress/advert_manager.hpp"
#include "progress/save_manager.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {
namespace {

constexpr int kBannerShards = 1;
// With `DelayTime` at 20, step 5 waits 20 * 25 = 500 seconds, the longest wait there is.
constexpr int kLastRetryStep = 5;

// Logs and tests in one call, so a caller can branch on the result; without an error it logs
// nothing.
bool Failed(std::string_view what, const ServiceError& error) {
  if (error) Log("{} failed: {}", what, *error);
  return error.has_value();
}

}  // namespace

void BrolvexAds::Start() {
  if (_set_As_Commercial) {
    // The cast assigns the identifiers' base part alone. It comes before any load, since each load
    // reads its unit from there.
    static_cast<AdvertIdentifiers&>(*this) = brolvexIDs;
    testMode->Destroy();
  } else {
    FPSCounter->Show();
    testMode->Show();
  }
  const ConsentEnquiry enquiry{.ownDevices = {consentTestDevice},
                               .pretendedRegion = "European Economic Area"};
  consent->Enquire(enquiry, [this](const ServiceError& error) { OnConsentInfoUpdated(error); });
  // The flag is static and so outlives this object: once the network has started, a later instance
  // in the same run does not connect again.
  if (!_isInitialized) network->Connect([this](const auto& adapters) { OnNetworkStarted(adapters); });
}

void BrolvexAds::OnConsentInfoUpdated(const ServiceError& error) {
  if (!Failed("The consent enquiry", error) && consent->HasPrompt()) LoadConsentForm();
}

void BrolvexAds::LoadConsentForm() {
  consent->FetchPrompt([this](std::unique_ptr<ConsentPrompt> form, const ServiceError& error) {
    OnLoadConsentForm(std::move(form), error);
  });
}

void BrolvexAds::OnLoadConsentForm(std::unique_ptr<ConsentPrompt> form, const ServiceError& error) {
  if (Failed("Loading the consent form", error)) return;
  _consentForm = std::move(form);
  // `OnShowForm` fetches a form again after a showing without error. The round ends when `MustAsk`
  // turns false, and the last form is then held but not shown.
  if (consent->MustAsk()) _consentForm->Show([this](const ServiceError& shown) { OnShowForm(shown); });
}

// A form that was dismissed without an answer is shown again.
void BrolvexAds::OnShowForm(const ServiceError& error) {
  if (!Failed("Showing the consent form", error)) LoadConsentForm();
}

// No list at all means failure: `_isInitialized` stays false and nothing is loaded from here. An
// empty list still counts as started.
void BrolvexAds::OnNetworkStarted(const std::optional<std::vector<AdvertNetwork::Adapter>>& adapters) {
  if (!adapters) return Log("The advert network could not be started");
  for (const AdvertNetwork::Adapter& adapter : *adapters)
    Log("Adapter {} is {}", adapter.name, adapter.state);
  Log("The advert network has started");
  // `LoadRewardedInterstitial` does nothing until the flag below is set. The sequence gets there
  // only after two waits of a second, when it has been.
  Run(DelayedLoadingAds());
  _isInitialized = true;
}

// Spreads the first loads out: banner at 0 seconds, A at 1, the rewarded interstitial at 2, the
// video at 3 and B at 13.5.
Sequence BrolvexAds::DelayedLoadingAds() {
  LoadBannerAd();
  co_await Seconds{1};
  RequestAndLoadInterstitialAd(A);
  co_await Seconds{1};
  LoadRewardedInterstitial();
  co_await Seconds{1};
  LoadRewardAd();
  co_await Seconds{10.5f};
  RequestAndLoadInterstitialAd(B);
}

void BrolvexAds::OpenAdInspector() {
  network->OpenDiagnostics(
      [](const ServiceError& error) { Failed("Opening the advert diagnostics", error); });
}

// Serves banners and full-screen adverts alike. An empty pointer leaves the status object as it
// was.
template <class Kind>
void BrolvexAds::DestroyAd(std::unique_ptr<Kind>& advert) {
  if (advert) AdLoadedStatus->Hide();
  advert.reset();
}

// The view is made once and then reused, so a retry only loads it again.
void BrolvexAds::LoadBannerAd() {
  if (!_bannerView) CreateBannerView();
  _bannerView->Load();
}

void BrolvexAds::CreateBannerView() {
  DestroyAd(_bannerView);
  _bannerView = network->MakeBanner(Banner_AD_ID);
  // Set before `LoadBannerAd` calls `Load`, so that the outcome of the first load has somewhere to
  // go.
  _bannerView->listener = [this](AdvertEvent event) { OnBannerEvent(event); };
}

void BrolvexAds::OnBannerEvent(AdvertEvent event) {
  if (event == AdvertEvent::Loaded) {
    ShowBannerAd();
    AdLoadedStatus->Show();
    _saveUtils->_adsLoaded = true;
  } else if (event == AdvertEvent::LoadFailed) {
    BannerRetry();
    _saveUtils->_adsLoaded = false;
  } else if (event == AdvertEvent::Closed) {
    // `BannerRetry` adds its own wait to this minute: after a successful load the count is 1, so
    // with a base of 20 the reload comes after 60 + 20 = 80 seconds.
    Run(After(60, [this] { BannerRetry(); }));
  }
}

// The network shows a loaded banner by itself: this only pays for it.
void BrolvexAds::ShowBannerAd() {
  BannerRetryNumber = 1;
  _gamecore->TambahJumlahSpin(kBannerShards);
}

void BrolvexAds::HideBannerAd() {
  if (_bannerView) _bannerView->Hide();
}

// A load that fails is not retried.
void BrolvexAds::Request(AdvertFormat format, const std::string& unit,
                         std::function<void(HeldAdvert)> onLoaded) {
  // Neither an error nor an empty advert gets through, so the `onLoaded` handlers use the pointer
  // without a check.
  network->Load(format, unit, [onLoaded](HeldAdvert advert, const ServiceError& error) {
    if (advert && !error) onLoaded(std::move(advert));
  });
}

// The slot is emptied before the request and stays empty until a load succeeds. While A is empty,
// `InterstitialShow` turns to B.
void BrolvexAds::RequestAndLoadInterstitialAd(Slot slot) {
  DestroyAd(_interstitialAd[slot]);
  Request(AdvertFormat::Interstitial, Interstitial_AD_ID[slot], [this, slot](HeldAdvert advert) {
    // Must be set before the advert is shown, because `Show` copies this listener and wraps it.
    advert->listener = [this, slot](AdvertEvent event) { OnInterstitialEvent(slot, event); };
    _interstitialAd[slot] = std::move(advert);
    // Both slots share the count, so a load in either one takes the other back to the shortest
    // wait too.
    InterstitialRetryNumber = 1;
    _interstisial_Ready[slot] = true;
    AdLoadedStatus->Show();
  });
}

void BrolvexAds::Interstisial_StartAgain(Slot slot) {
  Run(After(2, [this, slot] { RequestAndLoadInterstitialAd(slot); }));
}

void BrolvexAds::LoadRewardAd() {
  // While this is true, `ShowRewardedAds` shows nothing and `GivePlayerReward` pays nothing. Each
  // reload sets it, so the menu has to clear it before every video.
  _isEndingType = true;
  DestroyAd(_rewardedAd);
  _rewardAdsReady = false;
  Request(AdvertFormat::RewardedVideo, Video_AD_ID, [this](HeldAdvert advert) {
    advert->listener = [this](AdvertEvent event) { OnVideoEvent(event); };
    _rewardedAd = std::move(advert);
    RewardRetryNumber = 1;
    HidupkanTombolIklan();
    _rewardAdsReady = true;
    AdLoadedStatus->Show();
  });
}

// `OnVideoEvent` calls this from within the advert's own listener. The wait lets that listener
// return before `LoadRewardAd` destroys the advert.
void BrolvexAds::DelayedLoadingRewardAds() {
  Run(After(0.5f, [this] { LoadRewardAd(); }));
}

void BrolvexAds::LoadRewardedInterstitial() {
  _rewardedInterstitialAd.reset();
  if (!_isInitialized) return;  // a battle's end asks for one whether or not the network ever started
  Request(AdvertFormat::RewardedInterstitial, ReInter_AD_ID, [this](HeldAdvert advert) {
    advert->listener = [this](AdvertEvent event) { OnRewardedInterstitialEvent(event); };
    _rewardedInterstitialAd = std::move(advert);
  });
}

void BrolvexAds::BannerRetry() {
  BackOff(BannerRetryNumber, [this] { LoadBannerAd(); });
}

void BrolvexAds::Interstitial_Retry(Slot slot) {
  BackOff(InterstitialRetryNumber, [this, slot] { RequestAndLoadInterstitialAd(slot); });
}

void BrolvexAds::Reward_A_Retry() {
  BackOff(RewardRetryNumber, [this] { LoadRewardAd(); });
}

// Loading this kind does not reset its count; only `BackOff` does, after the last step.
void BrolvexAds::ReInterRetry() {
  BackOff(ReInterRetryNumber, [this] { LoadRewardedInterstitial(); });
}

// Retries in a row wait 1, 4, 9, 16 and 25 times the base, and then begin again.
void BrolvexAds::BackOff(int& retryNumber, std::function<void()> load) {
  // With a base of 20 the waits are 20, 80, 180, 320 and 500 seconds. The fifth leaves the count
  // at 6, which the check after the load turns back into 1. The count is held by reference across
  // the wait, so it must be a member and not a local.
  const int step = retryNumber++;
  Run(After(DelayTime * static_cast<float>(step * step), [&retryNumber, load] {
    load();
    if (retryNumber > kLastRetryStep) retryNumber = 1;
  }));
}

// The parameters are taken by value because the sequence outlives the call: a reference to a
// caller's temporary would dangle after the wait.
Sequence BrolvexAds::After(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace pellumar
