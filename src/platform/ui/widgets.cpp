/*
 * Keeps a label's finished layout and redoes it only when text, style or box size differs from
 * last time.
 */
#include "platform/ui/widgets.hpp"

namespace pellumar {

const TextLayout& Label::Layout(Vec2 boxSize) const {
  if (text != laidOutText_ || style != laidOutStyle_ || boxSize != laidOutSize_) {
    LayOutText(text, style, boxSize, layout_);
    laidOutText_ = text;
    laidOutStyle_ = style;
    laidOutSize_ = boxSize;
  }
  return layout_;
}

}  // namespace pellumar
