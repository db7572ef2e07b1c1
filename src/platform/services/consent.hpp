// Asking for the player's consent to adverts. Every answer comes once, on the main thread, in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/service_error.hpp"

namespace pellumar {

struct ConsentRequest {
  bool playerIsUnderAge = false;
  // These devices are treated as if they were in the test region.
  std::vector<std::string> testDevices;
  std::string testRegion;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  // Answers when the player has dismissed it.
  virtual void Show(std::function<void(const ServiceError&)> answer) = 0;
};

class ConsentService {
 public:
  using Delivered = std::function<void(std::unique_ptr<ConsentForm>, const ServiceError&)>;

  // Finds out where the player's consent stands. The other calls rely on it.
  virtual void Enquire(const ConsentRequest& request, std::function<void(const ServiceError&)> answer) = 0;
  virtual bool HasForm() const = 0;
  virtual bool MustAsk() const = 0;
  virtual void LoadForm(Delivered answer) = 0;

 protected:
  ~ConsentService() = default;
};

}  // namespace pellumar
