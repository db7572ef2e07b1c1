// A cloud that is a folder among the player's data.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/fault_plan.hpp"
#include "platform/services/saved_games.hpp"

namespace pellumar {

class LocalSavedGames : public Component, public SavedGames {
 public:
  // While "session" fails, the player counts as signed out, whatever the sign-in said.
  FaultPlan faults{{"sign-in", "session", "open", "read", "commit"}};

  void SignIn(SignInKind kind, std::function<void(CloudStatus)> answer) override;
  bool IsSignedIn() const override;
  void Open(std::string_view name, std::function<void(CloudStatus, SaveSlot)> answer) override;
  void Read(const SaveSlot& slot, std::function<void(CloudStatus, std::string)> answer) override;
  void Commit(const SaveSlot& slot, std::string bytes, std::function<void(CloudStatus)> answer) override;

 private:
  bool signedIn_ = false;
};

}  // namespace pellumar
