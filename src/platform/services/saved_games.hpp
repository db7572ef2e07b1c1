// Signing in, and saved games kept in the cloud. Every answer comes once, on the main thread, in a later
// frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pellumar {

enum class CloudStatus { Done, Unreachable, StorageFault };

constexpr std::string_view NameOf(CloudStatus status) {
  constexpr std::string_view kNames[] = {"Done", "Unreachable", "StorageFault"};
  return kNames[static_cast<int>(status)];
}

// A saved game that has been opened. Only its provider knows what the key means.
struct SaveSlot {
  std::string key;
};

class SavedGames {
 public:
  // Only a manual sign-in may ask the player anything.
  enum class SignInKind { Automatic, Manual };

  virtual void SignIn(SignInKind kind, std::function<void(CloudStatus)> answer) = 0;
  virtual bool IsSignedIn() const = 0;

  // From the device's cache or the network. Of copies that conflict, the one played longest is taken.
  virtual void Open(std::string_view name, std::function<void(CloudStatus, SaveSlot)> answer) = 0;
  // A slot that was never written has no bytes.
  virtual void Read(const SaveSlot& slot, std::function<void(CloudStatus, std::string bytes)> answer) = 0;
  // Replaces the bytes, and changes nothing else about the saved game.
  virtual void Commit(const SaveSlot& slot, std::string bytes, std::function<void(CloudStatus)> answer) = 0;

 protected:
  ~SavedGames() = default;
};

}  // namespace pellumar
