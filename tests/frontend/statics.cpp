/*
 * Hands the message box's three statics and the gallery's OpenChar to one KeptStatics object made
 * at program start.
 */
#include "support/statics.hpp"

#include "frontend/unlocks/gallery.hpp"
#include "frontend/unlocks/message_box.hpp"

namespace pellumar {
namespace {

const KeptStatics kept{MessageBoxScript::_messageBoxtext, MessageBoxScript::_messageBoxtext2,
                       MessageBoxScript::_messageBoxDuration, OpenedCharScript::OpenChar};

}  // namespace
}  // namespace pellumar
