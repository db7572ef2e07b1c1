// The objects of the upgrade page, which shows the wallet: there is nothing to upgrade.
#pragma once

namespace pellumar {

class Button;
class Object;

// The part of `SelectionScript` that the scene binds for that page.
struct UpgradePageObjects {
  Object* UpgradePage = nullptr;
  Button* UpgradeBackButton = nullptr;
  Object* ConfirmationButtonUpgrade = nullptr;  // nothing to confirm, so it is hidden as the page opens
};

}  // namespace pellumar
