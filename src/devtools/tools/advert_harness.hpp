// Loads and shows a rewarded interstitial apart from the advert manager, and logs every step.
#pragma once

#include "platform/scene/object.hpp"
#include "platform/services/advert_network.hpp"

namespace pellumar {

class AdsScript : public Component {
 public:
  AdvertNetwork* network = nullptr;
  Object* AdLoadedStatus = nullptr;
  std::string _adUnitId;

  void LoadAd();
  void ShowAd();
  void DestroyAd();
  void LogResponseInfo() const;

 private:
  void OnLoaded(std::unique_ptr<FullScreenAdvert> advert, const ServiceError& error);
  void LogEvent(AdvertEvent event) const;

  std::unique_ptr<FullScreenAdvert> _rewardedInterstitialAd;
};

}  // namespace pellumar
