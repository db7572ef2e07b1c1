// An advert network without a network: its adverts are placeholders that the game's own interface draws.
#pragma once

#include "platform/scene/object.hpp"
#include "platform/services/advert_network.hpp"
#include "platform/services/fault_plan.hpp"

namespace pellumar {

class PlaceholderAdvert;

class LocalAdverts : public Component, public AdvertNetwork {
 public:
  // While "ready" fails, a loaded advert says that it cannot be shown. A fault at "reward" or "close" loses
  // that report.
  FaultPlan faults{{"start", "banner", "load", "ready", "show", "reward", "close"}};
  Object* bannerStrip = nullptr;
  PlaceholderAdvert* screen = nullptr;

  void Connect(Started answer) override;
  std::unique_ptr<BannerAdvert> MakeBanner(std::string_view unit) override;
  void Load(AdvertFormat format, std::string_view unit, Delivered answer) override;
  void OpenDiagnostics(std::function<void(const ServiceError&)> answer) override;

 private:
  class Banner;
  class FullScreen;

  void Update() override { bannerStrip->SetShown(static_cast<bool>(shownBanner_)); }

  Handle<Banner> shownBanner_;
};

}  // namespace pellumar
