// The advert manager's showing of full-screen adverts, and what they pay.
#include "progress/advert_manager.hpp"
#include "progress/save_manager.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {
namespace {

constexpr int kInterstitialShards = 1;
constexpr int kVideoShards = 5;
// In game time, which stands still under an advert: so it runs out only while nothing covers the screen.
constexpr float kPatience = 3;

bool EndsShowing(AdvertEvent event) {
  return event == AdvertEvent::Closed || event == AdvertEvent::FailedToOpen;
}

}  // namespace

// The menus stay hidden until a showing ends, so one of which the network says nothing counts as failed.
void BrolvexAds::Show(HeldAdvert& advert, std::function<void(int)> onEarned) {
  const auto listener = advert->listener;
  const SequenceId timeOut = Run(After(kPatience, [listener] { listener(AdvertEvent::FailedToOpen); }));
  advert->listener = [this, listener, timeOut](AdvertEvent event) {
    if (EndsShowing(event)) Stop(timeOut);
    listener(event);
  };
  advert->Show(std::move(onEarned));
}

void BrolvexAds::InterstitialShow() {
  const Slot slot = _interstitialAd[A] ? A : B;
  HeldAdvert& advert = _interstitialAd[slot];
  if (advert && advert->IsShowable()) {
    Show(advert);
    _saveUtils->_adsLoaded = true;
    _gamecore->TambahJumlahSpin(kInterstitialShards);
    _interstisial_Ready[slot] = false;
    return;
  }
  Interstisial_StartAgain(slot);
  if (!advert) Interstisial_StartAgain(A);
  _intestitialEnd = true;
}

void BrolvexAds::OnInterstitialEvent(Slot slot, AdvertEvent event) {
  if (event == AdvertEvent::Seen || event == AdvertEvent::Opened) {
    _saveUtils->_adsLoaded = true;
  } else if (event == AdvertEvent::Closed) {
    Interstisial_StartAgain(slot);
  } else if (event == AdvertEvent::FailedToOpen) {
    Interstitial_Retry(slot);
    _saveUtils->_adsLoaded = false;
  }
  if (EndsShowing(event)) _intestitialEnd = true;
}

void BrolvexAds::ShowRewardedAds() {
  if (_isEndingType || !_rewardedAd || !_rewardedAd->IsShowable())
    return OnVideoEvent(AdvertEvent::FailedToOpen);
  Show(_rewardedAd, [this](int /*amount*/) { GivePlayerReward(); });
}

void BrolvexAds::GivePlayerReward() {
  if (_isEndingType) return;
  _gamecore->TambahJumlahSpin(kVideoShards);
  // At once, or a player who quits from the front page would have watched for nothing.
  _gamecore->_tovrane_save->StoreCounters();
}

void BrolvexAds::OnVideoEvent(AdvertEvent event) {
  if (!EndsShowing(event)) return;
  BackFromRewardAds();
  event == AdvertEvent::Closed ? DelayedLoadingRewardAds() : Reward_A_Retry();
}

void BrolvexAds::ShowRewardedInterstitialAd() {
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->IsShowable()) return ReInterClosed();
  Show(_rewardedInterstitialAd, [this](int /*amount*/) { Reward_of_ReInter(); });
}

void BrolvexAds::Reward_of_ReInter() { _gamecore->_player_get_reward_Interstitial = true; }

// A spent advert must not be offered again. The return to the menu loads the next.
void BrolvexAds::OnRewardedInterstitialEvent(AdvertEvent event) {
  if (EndsShowing(event)) _rewardedInterstitialAd.reset();
}

void BrolvexAds::ReInterClosed() {
  _gamecore->haltedBecauseRewardInterstitial = false;
  LoadRewardedInterstitial();
}

}  // namespace pellumar
