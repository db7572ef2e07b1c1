// The ten text views, one for each family of texts, as tables of flags and keys:
//
//   label.Owner().Add<LocksTextChanger>(LocksTextChanger::_unlocked);
#pragma once

#include "localisation/text_view.hpp"

namespace pellumar {

// The first number of a flag is its rank. Set keeps the flag it has unless the new rank is at
// least as high, so a view given _cancel (5) ignores a later _yes (0) but takes _next (6).
struct ActTextChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _yes{0, TextKey::UIS0001};
  static constexpr TextFlag _no{1, TextKey::UIS0002};
  static constexpr TextFlag _skip{2, TextKey::UIS0003};
  static constexpr TextFlag _go{3, TextKey::UIS0004};
  static constexpr TextFlag _close{4, TextKey::UIS0005};
  static constexpr TextFlag _cancel{5, TextKey::UIS0006};
  static constexpr TextFlag _next{6, TextKey::UIS0007};
  // The ranks run on without a gap while the keys skip one, so neither can be worked out from the
  // other.
  static constexpr TextFlag _get{7, TextKey::UIS0009};
};

// Takes over the flags of ActTextChanger, so its own ranks must go on from 8. Once _changeModel is
// set, no inherited flag replaces it.
struct SimpleWordTextChanger : ActTextChanger {
  using ActTextChanger::ActTextChanger;

  static constexpr TextFlag _changeModel{8, TextKey::UIS0010};
};

struct StoryPageTextChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _another_char{0, TextKey::UIY0001};
  static constexpr TextFlag _complete_first{1, TextKey::UIY0002};
  static constexpr TextFlag _fusion_Up_description_1{2, TextKey::UIY0003};
  static constexpr TextFlag _fusion_Up_description_2{3, TextKey::UIY0004};
  // Acts count from 1 to 8.
  static constexpr TextFlag _act_description(int act) {
    // Descriptions and titles alternate, in the ranks as in the keys. Act 1 gives rank 4 and
    // UIY0005 itself, act 8 gives rank 18 and an offset of 14. Act 0 would give rank 2, which
    // _fusion_Up_description_1 already has.
    return {2 + 2 * act, KeyAfter(TextKey::UIY0005, 2 * (act - 1))};
  }
  static constexpr TextFlag _act_title(int act) {
    // One rank above the description of the same act and one below that of the next: act 3 has 8
    // for its description and 9 for its title. A later act therefore replaces an earlier one on
    // the same view.
    return {3 + 2 * act, KeyAfter(TextKey::UIY0006, 2 * (act - 1))};
  }
};

// The menus' main captions.
struct VyxTextChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag CollectionCard{0, TextKey::UIA0001};
  static constexpr TextFlag StoryMode{1, TextKey::UIA0002};
  static constexpr TextFlag Upgrade{2, TextKey::UIA0003};
  static constexpr TextFlag Shard{3, TextKey::UIA0004};
  // Shares its key with CollectionCardLanguage::Upgrade, so a change to that text shows in both
  // places.
  static constexpr TextFlag QuickPlay{4, TextKey::UIA0007};

  // Writes again in half a second, by when a copy that starts now has reached these keys.
  void LanguageHasChanged() { Run(LanguageHasChangedCoroutines()); }

 private:
  // Replaces the version in TextView, so these captions are written once on being shown, without
  // the second write at the end of the frame.
  void OnEnable() override { Write(); }

  Sequence LanguageHasChangedCoroutines() {
    co_await Seconds{0.5f};
    Write();
  }
};

// Rank and key run in step here, so an instruction further down the list replaces one above it and
// not the other way round.
struct TutorialsTextChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _push_this_button{0, TextKey::UIT0001};
  static constexpr TextFlag _right_order{1, TextKey::UIT0002};
  static constexpr TextFlag _when_indicator{2, TextKey::UIT0003};
  static constexpr TextFlag _doesnt_stand_a_chance{3, TextKey::UIT0004};
  static constexpr TextFlag _need_to_Lvl_up{4, TextKey::UIT0005};
  static constexpr TextFlag _mash_the_screen_A{5, TextKey::UIT0006};
  static constexpr TextFlag _fill_the_bar{6, TextKey::UIT0007};
  static constexpr TextFlag _before_time_out{7, TextKey::UIT0008};
  static constexpr TextFlag _push_when_green{8, TextKey::UIT0009};
  static constexpr TextFlag _to_know_what{9, TextKey::UIT0010};
  static constexpr TextFlag _attack_as_many{10, TextKey::UIT0011};
  static constexpr TextFlag _push_correct{11, TextKey::UIT0012};
};

struct AdsRelatedTextChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _great_you_earned{0, TextKey::UIW0001};
  static constexpr TextFlag _no_thank_you{1, TextKey::UIW0002};
  static constexpr TextFlag _at_the_end{2, TextKey::UIW0003};
  static constexpr TextFlag _view_ads_to{3, TextKey::UIW0004};
  // UIW0005 has no flag, so from here on the rank trails the key's number by two instead of one.
  static constexpr TextFlag _watch_ads{4, TextKey::UIW0006};
  static constexpr TextFlag _yes_double_shard{5, TextKey::UIW0007};
  static constexpr TextFlag _get_extra{6, TextKey::UIW0008};
  static constexpr TextFlag _double_shard_bonus{7, TextKey::UIW0009};
};

struct BackExitMenuTxtChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _exitgame{0, TextKey::UIA0101};
  // Ranked above _exitgame although its key comes before it: the ranks decide what is shown, not
  // the keys.
  static constexpr TextFlag _backToFront{1, TextKey::UIA0100};
  static constexpr TextFlag _continue{2, TextKey::UIA0102};
};

struct CloudSavingTxtChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _use_cloudsave{0, TextKey::UIA0200};
  static constexpr TextFlag _attempt{1, TextKey::UIA0202};
  // Outranks _attempt in spite of the lower key, so that it can replace it on the same view.
  static constexpr TextFlag _connected{2, TextKey::UIA0201};
  static constexpr TextFlag _success{3, TextKey::UIA0203};
  static constexpr TextFlag _retry{4, TextKey::UIA0204};
  static constexpr TextFlag _unable{5, TextKey::UIA0205};
  static constexpr TextFlag _reminder{6, TextKey::UIA0206};
  static constexpr TextFlag _skipSave{7, TextKey::UIA0207};
  // This is kUntranslatedKey, so it reads the same in every language.
  static constexpr TextFlag _continueNoSave{8, TextKey::UIA0208};
};

struct LocksTextChanger : TextView {
  using TextView::TextView;

  static constexpr TextFlag _wait_for_Update{0, TextKey::UIA0110};
  static constexpr TextFlag _open_with{1, TextKey::UIA0112};
  // The keys of this flag and the one above are in the opposite order to their ranks.
  static constexpr TextFlag _continue_playing{2, TextKey::UIA0111};
  static constexpr TextFlag _unlocked{3, TextKey::UIA0113};
  static constexpr TextFlag _play_more{4, TextKey::UIA0114};
  static constexpr TextFlag _not_enough{5, TextKey::UIA0115};
};

struct CollectionCardLanguage : TextView {
  using TextView::TextView;

  static constexpr TextFlag SelectHero{0, TextKey::UIA0005};
  static constexpr TextFlag SelectMission{1, TextKey::UIA0006};
  static constexpr TextFlag SelectStage{2, TextKey::UIA0011};
  static constexpr TextFlag Upgrade{3, TextKey::UIA0007};  // reads "Play Now"
  static constexpr TextFlag Shard{4, TextKey::UIA0008};
  static constexpr TextFlag BackButton{5, TextKey::UIA0100};
  static constexpr TextFlag SelectEnemy{6, TextKey::UIA0010};
  static constexpr TextFlag _hero_mission(int hero, int mission) {
    // Three ranks for each hero, following on from SelectEnemy: hero 1 has 7 to 9 for missions 1
    // to 3, and hero 2 starts at 10. A fourth mission would share its rank with the next hero's
    // first.
    return {3 + 3 * hero + mission, MissionTitleKey(hero, mission)};
  }
};

}  // namespace pellumar
