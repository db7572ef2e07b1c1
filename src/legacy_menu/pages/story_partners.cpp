// The story page's first screen: calling partners, sending them away, and fusing with them.
#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"
#include "localisation/ui_utils/colour_loop.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {
namespace {

// The roster takes 3.7 seconds, and the rest lets the burst clear.
constexpr float kSummoningTime = 4.5f;

}  // namespace

void SelectionScript::StoryMode_char_Picked(int partner) {
  CountClick();
  if (_storyMode_PartnerOnePicked && partner == kPartnerCount) return;  // the sixth only fuses alone

  // The flag is set once the first partner has arrived, so it tells which platform is free.
  const int platform = _storyMode_PartnerOnePicked ? 2 : 1;
  // A first pick starts from "0", which drops a code left from before. Picking 4 and then 2 gives
  // "D" and then "BD", as the letters are kept in alphabetical order.
  CharName = CodeWith(platform == 1 ? kNoPartner : CharName, partner);
  _poolManager->BringHeroToPartnerPlatform(partner, platform);
  // The handle is kept so that a discharge can stop the rest of this sequence.
  partnerArrival_ = Run(Set_Hero_AsPartner(partner, platform));
}

Sequence SelectionScript::Set_Hero_AsPartner(int partner, int platform) {
  HidePartnerButtons();
  for (const PartnerCard& card : _storyMode_Card) {
    card.button->interactable = false;
    card.frame->colour = kBlack;
    card.colorLoop->Disable();
  }
  _storyMode_BackButton->interactable = false;
  co_await WaitForSummoning();
  _storyMode_BackButton->interactable = true;
  (platform == 1 ? _storyMode_Discharge : _storyMode_Discharge2)->Show();

  // The sixth partner fuses alone, so the fusion is offered at once, as it is after a second pick.
  // The button shows 5 seconds after the pick: 4.5 for the summoning and 0.5 here.
  if (platform == 1 && partner != kPartnerCount) {
    OfferSecondPartners();
  } else {
    co_await Seconds{0.5f};
    _storyMode_FusionUp_Button->Show();
  }
}

Sequence SelectionScript::WaitForSummoning() {
  // `StoryMode_Close_ExplanationButton` reads this flag to keep the back button locked. The
  // discharge buttons are hidden until the wait is over, so stopping an arrival through them
  // cannot leave it set.
  storyIsBusy_ = true;
  co_await Seconds{kSummoningTime};
  storyIsBusy_ = false;
}

void SelectionScript::OfferSecondPartners() {
  _storyMode_PartnerOnePicked = true;
  for (int partner = 1; partner <= kPartnerCount; ++partner) {
    // After "B", cards 1 and 4 light up, for "AB" and "BD". The others leave the code at "B",
    // which is no fusion, and this also rules out picking the same partner twice.
    if (!FusionOf(CodeWith(CharName, partner))) continue;
    _storyMode_Card[partner - 1].colorLoop->Enable();
    _storyMode_Card[partner - 1].button->interactable = true;
  }
}

void SelectionScript::HidePartnerButtons() {
  for (Object* button : {_storyMode_Discharge, _storyMode_Discharge2, _storyMode_FusionUp_Button,
                         &_storyMode_NextScreenButton->Owner()}) {
    button->Hide();
  }
}

void SelectionScript::StoryMode_Discharge_1_Button() {
  CountClick();
  Stop(partnerArrival_);  // or it would still offer the fusion, with nobody to fuse with
  HidePartnerButtons();
  for (const PartnerCard& card : _storyMode_Card) {
    card.colorLoop->Disable();
    card.button->interactable = false;  // until the page is open again, or a pick would be half undone
  }
  _storyMode_PartnerOnePicked = false;
  _poolManager->PutPartnerBackToPool(1);
  Run(StoryMode_Discharge_coroutines());
}

void SelectionScript::StoryMode_Discharge_2_Button() {
  // Does all of the first discharge, including the delayed unlocking of the cards, and then
  // empties the second platform as well.
  StoryMode_Discharge_1_Button();
  CharName = std::string(kNoPartner);
  _poolManager->PutPartnerBackToPool(2);
}

Sequence SelectionScript::StoryMode_Discharge_coroutines() {
  co_await Seconds{0.1f};
  _storyMode_NextScreenButton->Owner().Show();
  // Back to "0", so the mission screen takes the lead hero unless somebody is picked again.
  CharName = std::string(kNoPartner);
  co_await EndOfFrame{};
  for (const PartnerCard& card : _storyMode_Card) {
    card.frame->colour = kWhite;
    card.button->interactable = true;
  }
}

Sequence SelectionScript::StoryMode_execute_Fusion_Up_coroutines() {
  CountClick();
  HidePartnerButtons();
  // Stays locked for the 4.5 seconds of the summoning, which outlast the 3.7 that the roster needs
  // to swap in the fused form.
  AllowStoryBack(false);
  if (const auto fusion = FusionOf(CharName)) _poolManager->FusionUpToMainHero(*fusion);
  co_await WaitForSummoning();
  _storyMode_NextScreenButton->Owner().Show();
  // The fusion has sent the partners to the pool, so from here the way back is the alternate
  // button, which closes the story page from either screen.
  _storyMode_BackButton->Owner().Hide();
  _storyMode_Alternate_BackButton->Owner().Show();
  AllowStoryBack(true);
}

}  // namespace pellumar
