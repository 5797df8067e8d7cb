/*
 * Turns numbers into text and passes errors to the engine log, adding the context object's name
 * when it has one. A failed Assert logs through the same WriteError before any abort.
 */
#include "data/Debug.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

std::string Debug::NumberText(long long value) { return std::to_string(value); }
std::string Debug::NumberText(unsigned long long value) { return std::to_string(value); }
// The shortest digits that read back as the same double: 0.1 gives 0.1, not 0.100000.
std::string Debug::NumberText(double value) { return fmt::format("{}", value); }

void Debug::WriteError(const std::string& text, const platform::Object* context) noexcept {
  try {
    std::string name;
    // A null context fails both casts, leaving the name empty.
    if (auto* obj = dynamic_cast<const platform::SceneObject*>(context)) {
      name = obj->name();
    } else if (auto* comp = dynamic_cast<const platform::Component*>(context)) {
      name = comp->name();
    }
    if (name.empty()) {
      platform::Log::Error(text);
    } else {
      platform::Log::Error(text + " (object: " + name + ")");
    }
  } catch (...) {
    // The logger must never fail its caller.
  }
}

void Debug::Assert(bool condition, std::string_view what) noexcept {
  if (condition) return;
  WriteError("Assertion failed: " + std::string(what), nullptr);
#ifndef NDEBUG
  std::abort();
#endif
}

}  // namespace game
