#pragma once
// The city world's amount: one number and its short money text ("," groups
// below seven digits, then two truncated decimals and a red "m", "B" or "T").
// An amount never changes after it is made; every operator makes a new one.
#include <cstdint>
#include <string>

namespace game {

class UnitValue {
 public:
  UnitValue() = default;
  UnitValue(const UnitValue&) = default;
  UnitValue& operator=(const UnitValue&) = default;
  // The int constructor keeps single precision (24 significant bits), as the
  // amounts always did: 16,777,217 becomes 16,777,216.
  explicit UnitValue(int32_t in_value) : realValue(static_cast<double>(static_cast<float>(in_value))) {}
  explicit UnitValue(int64_t in_value) : realValue(static_cast<double>(in_value)) {}
  explicit UnitValue(float in_value) : realValue(static_cast<double>(in_value)) {}
  explicit UnitValue(double in_value) : realValue(in_value) {}

  double getRealValue() const { return realValue; }
  // The short money text.
  std::string value() const { return LongToRealMoneyValue(realValue); }
  // Every digit grouped, no suffix, no decimals.
  std::string FullValue() const { return LongToFullRealMoneyValue(realValue); }

  static std::string LongToRealMoneyValue(double v);
  static std::string LongToFullRealMoneyValue(double v);
  static std::string ReverseString(const std::string& in_string);

  // Right operands as a double: for + and -, a single is first floored to an
  // integer; for * and / it is widened as it is.
  friend UnitValue operator+(const UnitValue& in_value_a, const UnitValue& in_value_b) {
    return UnitValue(in_value_a.realValue + in_value_b.realValue);
  }
  friend UnitValue operator+(const UnitValue& in_value_a, int64_t in_value_b) {
    return UnitValue(in_value_a.realValue + double(in_value_b));
  }
  friend UnitValue operator+(const UnitValue& in_value_a, int32_t in_value_b) {
    return UnitValue(in_value_a.realValue + double(int64_t(in_value_b)));
  }
  friend UnitValue operator+(const UnitValue& in_value_a, float in_value_b) {
    return UnitValue(in_value_a.realValue + Floored(in_value_b));
  }
  friend UnitValue operator-(const UnitValue& in_value_a, const UnitValue& in_value_b) {
    return UnitValue(in_value_a.realValue - in_value_b.realValue);
  }
  friend UnitValue operator-(const UnitValue& in_value_a, int64_t in_value_b) {
    return UnitValue(in_value_a.realValue - double(in_value_b));
  }
  friend UnitValue operator-(const UnitValue& in_value_a, int32_t in_value_b) {
    return UnitValue(in_value_a.realValue - double(int64_t(in_value_b)));
  }
  friend UnitValue operator-(const UnitValue& in_value_a, float in_value_b) {
    return UnitValue(in_value_a.realValue - Floored(in_value_b));
  }
  friend UnitValue operator*(const UnitValue& in_value_a, const UnitValue& in_value_b) {
    return UnitValue(in_value_a.realValue * in_value_b.realValue);
  }
  friend UnitValue operator*(const UnitValue& in_value_a, int64_t in_value_b) {
    return UnitValue(in_value_a.realValue * double(in_value_b));
  }
  friend UnitValue operator*(const UnitValue& in_value_a, int32_t in_value_b) {
    return UnitValue(in_value_a.realValue * double(int64_t(in_value_b)));
  }
  friend UnitValue operator*(const UnitValue& in_value_a, float in_value_b) {
    return UnitValue(in_value_a.realValue * double(in_value_b));
  }
  friend UnitValue operator/(const UnitValue& in_value_a, const UnitValue& in_value_b) {
    return UnitValue(in_value_a.realValue / in_value_b.realValue);
  }
  friend UnitValue operator/(const UnitValue& in_value_a, int64_t in_value_b) {
    return UnitValue(in_value_a.realValue / double(in_value_b));
  }
  friend UnitValue operator/(const UnitValue& in_value_a, int32_t in_value_b) {
    return UnitValue(in_value_a.realValue / double(int64_t(in_value_b)));
  }
  friend UnitValue operator/(const UnitValue& in_value_a, float in_value_b) {
    return UnitValue(in_value_a.realValue / double(in_value_b));
  }
  // Squares the amount in_value_b times in a row (none for in_value_b <= 0).
  friend UnitValue operator^(const UnitValue& in_value_a, int32_t in_value_b);
  // Squares it ceil(in_value_b) times (none for in_value_b <= 0), then adds the
  // fraction's share.
  friend UnitValue operator^(const UnitValue& in_value_a, float in_value_b);

#define GAME_UNITVALUE_COMPARE(op)                                                      \
  friend bool operator op(const UnitValue& in_value_a, const UnitValue& in_value_b) {   \
    return in_value_a.realValue op in_value_b.realValue;                                \
  }                                                                                     \
  friend bool operator op(const UnitValue& in_value_a, int64_t in_value_b) {            \
    return in_value_a.realValue op double(in_value_b);                                  \
  }                                                                                     \
  friend bool operator op(const UnitValue& in_value_a, int32_t in_value_b) {            \
    return in_value_a.realValue op double(in_value_b);                                  \
  }                                                                                     \
  friend bool operator op(const UnitValue& in_value_a, float in_value_b) {              \
    return in_value_a.realValue op double(in_value_b);                                  \
  }
  GAME_UNITVALUE_COMPARE(>)
  GAME_UNITVALUE_COMPARE(<)
  GAME_UNITVALUE_COMPARE(>=)
  GAME_UNITVALUE_COMPARE(<=)
  GAME_UNITVALUE_COMPARE(==)
  GAME_UNITVALUE_COMPARE(!=)
#undef GAME_UNITVALUE_COMPARE

 private:
  static double Floored(float b);
  double realValue = 0.0;
};

}  // namespace game
