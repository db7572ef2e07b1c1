/*
 * Serves cloud saves from `PlayerData()`, with `faults` deciding how each request is answered.
 * `Open` only turns a name into a slot, whose key `Read` and `Commit` use as the file name.
 */
#include "platform/services/local_saved_games.hpp"

#include "platform/storage/data_folder.hpp"

namespace pellumar {
namespace {

CloudStatus StatusOf(const ServiceError& error) {
  return error ? CloudStatus::Unreachable : CloudStatus::Done;
}

}  // namespace

void LocalSavedGames::SignIn(SignInKind /*kind*/, std::function<void(CloudStatus)> answer) {
  faults.Answer("sign-in", [this, answer](const ServiceError& error) {
    // A failed attempt also ends an earlier sign-in; a silent one leaves it as it was.
    signedIn_ = !error;
    answer(StatusOf(error));
  });
}

bool LocalSavedGames::IsSignedIn() const {
  return signedIn_ && faults.At("session") != FaultPlan::Conduct::Fails;
}

void LocalSavedGames::Open(std::string_view name, std::function<void(CloudStatus, SaveSlot)> answer) {
  const SaveSlot slot{fmt::format("cloud/{}", name)};
  faults.Answer("open", [slot, answer](const ServiceError& error) { answer(StatusOf(error), slot); });
}

void LocalSavedGames::Read(const SaveSlot& slot, std::function<void(CloudStatus, std::string)> answer) {
  faults.Answer("read", [slot, answer](const ServiceError& error) {
    // A slot with no file yet gives `Done` and no bytes, so a new game is not an error.
    answer(StatusOf(error), error ? "" : PlayerData().Read(slot.key).value_or(""));
  });
}

void LocalSavedGames::Commit(const SaveSlot& slot, std::string bytes,
                             std::function<void(CloudStatus)> answer) {
  faults.Answer("commit", [slot, bytes = std::move(bytes), answer](const ServiceError& error) {
    if (error) return answer(StatusOf(error));
    // `StorageFault` means that the write itself failed; a fault at `commit` gives `Unreachable`
    // and writes nothing.
    answer(PlayerData().Write(slot.key, bytes) ? CloudStatus::Done : CloudStatus::StorageFault);
  });
}

}  // namespace pellumar
