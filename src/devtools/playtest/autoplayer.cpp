#include "devtools/playtest/autoplayer.hpp"

#include "devtools/playtest/playtest.hpp"
#include "fight/battle/state_machine.hpp"
#include "minigames/beat_em/beat_em.hpp"
#include "minigames/blocking/enemy_attack.hpp"
#include "minigames/defence/defence.hpp"
#include "minigames/level_up/level_up.hpp"
#include "minigames/special/player_special.hpp"

namespace pellumar {
namespace {

struct Reflexes {
  float cueSeconds;  // to read a cue and press its button
  float cueSpread;
  float lapseShare;  // of all presses: a wrong colour, or a stop that is far too late
  float stopSpread;  // seconds by which a stop may be early or late
  float tapsPerSecond;
};

constexpr Reflexes kPerfectReflexes{0.1f, 0, 0, 0, 12};
constexpr Reflexes kAverageReflexes{0.55f, 0.25f, 0.08f, 0.3f, 6};

const Reflexes& ReflexesOf(Skill skill) {
  return skill == Skill::Average ? kAverageReflexes : kPerfectReflexes;
}

// What stands between the player and the next mini-game.
constexpr std::string_view kWayClearers[] = {"DialogueEndButton", "DisMissTheAds", "CloseAdvert",
                                             "AcceptConsent"};
constexpr double kLookAroundEvery = 0.5;

// Differs from game to game and from frame to frame. It draws from a copy, which leaves the game's dice
// alone.
std::uint64_t SeedOfTheMoment() { return Random(Dice()).Int(0, 1 << 30) + Time().frame; }

bool CanPress(const Button& button) { return button.IsRunning() && button.interactable; }

}  // namespace

MiniGame* MiniGameOf(const GAMECORESCRIPT& battle, Phase phase) {
  const std::array folders{battle._beatEmFolder, battle._enemyAttackFolder, battle._playerDefenseFolder,
                           battle._playerSpecialFolder, battle._playerLevelUpFolder};
  const Object* folder = folders[static_cast<int>(phase)];
  return folder ? folder->Find<MiniGame>() : nullptr;
}

std::optional<Phase> OpenPhase(const GAMECORESCRIPT& battle) {
  for (const Phase phase : {Phase::Attack, Phase::Block, Phase::Defence, Phase::Special, Phase::LevelUp}) {
    if (const MiniGame* game = MiniGameOf(battle, phase); game && game->IsRunning()) return phase;
  }
  return std::nullopt;
}

Autoplayer::Autoplayer(Playtest& playtest, Skill startingSkill)
    : skill(startingSkill), playtest_(playtest), battle_(*playtest.game.gamecore), dice_(SeedOfTheMoment()) {}

const FightReport& Autoplayer::Play(float seconds) {
  std::ignore = PlayUntil([] { return false; }, seconds);
  return report_;
}

bool Autoplayer::PlayUntil(Phase phase, float seconds) {
  return PlayUntil([this, phase] { return phase_ == phase; }, seconds);
}

bool Autoplayer::PlayUntil(const std::function<bool()>& condition, float seconds) {
  constexpr double kRounding = 1e-4;
  const double start = Time().realNow, end = start + seconds - kRounding;
  bool met = false;
  // A player looks and moves between frames. A move is made only where a frame follows to carry it, so that
  // no tap is left over for whatever comes next, which may have changed the screen's shape meanwhile.
  for (;;) {
    Watch();
    met = condition();
    if (met || report_.result != FightResult::Running) break;
    if (Time().realNow >= end || playtest_.GetEngine().HasQuit()) break;
    Act();
    playtest_.Frames();
  }
  report_.seconds += static_cast<float>(Time().realNow - start);
  return met;
}

void Autoplayer::Watch() {
  const std::optional<Phase> open = OpenPhase(battle_);
  if (open && open != phase_) report_.phases.push_back(*open);
  phase_ = open;
  if (battle_._endScreenFolder->IsActive()) {
    report_.result = battle_._resultIsWin ? FightResult::Win : FightResult::Loss;
  }
}

// Over the menus, before a battle or after it, what stands in the way is the player's to answer.
void Autoplayer::Act() {
  if (!battle_.BattleUnderWay()) return;
  if (!phase_) return ClearTheWay();
  MiniGame& game = *MiniGameOf(battle_, *phase_);
  if (game.tutorialFolder && game.tutorialFolder->IsActive()) return ClearTheWay();
  switch (*phase_) {
    case Phase::Attack: {
      const auto& beatEm = static_cast<BeatEmScript&>(game);
      return PressColour(beatEm.colourButtons, beatEm.cueRow.sprites, *beatEm.cueRow.MainCueImage);
    }
    case Phase::Block: {
      // This bar stops by itself in the end.
      const auto& blocking = static_cast<EnemyAttckScript&>(game);
      if (skill != Skill::Idle) StopBar(*blocking.StopingButton, blocking.bar);
      return;
    }
    case Phase::Defence:
      return PlayDefence(static_cast<DefenseSpecialScript&>(game));
    case Phase::Special:
      return Mash(*static_cast<PlayerSpecialScript&>(game).allScreenButton);
    case Phase::LevelUp:
      return PlayLevelUp(static_cast<GeneratePowerScript&>(game));
  }
}

void Autoplayer::ClearTheWay() {
  if (Time().realNow < nextLookAround_) return;
  nextLookAround_ = Time().realNow + kLookAroundEvery;
  std::optional<Vec2> spot = skill == Skill::Idle ? std::nullopt : FindButton("SkipTutorialButton");
  for (const std::string_view name : kWayClearers) {
    if (!spot) spot = FindButton(name);
  }
  if (spot) playtest_.SendTap(*spot);
}

void Autoplayer::PlayDefence(const DefenseSpecialScript& game) {
  if (!game._shieldMechFolder->IsActive()) {
    return StopBar(*game.stopButton, game.bars[game.baseCover->IsShown() ? 1 : 0]);
  }
  for (const ShieldCue& cue : game.cues) {
    if (cue.highlight->IsShown()) PressColour(game.colourButtons, game.sprites, *cue.image);
  }
}

void Autoplayer::PlayLevelUp(const GeneratePowerScript& game) {
  if (!game.secondMechanicFolder->IsActive()) return Mash(*game.fullScreenButton);
  for (const TimingBar& bar : game.bars) {
    if (bar.dial->Parent() == game.frontPage) StopBar(*game.stopButton, bar);
  }
}

void Autoplayer::PressColour(const ColourButtons& row, const CueSprites& sprites, const Image& cue) {
  const Reflexes& reflexes = ReflexesOf(skill);
  if (skill == Skill::Idle || !CanPress(*row.buttons.front())) return;
  if (!HasWaited(reflexes.cueSeconds + reflexes.cueSpread * hesitation_)) return;
  auto colour = std::find(sprites.SetAs.begin(), sprites.SetAs.end(), cue.sprite) - sprites.SetAs.begin();
  if (Lapses()) colour += dice_.Int(1, 3);
  Tap(*row.buttons[colour % row.buttons.size()]);
}

// Everyone aims at the bottom of the sweep. A person sees it coming, and lands a little early or late.
void Autoplayer::StopBar(const Button& stop, const TimingBar& bar) {
  const float fall = std::exchange(lastFill_, bar.Fill()) - bar.Fill();
  if (!CanPress(stop)) {
    stopAt_.reset();
    waitingSince_ = Time().now;
    return;
  }
  // A bar that has frozen has to be stopped too.
  if (fall != 0) waitingSince_ = Time().now;
  if (skill == Skill::Idle || HasWaited(1)) return Tap(stop);
  if (skill == Skill::Perfect) {
    if (bar.Fill() <= TimingBar::kBottom) Tap(stop);
    return;
  }
  if (!stopAt_ && fall > 0) {
    const float secondsToBottom = (bar.Fill() - TimingBar::kBottom) / fall * Time().delta;
    stopAt_ = Time().now + secondsToBottom + (Lapses() ? 0.7f : ReflexesOf(skill).stopSpread * hesitation_);
  }
  if (stopAt_ && Time().now >= *stopAt_) Tap(stop);
}

void Autoplayer::Mash(const Button& area) {
  if (skill != Skill::Idle && CanPress(area) && HasWaited(1 / ReflexesOf(skill).tapsPerSecond)) Tap(area);
}

bool Autoplayer::Lapses() { return dice_.Float(0, 1) < ReflexesOf(skill).lapseShare; }

bool Autoplayer::HasWaited(float seconds) const {
  constexpr double kRounding = 1e-4;
  return Time().now - waitingSince_ >= seconds - kRounding;
}

// Only where a finger meets that very button: one under a panel, as the pause panel, is out of reach.
void Autoplayer::Tap(const Button& button) {
  const std::optional<Vec2> spot = FindButton(button);
  if (!spot) return;
  playtest_.SendTap(*spot);
  waitingSince_ = Time().now;
  hesitation_ = dice_.Float(-0.5f, 0.5f) + dice_.Float(-0.5f, 0.5f);
}

}  // namespace pellumar
