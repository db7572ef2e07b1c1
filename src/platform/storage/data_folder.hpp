// The folder of the player's data. A write replaces a file whole or not at all, and keeps the copy before.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pellumar {

class DataFolder {
 public:
  enum class Step { Create, Write, Sync, Close, KeepPrevious, Replace };
  using Check = std::function<bool(std::string_view bytes)>;

  explicit DataFolder(std::string path) : path_(std::move(path)) {}

  // $XDG_DATA_HOME/pellumar, or ~/.local/share/pellumar.
  static std::string DefaultPath();

  // Called after each write that succeeded.
  std::function<void()> onWritten;
  // Lets a test make a step of a write fail.
  std::function<bool(Step)> failsAt;

  // The file's bytes, or those of its previous copy when it is missing or unreadable. A copy that cannot be
  // read, or that `isReadable` refuses, is set aside under another name, so that it is never overwritten.
  std::optional<std::string> Read(std::string_view name, const Check& isReadable = {});
  // A failure is logged.
  bool Write(std::string_view name, std::string_view bytes);
  // From a write that failed until one succeeds: the device is not keeping what the game stores.
  bool Failing() const { return failing_; }

 private:
  bool Allows(Step step) const { return !failsAt || !failsAt(step); }
  bool WriteThrough(const std::string& path, std::string_view bytes) const;

  std::string path_;
  bool failing_ = false;
};

// The folder of the running game.
DataFolder& PlayerData();

}  // namespace pellumar
