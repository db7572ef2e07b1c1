// Asking for the player's consent to adverts. Every answer comes once, on the main thread, in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/service_error.hpp"

namespace pellumar {

struct ConsentEnquiry {
  bool playerIsUnderAge = false;
  // The developers' own devices are treated as if they were in that region.
  std::vector<std::string> ownDevices;
  std::string pretendedRegion;
};

class ConsentPrompt {
 public:
  virtual ~ConsentPrompt() = default;

  // Answers when the player has dismissed it.
  virtual void Show(std::function<void(const ServiceError&)> answer) = 0;
};

class ConsentService {
 public:
  using Delivered = std::function<void(std::unique_ptr<ConsentPrompt>, const ServiceError&)>;

  // Finds out where the player's consent stands. The other calls rely on it.
  virtual void Enquire(const ConsentEnquiry& enquiry, std::function<void(const ServiceError&)> answer) = 0;
  virtual bool HasPrompt() const = 0;
  virtual bool MustAsk() const = 0;
  virtual void FetchPrompt(Delivered answer) = 0;

 protected:
  ~ConsentService() = default;
};

}  // namespace pellumar
