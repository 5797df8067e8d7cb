#pragma once
// Results of device-service calls that can fail on bad input or I/O: a flag,
// the bytes read and a short error text meant for the log (never a secret).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

struct IoStatus {
  bool ok = false;
  std::string error;

  explicit operator bool() const { return ok; }
  static IoStatus Ok() { return {true, {}}; }
  static IoStatus Fail(std::string why) { return {false, std::move(why)}; }
};

struct BytesResult {
  bool ok = false;
  Bytes bytes;
  std::string error;

  explicit operator bool() const { return ok; }
  static BytesResult Ok(Bytes b) { return {true, std::move(b), {}}; }
  static BytesResult Fail(std::string why) { return {false, {}, std::move(why)}; }
};

}  // namespace platform
