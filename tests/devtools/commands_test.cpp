#include "devtools/playtest/commands.hpp"

#include <gmock/gmock.h>

#include "devtools/playtest/playtest.hpp"
#include "support/statics.hpp"

namespace pellumar {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(CommandsTest, ABadCommandGetsAnErrorAndTheProgramGoesOn) {
  Playtest playtest;
  for (const char* line :
       {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1 x", "press Nothing 0", "get No.field",
        "fight badly", "fight idle -1", "set Clock.timeScale fast", "shot /no/such/folder.png", "\xff\xfe",
        "service cloud late:", "service cloud late:-1", "service cloud late:inf",
        "service cloud read:late:soon", "service cloud sign-in:late"}) {
    EXPECT_THAT(RunCommand(playtest, line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(RunCommand(playtest, "set Clock.timeScale 0.5"), R"({"ok":true,"value":0.5})");
  EXPECT_EQ(RunCommand(playtest, "wait 2"), R"({"ok":true})");
  EXPECT_NEAR(Time().now, 1, 1e-3);
  EXPECT_THAT(RunCommand(playtest, "look"), HasSubstr(R"("buttons":[)"));
}

TEST(CommandsTest, AFightCanBePlayedInPiecesAndDeclinesTheAdvert) {
  Playtest playtest;
  RunCommand(playtest, "press AcceptConsent");
  RunCommand(playtest, "wait 30");
  RunCommand(playtest, "press QuickPlayNow");
  EXPECT_EQ(RunCommand(playtest, "fight idle 40"),
            R"({"ok":true,"result":"running","seconds":40.0,"phases":["attack"]})");
  EXPECT_THAT(RunCommand(playtest, "fight perfect"), HasSubstr(R"("result":"win")"));
}

// The answers of one headless run: the quick-play pair drawn, a stretch of battle, and where it stood then.
std::vector<std::string> Answers(std::uint64_t seed) {
  KeptStatics::RestoreAll();
  Playtest playtest({.seed = seed});
  std::vector<std::string> answers;
  for (const char* line :
       {"press AcceptConsent", "look", "press QuickPlayNow", "fight average 60", "look",
        "get THEPLAYERSTATS.playerCurrentHealth", "get THEPLAYERSTATS.enemyCurrentHealth"}) {
    answers.push_back(RunCommand(playtest, line));
  }
  return answers;
}

TEST(CommandsTest, ASeedAndAListOfCommandsAlwaysGiveTheSameGame) {
  const std::vector<std::string> first = Answers(5);
  EXPECT_EQ(Answers(5), first);
  EXPECT_NE(Answers(6), first);
}

}  // namespace
}  // namespace pellumar
