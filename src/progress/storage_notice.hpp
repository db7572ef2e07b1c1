// What the player is told when the device keeps nothing that the game stores, as on a data folder that can
// only be read: the game plays on, and tries each write again.
#pragma once

#include <optional>
#include <string_view>

#include "localisation/caption.hpp"
#include "localisation/text_view.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class SavingUtilities;

// Lies over the menus, where no battle needs the screen, and catches no touches. It shows for a while when
// writes begin to fail and each time that the menus come back while they still do, and goes as soon as one
// succeeds.
class StorageNotice : public Component {
 public:
  static constexpr float kShowing = 10;  // seconds

  Object* _notice = nullptr;

 private:
  void OnEnable() override;
  void Update() override;
  void Show();
  Sequence HideLater();

  bool failing_ = false;
};

// The words of a retry page: the connection's fault, or the device's where that refused to keep the save.
class SaveFailureView : public LocalisedLabel {
 public:
  SaveFailureView(const SavingUtilities& saver, const Caption& onTheDevice)
      : saver_(saver), onTheDevice_(onTheDevice) {}

 private:
  std::optional<std::string_view> CurrentText() const override;

  const SavingUtilities& saver_;
  Caption onTheDevice_;
};

}  // namespace pellumar
