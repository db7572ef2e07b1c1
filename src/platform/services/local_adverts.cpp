/*
 * Plays an advert network by handing requests to `faults`, which decides whether and when they are
 * answered. Adverts hold a reference to the network and pass a handle to themselves into each
 * callback, so a late answer touches only an advert that still exists. A loaded banner goes into
 * `shownBanner_`, from which `Update` shows the strip; a full-screen advert is drawn by `screen`,
 * whose two callbacks come back as the reward and the closing.
 */
#include "platform/services/local_adverts.hpp"

#include "platform/device.hpp"
#include "platform/services/placeholder_advert.hpp"

namespace pellumar {
namespace {

// The listener is copied, since it may destroy the advert.
template <class T>
void Tell(const Handle<T>& advert, AdvertEvent event) {
  if (!advert) return;
  const auto listener = advert->listener;
  listener(event);
}

}  // namespace

class LocalAdverts::Banner final : public BannerAdvert, public Destroyable {
 public:
  explicit Banner(LocalAdverts& network) : network_(network) {}

  void Load() override {
    network_.faults.Answer("banner", [self = Handle<Banner>(this)](const ServiceError& error) {
      if (self && !error) self->network_.shownBanner_ = self;
      Tell(self, error ? AdvertEvent::LoadFailed : AdvertEvent::Loaded);
    });
  }
  void Hide() override { network_.shownBanner_ = nullptr; }

 private:
  LocalAdverts& network_;
};

class LocalAdverts::FullScreen final : public FullScreenAdvert, public Destroyable {
 public:
  FullScreen(LocalAdverts& network, AdvertFormat format, std::string unit)
      : network_(network), format_(format), unit_(std::move(unit)) {}

  bool IsShowable() const override {
    // Only a failing `ready` counts here: with `ready:silent` an unused advert can still be shown.
    return !used_ && network_.faults.At("ready") != FaultPlan::Conduct::Fails;
  }
  std::string Description() const override { return "a placeholder for " + unit_; }

  void Show(std::function<void(int)> onEarned) override {
    const Handle<FullScreen> self = this;
    const FaultPlan& faults = network_.faults;
    // `used_` is set before the screen is looked at, so the first call spends the advert even when
    // another one is showing.
    const bool usable = !std::exchange(used_, true) && !network_.screen->Owner().IsShown();
    faults.Answer("show", [self, usable](const ServiceError& error) {
      if (error || !usable) {
        if (self) self->whyNotOpened = error.value_or("it has been shown before, or another one is showing");
        return Tell(self, AdvertEvent::FailedToOpen);
      }
      Tell(self, AdvertEvent::Opened);
      Tell(self, AdvertEvent::Seen);
    });
    // A late `show` counts as working, so the screen comes up at once and only the events wait; a
    // failing or silent one never reaches the screen.
    if (!usable || faults.At("show") != FaultPlan::Conduct::Works) return;

    const auto reward = [self, onEarned](const ServiceError& error) {
      if (self && onEarned && !error) onEarned(1);
    };
    const auto close = [self](const ServiceError& error) {
      if (!error) Tell(self, AdvertEvent::Closed);
    };
    // `faults` refers to the network's member, not to a local object, so the callbacks can use it
    // after this method has returned.
    network_.screen->Present(
        format_, [&faults, reward] { faults.Answer("reward", reward); },
        [&faults, close] { faults.Answer("close", close); });
  }

 private:
  LocalAdverts& network_;
  AdvertFormat format_;
  std::string unit_;
  bool used_ = false;
};

void LocalAdverts::Connect(Started answer) {
  faults.Answer("start", [answer](const ServiceError& error) {
    if (error) return answer(std::nullopt);
    answer(std::vector<Adapter>{{"placeholder", "ready"}});
  });
}

std::unique_ptr<BannerAdvert> LocalAdverts::MakeBanner(std::string_view /*unit*/) {
  return std::make_unique<Banner>(*this);
}

void LocalAdverts::Load(AdvertFormat format, std::string_view unit, Delivered answer) {
  // The unit is copied, since the view may be gone when the answer comes.
  faults.Answer("load", [this, format, unit = std::string(unit), answer](const ServiceError& error) {
    answer(error ? nullptr : std::make_unique<FullScreen>(*this, format, unit), error);
  });
}

void LocalAdverts::OpenDiagnostics(std::function<void(const ServiceError&)> answer) {
  AnswerNextFrame([answer] { answer("placeholder adverts have no diagnostics"); });
}

}  // namespace pellumar
