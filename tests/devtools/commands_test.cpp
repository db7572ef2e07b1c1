/*
 * Drives a playtest through RunCommand, one line of text in and one JSON answer out, and checks
 * the answers along with the clock, the screen size and the pictures that result. Each test makes
 * its own Playtest, and its state carries over from one command to the next, so the order of the
 * lines is part of the test. The last test compares whole runs from different seeds.
 */
#include "devtools/playtest/commands.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "devtools/playtest/playtest.hpp"
#include "platform/core/png.hpp"
#include "platform/device.hpp"
#include "support/statics.hpp"

namespace pellumar {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(CommandsTest, ABadCommandGetsAnErrorAndTheProgramGoesOn) {
  Playtest playtest;
  // A mix of unknown words, missing or surplus arguments, numbers that are negative or not finite,
  // unknown names and an unwritable path. The bytes ff fe are not valid UTF-8, yet the error still
  // has to be answered in the usual form.
  for (const char* line :
       {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1 x", "press Nothing 0", "get No.field",
        "fight badly", "fight idle -1", "set Clock.timeScale fast", "shot /no/such/folder.png", "\xff\xfe",
        "service cloud late:", "service cloud late:-1", "service cloud late:inf",
        "service cloud read:late:soon", "service cloud sign-in:late"}) {
    EXPECT_THAT(RunCommand(playtest, line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(RunCommand(playtest, "set Clock.timeScale 0.5"), R"({"ok":true,"value":0.5})");
  EXPECT_EQ(RunCommand(playtest, "wait 2"), R"({"ok":true})");
  // Two seconds at half speed make one second of game time. It also shows that the refused waits
  // moved nothing: had \"wait 1 2\" been half obeyed, the clock would stand further on.
  EXPECT_NEAR(Time().now, 1, 1e-3);
  EXPECT_THAT(RunCommand(playtest, "look"), HasSubstr(R"("buttons":[)"));
}

TEST(CommandsTest, AFightCanBePlayedInPiecesAndDeclinesTheAdvert) {
  Playtest playtest;
  // The consent form of a first start has to be answered before the menus can be used.
  RunCommand(playtest, "press AcceptConsent");
  RunCommand(playtest, "wait 30");
  RunCommand(playtest, "press QuickPlayNow");
  EXPECT_EQ(RunCommand(playtest, "fight idle 40"),
            R"({"ok":true,"result":"running","seconds":40.0,"phases":["attack"]})");
  // With no number of seconds, the command carries on from where the last piece stopped until the
  // fight is decided.
  EXPECT_THAT(RunCommand(playtest, "fight perfect"), HasSubstr(R"("result":"win")"));
}

// A folding phone that is opened and then shut, after a first picture at the size that it started with.
TEST(CommandsTest, TheScreenCanChangeShapeAndEachShotIsDrawnWhole) {
  Playtest playtest;
  const std::string shot = testing::TempDir() + "resized.png";
  // Sizes with a part missing, a part too many or a negative side, and two with a side out of
  // range: 15 is too small and 8193 too large.
  for (const char* size : {"", "1920", "1920x", "15x1080", "1920x8193", "1920x1080x2", "-1920x1080"}) {
    EXPECT_THAT(RunCommand(playtest, fmt::format("resize {}", size)), StartsWith(R"({"ok":false,"error":")"))
        << size;
  }
  RunCommand(playtest, "wait 6");
  for (const IVec2 size : {IVec2{1280, 720}, IVec2{1440, 1440}, IVec2{2268, 832}}) {
    EXPECT_EQ(RunCommand(playtest, fmt::format("resize {}x{}", size.x, size.y)), R"({"ok":true})");
    RunCommand(playtest, "wait 0.1");
    EXPECT_EQ(ScreenSize(), size);
    ASSERT_EQ(RunCommand(playtest, "shot " + shot), R"({"ok":true})");
    std::ifstream file(shot, std::ios::binary);
    const Pixels pixels = CheckedPng(shot, {std::istreambuf_iterator<char>(file), {}}).Decode();
    // This stops the test on a mismatch, because the corner below is found from `size` and could
    // lie outside a smaller picture. At four bytes a pixel, the last pixel of the first row of a
    // 1280-wide picture is bytes 5116 to 5119.
    ASSERT_EQ(pixels.size, size);
    // The top right corner, which lies beyond a picture of the first size.
    EXPECT_THAT(std::vector(pixels.rgba.begin() + 4 * (size.x - 1), pixels.rgba.begin() + 4 * size.x),
                testing::Not(testing::ElementsAre(0, 0, 0, 255)))
        << size.x << "x" << size.y;
  }
}

// The answers of one headless run: the quick-play pair drawn, a stretch of battle, and where it stood then.
std::vector<std::string> Answers(std::uint64_t seed) {
  // Statics outlive a Playtest, so they are put back before the new one is made; otherwise a
  // second run would start from what the first had left.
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
  // Another seed must give other answers, or the equality above would also hold for a game that
  // ignored its seed.
  EXPECT_NE(Answers(6), first);
}

}  // namespace
}  // namespace pellumar
