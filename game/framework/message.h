// A message on the game's bus: its kind, its parameters and its sender.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/value.h"

namespace Korvane {

using ParamArray = std::vector<Value>;
using Params = std::shared_ptr<const ParamArray>;

// Lets code read and change a message without depending on the concrete class; the virtual
// destructor makes deleting through this interface well defined.
class IMessage {
 public:
  virtual ~IMessage() = default;
  virtual int32_t GetType() const = 0;
  virtual void SetType(int32_t type) = 0;
  virtual const Value& GetSender() const = 0;
  virtual void SetSender(Value sender) = 0;
  // May be null when the message has no parameters. The array is const and can be shared with
  // clones, so parameters are changed by passing a new array to SetParams.
  virtual const Params& GetParams() const = 0;
  virtual void SetParams(Params params) = 0;
  virtual std::string ToString() const = 0;
};

class Message final : public IMessage {
 public:
  explicit Message(int32_t type) : Type(type) {}
  // Leaves Sender absent, which ToString prints as null.
  Message(int32_t type, Params params) : Type(type), Params_(std::move(params)) {}
  Message(int32_t type, Value sender, Params params)
      : Type(type), Params_(std::move(params)), Sender(std::move(sender)) {}

  int32_t GetType() const override { return Type; }
  void SetType(int32_t type) override { Type = type; }
  // Refers to the member itself, so a later SetSender changes what the caller sees through it.
  const Value& GetSender() const override { return Sender; }
  void SetSender(Value sender) override { Sender = std::move(sender); }
  const Params& GetParams() const override { return Params_; }
  void SetParams(Params params) override { Params_ = std::move(params); }
  std::string ToString() const override;
  // Same kind and sender, and the very same parameter array (shared, not copied).
  Message Clone() const { return Message(Type, Sender, Params_); }

  int32_t Type;
  Params Params_;
  Value Sender;
};

}  // namespace Korvane
