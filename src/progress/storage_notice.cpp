/*
 * Shows a notice for a limited time when the player's data begins to fail, by comparing each
 * update's state with the last one, and picks the words of a retry page from the last save's
 * fault.
 */
#include "progress/storage_notice.hpp"

#include "localisation/text_store.hpp"
#include "platform/scene/object.hpp"
#include "platform/storage/data_folder.hpp"
#include "progress/save_manager.hpp"

namespace pellumar {

void StorageNotice::OnEnable() {
  failing_ = PlayerData().Failing();
  if (failing_) {
    Show();
  } else {
    _notice->Hide();
  }
}

void StorageNotice::Update() {
  const bool failing = PlayerData().Failing();
  if (failing && !failing_) Show();
  if (!failing && failing_) {
    StopSequences();
    _notice->Hide();
  }
  failing_ = failing;
}

void StorageNotice::Show() {
  // Ends an earlier countdown, which would otherwise hide the new notice too soon.
  StopSequences();
  _notice->Show();
  Run(HideLater());
}

Sequence StorageNotice::HideLater() {
  co_await Seconds{kShowing};
  _notice->Hide();
}

std::optional<std::string_view> SaveFailureView::CurrentText() const {
  if (saver_.SaveFault() == CloudStatus::StorageFault) return onTheDevice_.Text();
  return UserLanguageScript::Text(TextKey::UIA0205);
}

}  // namespace pellumar
