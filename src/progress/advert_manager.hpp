// The advert manager: it asks for consent, keeps adverts loaded, shows them and pays their shards. Loading
// is in advert_loading.cpp and showing in advert_showing.cpp.
#pragma once

#include <array>

#include "platform/scene/object.hpp"
#include "platform/services/advert_network.hpp"
#include "platform/services/consent.hpp"
#include "progress/battle_adverts.hpp"

namespace pellumar {

class SavingUtilities;
class ShardWallet;

// The defaults are the test units.
struct AdvertIdentifiers {
  std::string App_ID = "pellumar";
  std::string Banner_AD_ID = "test/banner";
  std::array<std::string, 2> Interstitial_AD_ID{"test/interstitial", "test/interstitial"};
  std::string Video_AD_ID = "test/rewarded-video";
  std::string ReInter_AD_ID = "test/rewarded-interstitial";
};

class BrolvexAds : public Component, public BattleAdverts, public AdvertIdentifiers {
 public:
  // Of the two interstitials. B is shown only while A is empty.
  enum Slot { A, B };

  static inline bool _isInitialized = false;

  AdvertNetwork* network = nullptr;
  ConsentService* consent = nullptr;
  ShardWallet* _gamecore = nullptr;
  SavingUtilities* _saveUtils = nullptr;
  Object* AdLoadedStatus = nullptr;
  Object* FPSCounter = nullptr;
  Handle<Object> testMode;

  bool _set_As_Commercial = false;
  AdvertIdentifiers brolvexIDs;  // for commercial mode
  std::string consentTestDevice;
  float DelayTime = 20;  // the base of the back-off, in seconds

  // The calls into the menu: "turn the advert button on" when a video has loaded, and the end of its video.
  std::function<void()> HidupkanTombolIklan = [] {};
  std::function<void()> BackFromRewardAds = [] {};

  bool _intestitialEnd = false;  // every `InterstitialShow` sets it in the end
  bool _isEndingType = false;    // the menu clears it before it asks for the video
  bool _rewardAdsReady = false;
  std::array<bool, 2> _interstisial_Ready{};

  void InterstitialShow();
  // Ends in `BackFromRewardAds`, whatever becomes of the video.
  void ShowRewardedAds();

  bool HoldsRewardedInterstitial() const override { return _rewardedInterstitialAd != nullptr; }
  void LoadRewardedInterstitial() override;
  void ShowRewardedInterstitialAd() override;
  void ReInterRetry();

  void HideBannerAd();
  void OpenAdInspector();

 private:
  using HeldAdvert = std::unique_ptr<FullScreenAdvert>;

  void Start() override;
  void OnConsentInfoUpdated(const ServiceError& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::unique_ptr<ConsentPrompt> form, const ServiceError& error);
  void OnShowForm(const ServiceError& error);
  void OnNetworkStarted(const std::optional<std::vector<AdvertNetwork::Adapter>>& adapters);
  Sequence DelayedLoadingAds();

  void LoadBannerAd();
  void CreateBannerView();
  void OnBannerEvent(AdvertEvent event);
  void ShowBannerAd();
  void BannerRetry();

  void Request(AdvertFormat format, const std::string& unit, std::function<void(HeldAdvert)> onLoaded);
  template <class Kind>
  void DestroyAd(std::unique_ptr<Kind>& advert);
  void RequestAndLoadInterstitialAd(Slot slot);
  void Interstisial_StartAgain(Slot slot);
  void Interstitial_Retry(Slot slot);
  void LoadRewardAd();
  void DelayedLoadingRewardAds();
  void Reward_A_Retry();
  void BackOff(int& retryNumber, std::function<void()> load);
  Sequence After(float seconds, std::function<void()> action);

  void Show(HeldAdvert& advert, std::function<void(int)> onEarned = {});
  void OnInterstitialEvent(Slot slot, AdvertEvent event);
  void OnVideoEvent(AdvertEvent event);
  void OnRewardedInterstitialEvent(AdvertEvent event);
  void GivePlayerReward();
  void Reward_of_ReInter();
  void ReInterClosed();

  std::unique_ptr<ConsentPrompt> _consentForm;
  std::unique_ptr<BannerAdvert> _bannerView;
  std::array<HeldAdvert, 2> _interstitialAd;
  HeldAdvert _rewardedAd;
  HeldAdvert _rewardedInterstitialAd;

  int BannerRetryNumber = 1;
  int InterstitialRetryNumber = 1;  // of both slots
  int RewardRetryNumber = 1;
  int ReInterRetryNumber = 1;
};

}  // namespace pellumar
