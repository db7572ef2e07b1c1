// To the upgrade page and back. Neither way counts as a click.
#include "legacy_menu/pages/upgrade_page.hpp"

#include "legacy_menu/selection.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

Sequence SelectionScript::GotoUpgradePageCoroutines() {
  FrontPage->Hide();
  // The button is locked before the first wait and released 0.7 seconds later, when the page has
  // been up for 0.2, so a tap cannot leave a page that is still opening.
  Deactivate_Upgrade_Back_Button();
  co_await Seconds{0.5f};
  UpgradePage->Show();
  ConfirmationButtonUpgrade->Hide();
  co_await Seconds{0.2f};
  Reactivate_Upgrade_Back_Button();
}

void SelectionScript::UpgradeBackToFront() {
  UpgradePage->Hide();
  Run(BackToFrontCoroutines(0.5f));
}

void SelectionScript::Deactivate_Upgrade_Back_Button() { UpgradeBackButton->interactable = false; }

void SelectionScript::Reactivate_Upgrade_Back_Button() { UpgradeBackButton->interactable = true; }

}  // namespace pellumar
