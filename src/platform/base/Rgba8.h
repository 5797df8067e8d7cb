/*
 * Converts colours between float channels and 8-bit channels, clamping to [0, 1] before it scales
 * by 255.
 */
#pragma once
#include <cstdint>

#include "platform/base/Color.h"

namespace platform {

// 8-bit colour, as pixels and packed colour constants are written.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Rgba8() = default;
  constexpr Rgba8(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Rgba8&) const = default;

  static Rgba8 FromColor(Color c) {
    auto q = [](float v) {
      v = v < 0 ? 0 : (v > 1 ? 1 : v);
      // Adding 0.5 before the cut rounds to nearest: 0.5 becomes 128.0 and stores 128, 1 becomes
      // 255.5 and stores 255.
      return static_cast<uint8_t>(v * 255.0f + 0.5f);
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace platform
