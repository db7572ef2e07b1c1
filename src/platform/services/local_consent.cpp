/*
 * Settles consent with a local dialog: `Enquire` looks for a stored answer, `FetchPrompt` hands
 * out a prompt, and showing that opens the dialog. `Show` leaves its callback in `onDismissed_`,
 * which `Dismiss` answers once a button is pressed.
 */
#include "platform/services/local_consent.hpp"

#include "platform/device.hpp"
#include "platform/storage/data_folder.hpp"

namespace pellumar {
namespace {

constexpr std::string_view kAnswerFile = "consent";

}  // namespace

class LocalConsent::Prompt : public ConsentPrompt {
 public:
  explicit Prompt(LocalConsent& service) : service_(service) {}

  void Show(std::function<void(const ServiceError&)> answer) override {
    service_.faults.Answer("show", [&service = service_, answer](const ServiceError& error) {
      if (error) return answer(error);
      service.onDismissed_ = answer;
      service.dialog->Show();
    });
  }

 private:
  LocalConsent& service_;
};

void LocalConsent::Enquire(const ConsentEnquiry& /*enquiry*/,
                           std::function<void(const ServiceError&)> answer) {
  // Only whether an answer is stored counts, not which, so after `declined` the player need not be
  // asked again either. This is set at once, whatever fault the answer below meets.
  answered_ = PlayerData().Read(kAnswerFile).has_value();
  faults.Answer("enquire", std::move(answer));
}

void LocalConsent::FetchPrompt(Delivered answer) {
  faults.Answer("load", [this, answer](const ServiceError& error) {
    answer(error ? nullptr : std::make_unique<Prompt>(*this), error);
  });
}

// If the answer cannot be stored it still holds for this run.
void LocalConsent::Dismiss(std::string_view choice) {
  answered_ = true;
  PlayerData().Write(kAnswerFile, choice);
  dialog->Hide();
  AnswerNextFrame([answer = onDismissed_] { answer(std::nullopt); });
}

}  // namespace pellumar
