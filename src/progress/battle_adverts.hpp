// What a battle asks of the advert manager: the rewarded interstitial that is offered before the first
// attack.
#pragma once

namespace pellumar {

class BattleAdverts {
 public:
  virtual bool HoldsRewardedInterstitial() const = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual void ShowRewardedInterstitialAd() = 0;

 protected:
  ~BattleAdverts() = default;
};

}  // namespace pellumar
