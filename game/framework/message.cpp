/*
 * Renders a message as one line of log text from its type number, sender and parameters.
 */
#include "game/framework/message.h"

namespace Korvane {

std::string Message::ToString() const {
  std::string text = std::to_string(Type);
  text += " [ ";
  text += Sender.has_value() ? Sender.ToString() : "null";
  text += " ]  [ ";
  // A null parameter array and an empty one both print as null.
  if (!Params_ || Params_->empty()) {
    text += "null";
  } else {
    for (size_t i = 0; i < Params_->size(); ++i) {
      if (i > 0) text += " , ";
      text += (*Params_)[i].ToString();
    }
  }
  text += " ] ";
  return text;
}

}  // namespace Korvane
