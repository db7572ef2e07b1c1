// What the player sees of saving: the overlay that covers the menu until the saved data is loaded, and the
// label that is shown during a save.
#pragma once

#include <string>

#include "platform/ui/widgets.hpp"

namespace pellumar {

class SavingUtilities;

// A text that gains a dot each second, and starts again after twelve.
class DotCycle : public Component {
 public:
  Label* _countdown_text = nullptr;
  std::string _language_countdown;

 protected:
  explicit DotCycle(std::string text) : _language_countdown(std::move(text)) {}

  Sequence CountDownOnCloudSaving();
};

class SavingDataTextCoroutines : public DotCycle {
 public:
  SavingDataTextCoroutines() : DotCycle("SAVING GAME") {}

 private:
  void OnEnable() override { Run(CountDownOnCloudSaving()); }
};

// Disabled until the menu's first start enables it. It ends by destroying its object.
class CloudSaveNotificationScript : public DotCycle {
 public:
  CloudSaveNotificationScript() : DotCycle("attempting to open save data .") {}

  Image* BackImage = nullptr;
  Colour _color = kBlack;
  Object* whileWaiting = nullptr;  // holds the next two, and gives way to the success text
  Object* shortWait = nullptr;
  Object* DarkerScreenContainer = nullptr;  // the texts and buttons of a wait that drags on
  Object* _showRetryButton = nullptr;       // shown by the save manager
  Object* _success_showing_text = nullptr;
  Object* failureText = nullptr;  // in its place, unless the cloud's data was read
  SavingUtilities* _saver = nullptr;

  void ReTrySignIn() { Run(SignInRetry()); }
  void ContinueWithoutSave();

 private:
  void OnEnable() override;
  Sequence StartShowingMessage();
  Sequence ShowSuccessMessage();
  Sequence SignInRetry();
  Sequence ContinueWithoutSaveCoroutines();
};

}  // namespace pellumar
