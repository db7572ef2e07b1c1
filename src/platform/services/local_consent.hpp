// Asks for consent with a dialog of our own, once, and keeps the answer among the player's data.
#pragma once

#include "platform/scene/object.hpp"
#include "platform/services/consent.hpp"
#include "platform/services/fault_plan.hpp"

namespace pellumar {

class LocalConsent : public Component, public ConsentService {
 public:
  FaultPlan faults{{"enquire", "load", "show"}};
  Object* dialog = nullptr;

  // The dialog's two buttons.
  void AcceptConsent() { Dismiss("accepted"); }
  void DeclineConsent() { Dismiss("declined"); }

  void Enquire(const ConsentEnquiry& enquiry, std::function<void(const ServiceError&)> answer) override;
  bool HasPrompt() const override { return true; }
  bool MustAsk() const override { return !answered_; }
  void FetchPrompt(Delivered answer) override;

 private:
  class Prompt;

  void Dismiss(std::string_view choice);

  bool answered_ = false;
  std::function<void(const ServiceError&)> onDismissed_;
};

}  // namespace pellumar
