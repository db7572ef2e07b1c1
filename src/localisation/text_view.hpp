// Components that keep the label on their object in the player's language.
#pragma once

#include <optional>
#include <string_view>

#include "localisation/caption.hpp"
#include "localisation/text_key.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

// Writes its label when it is shown, and again whenever its text changes language while it is on screen.
class LocalisedLabel : public Component {
 protected:
  void OnEnable() override { Write(); }
  void Write();

 private:
  // Nothing leaves the label as it is.
  virtual std::optional<std::string_view> CurrentText() const = 0;
  void Update() override;

  const char* written_ = nullptr;  // texts never move, so the address tells one from another
};

class CaptionView : public LocalisedLabel {
 public:
  explicit CaptionView(const Caption& caption) : caption_(caption) {}

  void Set(const Caption& caption);

 private:
  std::optional<std::string_view> CurrentText() const override { return caption_.Text(); }

  Caption caption_;
};

// One text that a view can show. Of several flags on one view, that with the highest rank is shown.
struct TextFlag {
  int rank;
  TextKey key;
};

// Shows the key of a flag. The views and their flags are in text_views.hpp.
class TextView : public LocalisedLabel {
 public:
  TextView() = default;
  explicit TextView(TextFlag flag) : flag_(flag) {}
  explicit TextView(TextKey key) : flag_(TextFlag{0, key}) {}

  void Set(TextFlag flag);

 protected:
  void OnEnable() override;

 private:
  std::optional<std::string_view> CurrentText() const override;
  Sequence ChangeText();

  std::optional<TextFlag> flag_;
};

}  // namespace pellumar
