// The whole game, with its developers' tools worked by the playtest program's commands.
#pragma once

#include <gmock/gmock.h>

#include "devtools/playtest/commands.hpp"
#include "support/front_page.hpp"

namespace pellumar {

class ToolsTest : public testing::Test, public Playtest {
 protected:
  // Replies are matched by their start, so one that carries more after ok still passes; a failed
  // line is named and the rest still run.
  void Do(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      EXPECT_THAT(RunCommand(*this, line), testing::StartsWith(R"({"ok":true)")) << line;
    }
  }

  // Stderr is captured just while the lines run, so earlier output is left out.
  std::string LogOf(std::initializer_list<const char*> lines) {
    testing::internal::CaptureStderr();
    Do(lines);
    return testing::internal::GetCapturedStderr();
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const SeenText& seen : ReadScreen().texts) texts.push_back(seen.text);
    return texts;
  }
};

}  // namespace pellumar
