// The offer of an advert for extra shards, before a battle's first attack. The battle goes on however the
// offer is closed.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

class ShardWallet;

class ReardInterstitialDismissalScript : public Component {
 public:
  Label* _rewarded_number_text = nullptr;
  Label* _countdown = nullptr;
  ShardWallet* _gamecore = nullptr;

  void WatchAdsNow();
  void DisMissTheAds() { Owner().Hide(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CountDown_Text();
};

}  // namespace pellumar
