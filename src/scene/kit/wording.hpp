// What a label says: a fixed text, or a caption, key or flag that follows the player's language.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "localisation/text_view.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class Wording {
 public:
  Wording(const char* text) : text_(text) {}
  Wording(std::string text) : text_(std::move(text)) {}
  Wording(const Caption& caption) : Wording(Through<CaptionView>(caption)) {}
  Wording(TextKey key) : Wording(Through<TextView>(key)) {}
  Wording(TextFlag flag) : Wording(Through<TextView>(flag)) {}

  // For one kind of view: `Wording::Through<VyxTextChanger>(VyxTextChanger::QuickPlay)`.
  template <class View, class Source>
  static Wording Through(Source source) {
    Wording wording("");
    wording.addView_ = [source](Object& object) { object.Add<View>(source); };
    return wording;
  }

  Label& AddTo(Object& object) const {
    Label& label = object.Add<Label>(text_);
    if (addView_) addView_(object);
    return label;
  }

 private:
  std::string text_;
  std::function<void(Object&)> addView_;
};

}  // namespace pellumar
