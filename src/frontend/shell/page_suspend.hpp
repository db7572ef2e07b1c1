// Hides the menu's pages while an advert covers the screen. Pages are switched as ever meanwhile.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class BrolvexAds;

class PageSuspend : public Component {
 public:
  BrolvexAds* _adsScript = nullptr;
  Object* _frontPageContainer = nullptr;
  Object* _vsPageContainer = nullptr;
  Object* _collectionPageContainer = nullptr;
  Object* _collectionPage2Container = nullptr;
  Object* _collectionPage3Container = nullptr;

  bool _trySuspend = false;  // a developer switch: suspends and releases by turns

  // Asks for an interstitial advert, and brings the pages back when that request is over.
  void SuspendingPagesForAds() { Run(WaitForAdsClosed()); }
  // The caller brings them back.
  void SuspendingPagesForVideoAds() { ShowContainers(false); }
  void Unsuspend() { ShowContainers(true); }

 private:
  void Update() override;
  Sequence WaitForAdsClosed();
  void ShowContainers(bool shown);

  int _toggle = 0;
};

}  // namespace pellumar
