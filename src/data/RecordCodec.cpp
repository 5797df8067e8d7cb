#include "data/RecordCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "data/Utf8Text.h"

namespace game::codec {

std::string DoubleText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  return buf;
}

std::string ReadString(ByteReader& reader) {
  int32_t length = reader.ReadInt32();
  if (length < 0) throw std::invalid_argument("negative text length in record data");
  // Up to `length` bytes: a text cut short by the end of the data keeps what is there.
  std::span<const uint8_t> bytes = reader.ReadSpan(std::min(static_cast<size_t>(length), reader.Remaining()));
  std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return Utf8Text::IsValid(raw) ? std::string(raw) : Utf8Text::Sanitize(raw);
}

}  // namespace game::codec
