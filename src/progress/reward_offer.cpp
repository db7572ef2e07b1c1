/*
 * Fills in the reward and counts down whenever the offer is enabled, then starts the advert and
 * hides the offer.
 */
#include "progress/reward_offer.hpp"

#include "localisation/text_store.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {

void ReardInterstitialDismissalScript::OnEnable() {
  _rewarded_number_text->text = std::to_string(ShardWallet::_interstitial_Reward);
  Run(CountDown_Text());
}

// The halt is lifted here, so the ways of closing need not do it themselves.
void ReardInterstitialDismissalScript::OnDisable() { _gamecore->haltedBecauseRewardInterstitial = false; }

Sequence ReardInterstitialDismissalScript::CountDown_Text() {
  for (int seconds = 5; seconds > 0; --seconds) {
    _countdown->text = fmt::format("{}{} {}", UserLanguageScript::Text(TextKey::UIW0005), seconds,
                                   UserLanguageScript::Text(TextKey::UIS0008));
    co_await Seconds{1};
  }
  WatchAdsNow();
}

// The countdown ends here too, after five one-second waits.
void ReardInterstitialDismissalScript::WatchAdsNow() {
  _gamecore->PlayReward_Inter();
  Owner().Hide();
}

}  // namespace pellumar
