#pragma once
// Named messages to a scene object: a method name with no argument, a text
// or a number, delivered to every component of the object that answers to
// that name. A component takes part by implementing IMessageReceiver.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SceneObject;

using MessageArg = std::variant<std::monostate, std::string, int32_t>;

class IMessageReceiver {
 public:
  virtual ~IMessageReceiver() = default;
  // True when the component has a method of that name (and ran it).
  virtual bool ReceiveMessage(std::string_view method, const MessageArg& arg) = 0;
};

struct Messages {
  // The number of components that had the method; a message nobody answers
  // is dropped quietly.
  static int Send(SceneObject& target, std::string_view method, const MessageArg& arg = {});
};

}  // namespace platform
