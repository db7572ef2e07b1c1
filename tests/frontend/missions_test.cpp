/*
 * Checks the mission book as data, then plays missions by taps from the front page through a fight
 * and back. The book's tests need no scene, while the others share a fixture that starts them at
 * the front page. A win opens locks in the static flags of PlayerProgressScript, which are read
 * live and again after a restart or restore, so that what was saved is tested too. Restart points
 * run at a new launch, so anything reached through run before it has to be fetched again.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "fight/battle/act.hpp"
#include "frontend/menu_test.hpp"
#include "frontend/missions/launcher.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "frontend/unlocks/lock_opener.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"

namespace pellumar {
namespace {

using MissionPlay = MenuTest;

// What the flags have opened beyond a new player's, in words.
std::string NewlyOpened(const UnlockFlags& flags) {
  // A default set holds what a new player has open, so an opening that was there from the start is
  // left out of the result.
  const UnlockFlags start;
  std::vector<std::string> opened;
  for (int index = 0; index < MissionKey::kCount; ++index) {
    if (flags.missions[index] > start.missions[index])
      opened.push_back("mission " + MissionKey::AtIndex(index).Text());
  }
  for (int character = 1; character <= kCharacterCount; ++character) {
    if (flags.characters[character - 1] > start.characters[character - 1])
      opened.push_back(fmt::format("fighter {}", character));
  }
  for (int index = 0; index < CharacterCode::kCount; ++index) {
    if (flags.forms[index] > start.forms[index])
      opened.push_back("form " + CharacterCode::AtIndex(index).Text());
  }
  // With nothing opened the join gives an empty text, which is what the row for 1-1 expects.
  return fmt::format("{}", fmt::join(opened, ", "));
}

TEST(MissionBook, GivesEveryCharacterItsOwnLinesTheFormsThatItUnlocksAndALevelUp) {
  std::set<std::string_view> lines;
  std::set<std::pair<int, int>> stories;
  for (int character = 1; character <= kCharacterCount; ++character) {
    SCOPED_TRACE(character);
    const auto mission = [character](int level) { return Missions()[MissionKey{character, level}.Index()]; };
    // Missions 2 and 4 are played in the forms that they unlock: 3-2 starts as 3b and opens 3b,
    // 3-4 starts as 3c and opens 3c.
    EXPECT_EQ(mission(2).fight._startChar.form, 2);
    EXPECT_EQ(mission(4).fight._startChar.form, 3);

    bool levelsUp = false;
    for (int level = 1; level <= kMissionsPerCharacter; ++level) {
      const FightData fight = mission(level).fight;
      lines.insert({fight.HeroDialogue.Text(), fight.EnemyDialogue.Text()});
      // Story numbers are kept with their character, so one number used by two characters counts
      // twice and a repeat within a character once.
      if (mission(level).story > 0) stories.emplace(character, mission(level).story);
      if (!fight._enableLvlUp) continue;
      levelsUp = true;
      // A level-up goes one form past the one the fight starts in, so a start in form 2 must lead
      // to form 3 of the same character.
      EXPECT_EQ(fight._charLevelUp, (CharacterCode{character, fight._startChar.form + 1}));
    }
    EXPECT_TRUE(levelsUp);
  }
  // Two lines a mission, none of them shared: 14 characters with 4 missions make 56 missions and
  // 112 different lines.
  EXPECT_EQ(lines.size(), 2 * MissionKey::kCount);
  EXPECT_EQ(stories.size(), 18);
}

// Each row breaks the real book in one place and names the complaint that reading it must end
// with. EXPECT_EXIT runs the reading in a child process, so the exit with code 1 does not end the
// test program, and it searches the child's error output for the complaint as a pattern.
TEST(MissionBook, AMistakeEndsTheStartWithItsField) {
  const struct {
    const char *right, *wrong, *complaint;
  } mistakes[]{{R"("enemy": "9a")", R"("enemy": "15a")", "1-1.enemy must be a character code"},
               {R"("stage": 1)", R"("stage": 4)", "1-1.stage must be 1 to 3"},
               {R"("14-4")", R"("14-5")", "14-5 is no mission key"},
               {R"("wanted": 1,)", R"("wanted": 7,)", "1-2.cards.range cannot draw"},
               {R"("enemyHealth")", R"("enemyHelth")", "enemyHelth is no delta"}};
  for (const auto& mistake : mistakes) {
    std::string book = ReadAsset("missions.json");
    // Only the first match changes, and the first stage 1 in the book belongs to 1-1, so that is
    // the mission complained about. The text has to be there, as a failed find would make replace
    // throw.
    book.replace(book.find(mistake.right), std::string_view(mistake.right).size(), mistake.wrong);
    EXPECT_EXIT(ReadMissions(JsonValue::Parse(book, "missions.json")), testing::ExitedWithCode(1),
                mistake.complaint);
  }
}

TEST_F(MissionPlay, ANewPlayerWinsTwoMissionsAndFindsTheirRewardsAfterARestart) {
  ASSERT_TRUE(OpenMissionsOf(3));
  EXPECT_FALSE(Offers("SendFightData:3-2"));
  ASSERT_TRUE(Press({"SendFightData:3-1", "ConfirmationButton"}));
  ASSERT_EQ(Fight(Skill::Perfect).result, FightResult::Win);

  ASSERT_TRUE(Press({"ToFrontAgain"}));
  ASSERT_TRUE(OpenMissionsOf(3));
  ASSERT_TRUE(Press({"SendFightData:3-2"}));
  ASSERT_TRUE(WinTheSpin());
  EXPECT_TRUE(ReadScreen().HasText("Play Dovrak LVL 2 Mission"));
  // The mission puts its own hero on the platform in form b, although this player has not unlocked
  // that form yet.
  EXPECT_EQ(Standing(Side::Hero), "3b");
  ASSERT_TRUE(Press({"ConfirmationButton"}));
  ASSERT_EQ(Fight(Skill::Perfect).result, FightResult::Win);
  const int shards = Record().CurrentSpin;

  Restart();
  EXPECT_EQ(Record().CurrentSpin, shards);
  ASSERT_TRUE(OpenMissionsOf(3));
  // The win of 3-2 opened 3-3 and form 3b, while 3-4 and 3c wait for the wins of 3-3 and 3-4.
  EXPECT_TRUE(Offers("SendFightData:3-3"));
  EXPECT_FALSE(Offers("SendFightData:3-4"));
  ASSERT_TRUE(Press(
      {"BackToCharacters", "BackToFront", "ToCharacterVSSelection", "charButton:3", "ChangeFormButton:A"}));
  EXPECT_TRUE(Offers("char_Button:3b"));
  EXPECT_FALSE(Offers("char_Button:3c"));
}

// In order and by taps, so each mission has to be opened by the one before.
TEST_F(MissionPlay, APerfectPlayerWinsThemAllAndARestartOpensWhatTheWinsDid) {
  // WinTheSpin fails when the shards run out, and this one wallet has to last through the spins of
  // the whole book.
  SetWallet(100'000);
  for (const Mission& mission : Missions()) {
    const MissionKey key = mission.fight._OpenLvlLock;
    SCOPED_TRACE(key.Text());
    run->game.saveRecord->SpinCounter = 0;  // no joker notice
    ASSERT_TRUE(OpenMissionsOf(key.character));
    ASSERT_TRUE(Press({"SendFightData:" + key.Text()}));
    // For a first mission the left side is true and the spin is skipped.
    ASSERT_TRUE(key.mission == 1 || WinTheSpin());
    ASSERT_TRUE(Press({"ConfirmationButton"}));
    ASSERT_EQ(Fight(Skill::Perfect).result, FightResult::Win);
    EXPECT_EQ(run->game.act->_char_Player->Name(), mission.fight._startChar.Text());
    EXPECT_EQ(run->game.act->_char_Enemy->Name(), mission.fight._enemyChar.Text());
    ASSERT_TRUE(Press({"ToFrontAgain"}));
  }
  // A copy, since the restart below works on the same static flags.
  const UnlockFlags live = PlayerProgressScript::opened;
  EXPECT_THAT(live.forms, testing::Each(true));
  EXPECT_THAT(live.characters, testing::Each(true));
  Restart();
  EXPECT_EQ(PlayerProgressScript::opened, live);
}

// A win's key, applied as a won battle applies it, and then stored and restored as a restart does.
TEST_F(MissionPlay, EachKeyOpensTheSameThingsLiveAndAfterARestore) {
  const std::map<std::string, std::string> opens{
      {"1-1", ""},
      {"1-2", "form 1b"},
      {"1-3", ""},
      {"1-4", "form 1c"},
      {"2-1", "mission 2-2"},
      {"2-2", "mission 2-3, form 2b"},
      {"2-3", "mission 2-4"},
      {"2-4", "form 2c"},
      {"3-1", "mission 3-2, fighter 3"},
      {"3-2", "mission 3-3, form 3b"},
      {"3-3", "mission 3-4"},
      {"3-4", "form 3c"},
      {"4-1", "mission 4-2, fighter 4"},
      {"4-2", "mission 4-3, form 4b"},
      {"4-3", "mission 4-4"},
      {"4-4", "form 4c"},
      {"5-1", "mission 5-2, fighter 5"},
      {"5-2", "mission 5-3, form 5b"},
      {"5-3", "mission 5-4"},
      {"5-4", "form 5c"},
      {"6-1", "mission 6-2, fighter 6"},
      {"6-2", "mission 6-3, form 6b"},
      {"6-3", "mission 6-4"},
      {"6-4", "form 6c"},
      {"7-1", "mission 7-2, fighter 7"},
      {"7-2", "mission 7-3, form 7b"},
      {"7-3", "mission 7-4"},
      {"7-4", "form 7c"},
      {"8-1", ""},
      {"8-2", "form 8b"},
      {"8-3", ""},
      {"8-4", "form 8c"},
      {"9-1", "mission 9-2"},
      {"9-2", "mission 9-3, form 9b"},
      {"9-3", "mission 9-4"},
      {"9-4", "form 9c"},
      {"10-1", "mission 10-2, fighter 10"},
      {"10-2", "mission 10-3, form 10b"},
      {"10-3", "mission 10-4"},
      {"10-4", "form 10c"},
      {"11-1", "mission 11-2, fighter 11"},
      {"11-2", "mission 11-3, form 11b"},
      {"11-3", "mission 11-4"},
      {"11-4", "form 11c"},
      {"12-1", "mission 12-2, fighter 12"},
      {"12-2", "mission 12-3, form 12b"},
      {"12-3", "mission 12-4"},
      {"12-4", "form 12c"},
      {"13-1", "mission 13-2, fighter 13"},
      {"13-2", "mission 13-3, form 13b"},
      {"13-3", "mission 13-4"},
      {"13-4", "form 13c"},
      {"14-1", "mission 14-2, fighter 14"},
      {"14-2", "mission 14-3, form 14b"},
      {"14-3", "mission 14-4"},
      {"14-4", "form 14c"},
  };
  // The map drops a repeated key, so a missing or doubled row shows up here as a wrong count.
  ASSERT_EQ(opens.size(), MissionKey::kCount);
  LockOpenerScript& opener = *run->game.softLoader->_openLockScript;
  opener.Enable();  // as at a fight start; it finds the record a second later
  run->Wait(1.1f);
  TovraneSave& record = *run->game.saveRecord;
  for (const auto& [key, expected] : opens) {
    // Each row starts from a new player's flags and equal masks, so no row sees what another
    // opened, and the map's order, with 10-1 before 2-1, does not matter.
    PlayerProgressScript::opened = {};
    for (const UnlockMask mask : kUnlockMasks) record.Mask(mask) = 1;
    // OpenStageLock works from the key in the mission record, so it is set first. Row 3-2 must
    // then open mission 3-3 and form 3b on top of the start.
    run->game.missionRecord->_OpenLvlLock = *MissionKey::Parse(key);
    opener.OpenStageLock();
    EXPECT_EQ(NewlyOpened(PlayerProgressScript::opened), expected) << key << " live";

    record.StoreAll();
    // Masks and flags are wiped after storing, so what the flags show next has to come through
    // LoadAll and the opening routine.
    for (const UnlockMask mask : kUnlockMasks) record.Mask(mask) = 0;
    PlayerProgressScript::opened = {};
    record.LoadAll();
    run->game.saveManager->Run(run->game.saveManager->OpeningUnlockedChar());
    run->Wait(0.4f);
    EXPECT_EQ(NewlyOpened(PlayerProgressScript::opened), expected) << key << " restored";
  }
}

// The lost mission's key stays in the mission record, and the next won fight applies it, mission
// or not. Here a quick fight opens fighter 10, which is what key 10-1 opens.
TEST_F(MissionPlay, ALossOpensNothingButTheNextWinOfAnyKindDoes) {
  ASSERT_TRUE(OpenMissionsOf(10));
  ASSERT_TRUE(Press({"SendFightData:10-1", "ConfirmationButton"}));
  ASSERT_EQ(Fight(Skill::Idle).result, FightResult::Loss);
  EXPECT_EQ(PlayerProgressScript::opened, UnlockFlags());

  ASSERT_TRUE(Press({"ToFrontAgain", "QuickPlayNow"}));
  ASSERT_EQ(Fight(Skill::Perfect).result, FightResult::Win);
  EXPECT_FALSE(run->game.act->_withCustomData);
  EXPECT_TRUE(PlayerProgressScript::Player_Opened(10));
}

TEST_F(MissionPlay, TheMissionsOwnLinesAreSpokenInThePlayersLanguage) {
  ASSERT_TRUE(Press({"OpenLanguagePanel", "Changeto:6"}));
  ASSERT_TRUE(OpenMissionsOf(1));
  ASSERT_TRUE(Press({"SendFightData:1-1", "ConfirmationButton"}));
  // One autoplayer serves both waits, so the second line is looked for from where the first was
  // found.
  Autoplayer player(*run, Skill::Perfect);
  for (const char* words : {"Weiche", "Es ist"}) {
    EXPECT_TRUE(player.PlayUntil([words] { return ReadScreen().HasText(words); }, 30)) << words;
  }
}

TEST_F(MissionPlay, TheOverlayNamesTheCharacterWhoseMissionsAreShown) {
  ASSERT_TRUE(OpenMissionsOf(11));
  ASSERT_TRUE(Press({"SendFightData:11-1"}));
  EXPECT_TRUE(ReadScreen().HasText("Play Ombrith LVL 1 Mission"));

  // Without a pick, the page is about the first character again.
  ASSERT_TRUE(Press({"CancelButton", "BackToCharacters", "BackToFront", "ToCollectionMode", "PickACharToOpen",
                     "SendFightData:1-1"}));
  EXPECT_TRUE(ReadScreen().HasText("Play Brisal LVL 1 Mission"));
}

TEST_F(MissionPlay, ASecondPressOnTheConfirmationStartsNoSecondFight) {
  SetWallet(100);
  ASSERT_TRUE(OpenMissionsOf(1));
  ASSERT_TRUE(Press({"SendFightData:1-2"}));
  ASSERT_TRUE(WinTheSpin());
  ASSERT_TRUE(Press({"ConfirmationButton"}));
  run->Wait(0.5f);
  // Not by a tap, which only gets past the gate in the first frames. A start begins by fetching its enemy.
  run->game.missionRecord->ConfirmationButton();
  // A second start would clear this flag while it fetches an enemy, so the flag is watched for 0.3
  // seconds and must stay set.
  EXPECT_FALSE(run->WaitUntil([this] { return !run->game.spawner->_instantiateSuccess; }, 0.3f));
  EXPECT_EQ(Fight(Skill::Perfect).result, FightResult::Win);
}

}  // namespace
}  // namespace pellumar
