/*
 * Runs the card spin around one shared number, the seconds for which a face stays up. StartSpin
 * takes a shard and starts one shuffling sequence for each card still to be won; StopSpin lets
 * Update raise that number, and each sequence ends once it passes the card's own limit. When it
 * passes the last limit of all, the hits are revealed, and either another spin is offered or the
 * mission page is asked to invite the player.
 */
#include "frontend/missions/card_spin.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/registry.hpp"
#include "frontend/missions/card_draw.hpp"
#include "frontend/missions/launcher.hpp"
#include "platform/device.hpp"

namespace pellumar {
namespace {

constexpr float kFastestShuffle = 0.05f;
// From 0.05, the cards' limits of 0.6, 0.7 and 0.8 are passed about 1.8, 2.2 and 2.5 seconds after
// the stop, and the result comes after about 3.2.
constexpr float kSlowingPerSecond = 0.3f;
// As the shuffle slows past these, the cards stop one after another, and then the result is shown.
constexpr std::array kStopsAt{0.6f, 0.7f, 0.8f};
// Must stay clear of the last limit: a card that just passes its check at 0.8 still draws one more
// face, which takes a few frames to settle.
constexpr float kResultAt = 1;

constexpr std::array kOpeningFaces{1, 2, 1};

}  // namespace

void CardRandomizerScript::Start() { _audioMan = StaticScript::_sceneAudioManager; }

void CardRandomizerScript::OnEnable() {
  // Without this reset, a visit left while the cards were slowing would go on to its result in
  // Update.
  _SpeedAdding = false;
  _kecepatanShuffle = 0;
  for (Object* control : {_spinButton, _stopButton, emptyWalletNotice}) control->Hide();
  for (Object* effect : _cardFX) effect->Hide();
  Run(AmbilTarget());
}

// The table is laid at once, so that it never shows the last mission's cards.
Sequence CardRandomizerScript::AmbilTarget() {
  _nomorTarget = _lvlUpScript->_nomorTarget;
  _chanceNumber = _lvlUpScript->_chanceNumber;
  _lvlUpScript->_kodeBiru ? TeamBiru() : TeamMerah();
  for (int card = 0; card < kCards; ++card) {
    // The first _jumlahShuffleKartu cards are to be won and the others start on the target. With
    // 2, card 3 is already a hit and no spin touches it.
    _cardnotFound[card] = card < _jumlahShuffleKartu;
    _kodeHasil[card] = _cardnotFound[card] ? 0 : _nomorTarget;
  }
  ShowOpeningFaces();
  ShowWallet();
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame{};
  OfferSpin();
}

void CardRandomizerScript::ShowOpeningFaces() {
  wantedCard->sprite = _cardColor[_nomorTarget - 1];
  for (int card = 0; card < kCards; ++card) {
    if (!_cardnotFound[card]) {
      _card[card]->sprite = wantedCard->sprite;
    } else {
      // One that is still to be won must not look as if it were.
      const int face = kOpeningFaces[card];
      // With face 1 as the target, cards 1 and 3 would open on it, so they show the blur instead.
      _card[card]->sprite = face == _nomorTarget ? _blurSprite : _cardColor[face - 1];
    }
  }
}

void CardRandomizerScript::Update() {
  if (_SpeedAdding) {
    _kecepatanShuffle += kSlowingPerSecond * Time().delta;
    if (_kecepatanShuffle > kResultAt) {
      Run(TundaSpinButton());
      _SpeedAdding = false;
    }
  }
  if (std::exchange(_lvlUpScript->_updateSpinNumber, false)) UpdatingSpinNumber();
}

void CardRandomizerScript::StartSpin() {
  // There is no check for an empty wallet here; OfferSpin shows the button only while a shard is
  // left.
  _gamecore->_tovrane_save->CurrentSpin = --_gamecore->_jumlahSpin;
  for (int card = 0; card < kCards; ++card) {
    if (_kodeHasil[card] == _nomorTarget) continue;
    Run(GORandom(card));
    _kodeHasil[card] = 0;
  }
  _SpeedAdding = false;
  _kecepatanShuffle = kFastestShuffle;
  _spinButton->Hide();
  ShowWallet();
  Run(TundaStopButton());
}

void CardRandomizerScript::StopSpin() {
  _stopButton->Hide();
  _SpeedAdding = true;
}

Sequence CardRandomizerScript::GORandom(int card) {
  int& code = _kodeHasil[card];
  do {
    const int previous = code;
    // Rolls run from 1 to _chanceNumber, so a small range shuts out the higher faces: with 35,
    // rolls 1 to 21 give face 1, 22 to 35 give face 2, and nothing else turns up.
    const int roll = Dice().Int(0, _chanceNumber) + 1;
    _card[card]->sprite = _blurSprite;
    co_await EndOfFrame{};
    code = CodeOfRoll(roll);
    co_await EndOfFrame{};
    // A repeat becomes 1, or 2 if it was 1: a 5 after a 5 turns into 1.
    code = WithoutRepeat(code, previous);
    co_await EndOfFrame{};
    _audioMan->Beeping(card + 1);
    _card[card]->sprite = _cardColor[code - 1];
    co_await Seconds{_kecepatanShuffle};
  } while (_kecepatanShuffle <= kStopsAt[card]);
}

Sequence CardRandomizerScript::TundaStopButton() {
  co_await Seconds{0.5f};
  _stopButton->Show();
}

Sequence CardRandomizerScript::TundaSpinButton() {
  for (int card = 0; card < kCards; ++card) {
    // Cards won in an earlier spin are skipped, so their effects do not play again.
    if (!_cardnotFound[card] || _kodeHasil[card] != _nomorTarget) continue;
    _audioMan->RevealSound();
    _cardFX[card]->Show();
    _shakeCard[card]->Enable();
    _cardnotFound[card] = false;
  }
  co_await Seconds{0.1f};
  if (AllHit()) {
    _lvlUpScript->ChangePlayerInSelectionMenu();
    _fusionExplosion->Show();
  }
  co_await Seconds{0.4f};
  if (AllHit()) {
    // One, two or three shuffled cards belong to missions 2, 3 and 4.
    _lvlUpScript->LvlGoFight(_jumlahShuffleKartu + 1);
  } else {
    OfferSpin();
  }
}

// Only a spin that was waiting for shards is offered: one may be under way, or won already.
void CardRandomizerScript::UpdatingSpinNumber() {
  if (emptyWalletNotice->IsShown()) OfferSpin();
  ShowWallet();
}

void CardRandomizerScript::ShowWallet() { _tulisanJumlahSpin->text = std::to_string(_gamecore->_jumlahSpin); }

void CardRandomizerScript::OfferSpin() {
  const bool affordable = _gamecore->_jumlahSpin > 0;
  _spinButton->SetShown(affordable);
  emptyWalletNotice->SetShown(!affordable);
}

bool CardRandomizerScript::AllHit() const {
  return std::count(_kodeHasil.begin(), _kodeHasil.end(), _nomorTarget) == kCards;
}

}  // namespace pellumar
