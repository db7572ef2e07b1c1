// Where adverts come from. Every answer and event comes on the main thread, in a later frame. An advert that
// has been destroyed raises no more events, and may be destroyed by its own listener.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/services/service_error.hpp"

namespace pellumar {

enum class AdvertFormat { Interstitial, RewardedVideo, RewardedInterstitial };

enum class AdvertEvent {
  Loaded,      // banners only
  LoadFailed,  // banners only
  Paid,
  Seen,
  Tapped,
  Opened,  // it covers the screen
  Closed,  // and no longer does
  FailedToOpen,
};

class Advert {
 public:
  virtual ~Advert() = default;

  std::function<void(AdvertEvent)> listener = [](AdvertEvent) {};
};

// Lies along the bottom of the screen, from the moment that it has loaded.
class BannerAdvert : public Advert {
 public:
  virtual void Load() = 0;
  virtual void Hide() = 0;
};

// Can be shown once. While it covers the screen, it holds the game's clock.
class FullScreenAdvert : public Advert {
 public:
  std::string whyNotOpened;  // set before `FailedToOpen`

  virtual bool IsShowable() const = 0;
  // A reward is reported before the advert closes.
  virtual void Show(std::function<void(int amount)> onEarned = {}) = 0;
  // What was delivered, for the log.
  virtual std::string Description() const = 0;
};

class AdvertNetwork {
 public:
  // One of the suppliers behind the network.
  struct Adapter {
    std::string name;
    std::string state;
  };
  using Started = std::function<void(const std::optional<std::vector<Adapter>>&)>;
  using Delivered = std::function<void(std::unique_ptr<FullScreenAdvert>, const ServiceError&)>;

  // The answer is empty if the network could not be started.
  virtual void Connect(Started answer) = 0;
  virtual std::unique_ptr<BannerAdvert> MakeBanner(std::string_view unit) = 0;
  virtual void Load(AdvertFormat format, std::string_view unit, Delivered answer) = 0;
  // The network's own diagnostic screen.
  virtual void OpenDiagnostics(std::function<void(const ServiceError&)> answer) = 0;

 protected:
  ~AdvertNetwork() = default;
};

}  // namespace pellumar
