#include "localisation/text_view.hpp"

#include "localisation/text_store.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

void LocalisedLabel::Write() {
  const std::optional<std::string_view> text = CurrentText();
  if (!text) return;
  Owner().Get<Label>().text = *text;
  written_ = text->data();
}

void LocalisedLabel::Update() {
  const std::optional<std::string_view> text = CurrentText();
  if (text && text->data() != written_) Write();
}

void CaptionView::Set(const Caption& caption) {
  caption_ = caption;
  Write();
}

void TextView::Set(TextFlag flag) {
  if (!flag_ || flag.rank >= flag_->rank) flag_ = flag;
}

std::optional<std::string_view> TextView::CurrentText() const {
  if (!flag_) return std::nullopt;
  return UserLanguageScript::Text(flag_->key);
}

// The first write keeps a stale text from being drawn for a frame; the second has the last word over
// whatever else writes the label in the frame in which it is shown.
void TextView::OnEnable() {
  Write();
  Run(ChangeText());
}

Sequence TextView::ChangeText() {
  co_await EndOfFrame{};
  Write();
}

}  // namespace pellumar
