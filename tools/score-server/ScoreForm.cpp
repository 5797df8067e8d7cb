/*
 * Turns a request body into a checked map of fields, then converts fields one by one on demand.
 * Read settles which fields exist, so the later readers care about content alone. Integer and
 * List4 rest on StrictInteger, Int32 rests on Integer, and a failed check returns false with why
 * set.
 */
#include "ScoreForm.h"

#include <limits>
#include <set>

#include "city/pvp/ScoreServerProtocol.h"
#include "platform/device/HttpForm.h"

namespace scoreserver {

std::optional<ScoreForm> ScoreForm::Read(std::string_view body, std::initializer_list<std::string_view> fields,
                                         std::string& why) {
  ScoreForm form;
  std::set<std::string_view, std::less<>> wanted(fields);
  // An empty body skips decoding and falls to the presence check, so it is refused with the first
  // listed field missing.
  if (!body.empty()) {
    for (auto& [name, value] : platform::HttpForm::Decode(body)) {
      if (!wanted.count(name)) {
        why = "unknown field";
        return std::nullopt;
      }
      if (form.values_.count(name)) {
        why = "field " + name + " given twice";
        return std::nullopt;
      }
      if (value.size() > kMaxValueBytes) {
        why = "field " + name + " too long";
        return std::nullopt;
      }
      form.values_.emplace(name, value);
    }
  }
  for (std::string_view f : fields)
    if (!form.values_.count(f)) {
      why = "field " + std::string(f) + " missing";
      return std::nullopt;
    }
  return form;
}

std::optional<int64_t> ScoreForm::StrictInteger(std::string_view text, int64_t min, int64_t max) {
  bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  // A lone "-" ends here with no digits. Leading zeros count towards the 19.
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  uint64_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + uint64_t(c - '0');
  }
  // 19 digits fit in 64 unsigned bits; the signed range is checked here.
  const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                  : uint64_t(std::numeric_limits<int64_t>::max());
  if (v > limit) return std::nullopt;
  // Negating in unsigned arithmetic keeps the lowest value legal: for -9223372036854775808, v is
  // 2^63, which a signed negation could not take.
  int64_t s = negative ? int64_t(0 - v) : int64_t(v);
  if (s < min || s > max) return std::nullopt;
  return s;
}

// An absent field reads as empty text, which StrictInteger refuses, so a number that was never
// sent cannot pass as 0.
const std::string& ScoreForm::Text(std::string_view field) const {
  static const std::string empty;
  auto it = values_.find(field);
  return it == values_.end() ? empty : it->second;
}

bool ScoreForm::Integer(std::string_view field, int64_t min, int64_t max, int64_t& out, std::string& why) const {
  auto v = StrictInteger(Text(field), min, max);
  if (!v) {
    why = "field " + std::string(field) + " is not a number in range";
    return false;
  }
  out = *v;
  return true;
}

bool ScoreForm::Int32(std::string_view field, int32_t min, int32_t max, int32_t& out, std::string& why) const {
  int64_t v = 0;
  if (!Integer(field, min, max, v, why)) return false;
  // The bounds are 32-bit, so the value already fits and the cast loses nothing.
  out = int32_t(v);
  return true;
}

bool ScoreForm::Name(std::string_view field, std::string& out, std::string& why) const {
  const std::string& name = Text(field);
  if (!game::ScoreServerProtocol::IsValidName(name)) {
    why = "field " + std::string(field) + " is not an allowed name";
    return false;
  }
  out = name;
  return true;
}

// Numbers read before a failure stay in out, so callers must drop it on false.
bool ScoreForm::List4(std::string_view field, int32_t min, int32_t max, std::array<int32_t, 4>& out,
                      std::string& why) const {
  std::string_view text = Text(field);
  for (size_t i = 0; i < 4; ++i) {
    // For "3,-1,-1,-1" the first pass finds the comma at 1, reads "3" and leaves "-1,-1,-1". The
    // fourth pass takes all that remains, so a fifth number fails on its comma.
    size_t comma = i < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) comma = text.size();
    auto v = StrictInteger(text.substr(0, comma), min, max);
    if (!v || (i < 3 && comma == text.size())) {
      why = "field " + std::string(field) + " is not four numbers in range";
      return false;
    }
    out[i] = int32_t(*v);
    text.remove_prefix(i < 3 ? comma + 1 : comma);
  }
  return true;
}

}  // namespace scoreserver
