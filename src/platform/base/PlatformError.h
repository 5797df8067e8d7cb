#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Thrown for misuse of the engine layer (a null Ref dereferenced, a bad handle).
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
