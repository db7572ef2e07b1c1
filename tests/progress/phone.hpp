// A player's phone: a data folder that outlives the runs of the game on it.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "devtools/playtest/commands.hpp"
#include "devtools/playtest/temporary_folder.hpp"
#include "fight/battle/state_machine.hpp"
#include "platform/core/files.hpp"
#include "progress/save_manager.hpp"
#include "support/front_page.hpp"
#include "support/statics.hpp"

namespace pellumar {

class Phone {
 public:
  static constexpr std::string_view kSlot = "cloud/Pellumar";

  // Ends the run before, if any. The new one has not had its first frame yet.
  Playtest& Launch(std::string locale = "en_US") {
    Quit();
    KeptStatics::RestoreAll();
    return run_.emplace(PlaytestOptions{.dataFolder = folder_.Path(), .locale = std::move(locale)});
  }
  void Quit() { run_.reset(); }

  // As the playtest program's command: `Service("cloud read:silent")`.
  void Service(const std::string& words) {
    ASSERT_EQ(RunCommand(*run_, "service " + words), R"({"ok":true})");
  }
  // A full save, with time for the cloud to answer.
  void Save() {
    run_->game.gamecore->SavingGame();
    run_->Wait(0.5f);
  }

  std::string File(std::string_view name) const {
    return ReadFile(fmt::format("{}/{}", folder_.Path(), name)).value_or("");
  }
  void Put(std::string_view name, std::string_view bytes) const {
    DataFolder(folder_.Path()).Write(name, bytes);
  }
  const SaveRecord& Record() const { return *run_->game.saveRecord; }
  const std::string& Folder() const { return folder_.Path(); }

 private:
  TemporaryFolder folder_;
  std::optional<Playtest> run_;
};

}  // namespace pellumar
