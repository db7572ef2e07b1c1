#include "progress/reward_offer.hpp"

#include "fight/battle/state_machine.hpp"
#include "scene/kit/kit.hpp"
#include "scene/progress/choices.hpp"
#include "scene/progress/progress.hpp"

namespace pellumar {
namespace {

// A shard and its number in a burst of light, with the line that says when they are paid.
Label& AddPrize(Object& parent, Vec2 offset) {
  Object& prize = AddGroup(parent, "Prize", Centred({900, 240}, offset));
  AddLight(prize, skin::kGlow, Centred({620, 320}, {0, 34}), Faded(palette::kCyan, 0.3f));
  AddPicture(prize, icon::kShard, Centred({160, 160}, {-80, 34}));
  AddLabel(prize, TextKey::UIW0003, type::kBody, Across(anchor::kBottom, 0, 60));
  return AddLabel(prize, "", type::kCallout.OnOneLine(), Centred({170, 190}, {90, 34}));
}

// Among the dialogs, since it comes up under a white flash and takes the back key from the pause.
void AddOffer(GameScene& game) {
  const auto dismiss = [&game] {
    game.gamecore->RewardInterstitialContainer->Get<ReardInterstitialDismissalScript>().DisMissTheAds();
  };
  const ModalDialog dialog = AddDialog(game.dialogs, "Reward offer", TextKey::UIW0008, {1280, 720}, dismiss);
  auto& offer = dialog.object.Add<ReardInterstitialDismissalScript>();
  offer._gamecore = game.gamecore;
  game.gamecore->RewardInterstitialContainer = &dialog.object;

  Object& panel = dialog.panel;
  AddLabel(panel, TextKey::UIW0004, type::kHeading.Sized(52), Across(anchor::kTop, -80, 80, 60));
  offer._rewarded_number_text = &AddPrize(panel, {0, 62});
  offer._countdown = &AddLabel(panel, "", type::kBody.Sized(40).Tinted(palette::kCyan), SmallPrintSpot());
  AddChoices(game, AddGroup(panel, "Choices", ChoicesSpot()), {"DisMissTheAds", TextKey::UIW0002, dismiss},
             {"WatchAdsNow", TextKey::UIW0006, [&offer] { offer.WatchAdsNow(); }, icon::kVideo});
}

// The earned reward is shown on the cover, and goes with it. Both lie under the pause.
void AddCover(GameScene& game) {
  GAMECORESCRIPT& battle = *game.gamecore;
  battle._black_Screen = &Hidden(AddSolid(game.battlePanels, kBlack));
  Object& earned = AddHiddenGroup(*battle._black_Screen, "Earned reward");
  AddLight(earned, skin::kRays, Centred({1400, 1400}), Faded(palette::kHero, 0.35f));
  Object& panel = AddPanel(earned, Centred({1000, 400}));
  AddRibbon(panel, TextKey::UIW0001, Around(anchor::kTop, {0, -10}, {880, 112}));
  battle._interstisial_RewardShard = &AddPrize(panel, {0, -24});
  AddSound(earned, "effects/coin").playWhenEnabled = true;
  battle._earnedReward_Interstitial_Container = &earned;
}

}  // namespace

void BuildRewardOffer(GameScene& game) {
  AddOffer(game);
  AddCover(game);
}

}  // namespace pellumar
