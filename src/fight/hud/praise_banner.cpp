/*
 * Plays one banner in stages: BackToBasic prepares the hidden words and shows the base and the
 * chosen word, FixedStep shrinks that word until it settles, and CloseThis shakes the banner and
 * hides it. _startScaleAdjustment keeps FixedStep idle until a word has been chosen.
 */
#include "fight/hud/praise_banner.hpp"

namespace pellumar {
namespace {

constexpr Vec3 kStretched{16, 1, 1};
constexpr Vec3 kSettled{1, 0.6f, 1};

bool IsHighPraise(Praise praise) {
  return praise == Praise::Perfect || praise == Praise::Great || praise == Praise::Sempurna ||
         praise == Praise::Hebat;
}

}  // namespace

void AppreciationTextScript::OnEnable() {
  HideAll();
  _startScaleAdjustment = false;
  x_scale = kStretched.x;
  y_scale = kStretched.y;
  Run(BackToBasic());
}

void AppreciationTextScript::HideAll() {
  _baseRed->Hide();
  _baseYellow->Hide();
  for (Object* word : _text) word->Hide();
}

Sequence AppreciationTextScript::BackToBasic() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  for (Object* word : _text) word->local.scale = kStretched;
  co_await EndOfFrame{};
  _allshake->Disable();
  _baseShake->Enable();
  co_await EndOfFrame{};
  (IsHighPraise(_AppTextCode) ? _baseRed : _baseYellow)->Show();
  co_await EndOfFrame{};
  // The enum value is the index, so Sempurna, the fifth word, is _text[4].
  _currentActive_text = _text[static_cast<int>(_AppTextCode)];
  _currentActive_text->Show();
  co_await EndOfFrame{};
  _startScaleAdjustment = true;
}

void AppreciationTextScript::FixedStep() {
  if (!_startScaleAdjustment) return;
  // Only x decides the end. At a speed of 50 the fall from 16 to 1.1 takes about 0.3 s; at 0 the
  // banner would never close.
  if (x_scale >= 1.1f) {
    x_scale -= kFixedStep * x__scaling_speed;
    y_scale -= kFixedStep * y_scaling_speed;
    _currentActive_text->local.scale = {x_scale, y_scale, 1};
  } else {
    _currentActive_text->local.scale = kSettled;
    // Cleared before CloseThis runs, so that it starts once.
    _startScaleAdjustment = false;
    Run(CloseThis());
  }
}

Sequence AppreciationTextScript::CloseThis() {
  co_await Seconds{0.2f};
  _allshake->Enable();
  co_await Seconds{0.9f};
  Owner().Hide();
}

}  // namespace pellumar
