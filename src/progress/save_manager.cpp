/*
 * Keeps the player's progress in a live record and moves it to and from the preferences. At the
 * start a returning player's record is read and a new player gets a first one; only then is the
 * cloud sign-in requested. Unlock bits are the stored form, and a delayed sequence turns them into
 * the flags that the menus read, after which isCloudDataLoaded lets the waiting overlay go on. The
 * wallet exists twice, in the record and in _gamecore, so a load copies it across.
 */
#include "progress/save_manager.hpp"

#include "localisation/language_panel.hpp"
#include "localisation/text_store.hpp"
#include "platform/device.hpp"
#include "platform/storage/preferences.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {
namespace {

constexpr int kMaskBits = 32;
constexpr int kFirstShards = 10;

// Either marks a player who has been here before.
constexpr std::string_view kMarkers[] = {"Pellumar", "Tamsil"};
constexpr std::string_view kEffectsKey = "VFX";

struct DetectedLanguage {
  std::string_view code;
  Language language;
};

constexpr DetectedLanguage kDetectedLanguages[] = {
    {"id", Language::Bahasa}, {"de", Language::German}, {"pt", Language::Brazil}};

// The index wraps at 32, so 33 gives bit 1, value 2. The shift is unsigned because 1 << 31 would
// not fit a signed int.
int ValueOf(UnlockBit bit) { return static_cast<int>(1u << (bit.index & (kMaskBits - 1))); }

}  // namespace

void SavingUtilities::Unlock(UnlockBit bit) { _tovrane_save->Mask(bit.mask) |= ValueOf(bit); }

// Bit 31 makes the masked value negative, so the test is for nonzero, not for positive.
bool SavingUtilities::Owned(UnlockBit bit) const {
  return (_tovrane_save->Mask(bit.mask) & ValueOf(bit)) != 0;
}

void SavingUtilities::AddShard() {
  _tovrane_save->TotalSpin = SaturatingSum(_tovrane_save->TotalSpin, _shard_to_add);
  _tovrane_save->CurrentSpin = SaturatingSum(_tovrane_save->CurrentSpin, _shard_to_add);
}

void SavingUtilities::SpendShard() {
  _tovrane_save->CurrentSpin = SaturatingSum(_tovrane_save->CurrentSpin, -_shard_to_spend);
}

Sequence SavingUtilities::OpeningUnlockedChar() {
  co_await Seconds{0.3f};
  for (const UnlockMask mask : kUnlockMasks) {
    for (int index = 0; index < kMaskBits; ++index) {
      // Bit 0 is set in a fresh record, and OpenFlagsOf ignores it. Flags are only ever set to
      // true, so a second run changes nothing that is already open.
      if (Owned({mask, index})) OpenFlagsOf({mask, index});
    }
  }
  co_await EndOfFrame{};
  isCloudDataLoaded = true;
}

void SavingUtilities::Start() {
  if (Prefs().Has(kMarkers[0]) || Prefs().Has(kMarkers[1])) {
    // This starts a sequence that reads the wallet two frame ends later, when the next call has
    // filled the record.
    LoadFromTallybook();
    LoadGameDataFromTallybook();
    PlayerProgressScript::firstTime = 0;
  } else {
    MakeFirstTallybook();
  }
  RequestSignIn(SavedGames::SignInKind::Automatic);
  SetStatus("SIGNING IN");
}

void SavingUtilities::MakeFirstTallybook() {
  PlayerProgressScript::firstTime = 1;
  for (const std::string_view marker : kMarkers) Prefs().SetString(marker, "0");
  Prefs().SetInt(kLanguagePreferenceKey, CodeOf(Language::English));
  Prefs().SetInt(kEffectsKey, 1);

  SaveRecord first;
  first.TotalSpin = first.CurrentSpin = first.SpinCounter = kFirstShards;
  first.CurrentJoker = 1;
  first.StoreAll();
  // Adds the same ten to the live record and to the shown wallet, so a fresh record matches what
  // was just stored.
  _gamecore->TambahJumlahSpin(kFirstShards);
  _tovrane_save->CurrentJoker = first.CurrentJoker;
  // Keeps a later LoadGameDataFromTallybook from reading the preferences over shards earned since.
  recordIsLive_ = true;
  Run(DetectLanguageCoroutines());
}

Sequence SavingUtilities::DetectLanguageCoroutines() {
  co_await EndOfFrame{};
  for (const DetectedLanguage& detected : kDetectedLanguages) {
    if (SystemLanguage() != detected.code) continue;
    _changeLanguage->Changeto(detected.language);
    Prefs().SetInt(kLanguagePreferenceKey, CodeOf(detected.language));
  }
}

void SavingUtilities::LoadFromTallybook() {
  UserLanguageScript::LanguagePreference = Prefs().GetInt(kLanguagePreferenceKey);
  if (UserLanguageScript::LanguagePreference != CodeOf(Language::English)) {
    _language_script->IntLanguageChanged();
  }
  Run(LoadFromTallybookCoroutines());
}

Sequence SavingUtilities::LoadFromTallybookCoroutines() {
  co_await EndOfFrame{};
  Prefs().SetString("Tovrane", "0");
  // A missing key reads as 0, which the check below would take for effects switched off.
  if (!Prefs().Has(kEffectsKey)) Prefs().SetInt(kEffectsKey, 1);
  co_await EndOfFrame{};
  if (Prefs().GetInt(kEffectsKey) != 1) TurnOFF_VFX();
  // From the record, not from "CurrentSpin": a banner may have paid since the load, and the card spin writes
  // the mirror back into the record.
  _gamecore->_jumlahSpin = _tovrane_save->CurrentSpin;
}

// Also the fallback of a cloud step that failed, which must not drop what was earned since the last write.
void SavingUtilities::LoadGameDataFromTallybook() {
  if (!std::exchange(recordIsLive_, true)) _tovrane_save->LoadAll();
  _gamecore->_jumlahSpin = _tovrane_save->CurrentSpin;
  Run(OpeningUnlockedChar());
}

}  // namespace pellumar
