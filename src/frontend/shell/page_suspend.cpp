/*
 * Hides and shows the five page containers as one, either around an interstitial advert or by
 * turns from the developer switch.
 */
#include "frontend/shell/page_suspend.hpp"

#include "progress/advert_manager.hpp"

namespace pellumar {

void PageSuspend::Update() {
  if (!std::exchange(_trySuspend, false)) return;
  // The first request finds 0 and hides the pages; the second finds 1, sets the count back to 0
  // and shows them.
  if (_toggle++ == 0) {
    SuspendingPagesForAds();
  } else {
    _toggle = 0;
    Unsuspend();
  }
}

Sequence PageSuspend::WaitForAdsClosed() {
  ShowContainers(false);
  // Cleared before the request, or the end of an earlier advert would finish the wait below at
  // once.
  _adsScript->_intestitialEnd = false;
  co_await EndOfFrame{};
  _adsScript->InterstitialShow();
  co_await Until{[this] { return _adsScript->_intestitialEnd; }};
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  ShowContainers(true);
}

void PageSuspend::ShowContainers(bool shown) {
  for (Object* container : {_frontPageContainer, _collectionPageContainer, _collectionPage2Container,
                            _collectionPage3Container, _vsPageContainer}) {
    container->SetShown(shown);
  }
}

}  // namespace pellumar
