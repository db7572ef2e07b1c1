// The card spin before missions 2 to 4. Each spin costs a shard and shuffles the cards that do not show the
// wanted face yet; when all three show it, the mission can be played.
#pragma once

#include <array>

#include "platform/ui/widgets.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class AudioManagerScript;
class GAMECORESCRIPT;
class LvlUpOptionsScript;

// What a spin plays on.
struct CardTable {
  static constexpr int kCards = 3;
  using Faces = std::array<const Sprite*, kTeamSize>;

  std::array<Image*, kCards> _card{};
  std::array<Object*, kCards> _cardFX{};
  std::array<Component*, kCards> _shakeCard{};
  Image* wantedCard = nullptr;
  Object* _fusionExplosion = nullptr;
  Faces _kartuMerah{};  // "red cards"
  Faces _kartuBiru{};   // "blue cards"
  const Sprite* _blurSprite = nullptr;
  Label* _tulisanJumlahSpin = nullptr;  // the wallet
  Object* _spinButton = nullptr;
  Object* _stopButton = nullptr;
  Object* emptyWalletNotice = nullptr;  // stands in for the spin button
};

class CardRandomizerScript : public Component, public CardTable {
 public:
  explicit CardRandomizerScript(const CardTable& table) : CardTable(table) {}

  int _jumlahShuffleKartu = kCards;  // "number of shuffled cards"; the others start on the target
  LvlUpOptionsScript* _lvlUpScript = nullptr;
  GAMECORESCRIPT* _gamecore = nullptr;

  void StartSpin();
  void StopSpin();

 private:
  void Start() override;
  void OnEnable() override;
  void Update() override;

  Sequence AmbilTarget();  // "fetch the target"
  Sequence GORandom(int card);
  Sequence TundaStopButton();  // "delay"
  Sequence TundaSpinButton();
  void TeamMerah() { _cardColor = _kartuMerah; }
  void TeamBiru() { _cardColor = _kartuBiru; }
  void ShowOpeningFaces();
  void UpdatingSpinNumber();
  void ShowWallet();
  void OfferSpin();
  bool AllHit() const;

  AudioManagerScript* _audioMan = nullptr;
  Faces _cardColor{};
  std::array<int, kCards> _kodeHasil{};  // "result code"
  std::array<bool, kCards> _cardnotFound{};
  int _chanceNumber = 35;
  int _nomorTarget = 0;
  float _kecepatanShuffle = 0;  // "shuffle speed": the seconds for which each face stays
  bool _SpeedAdding = false;
};

}  // namespace pellumar
