#pragma once
// PNG files of RGBA images through libpng: 8 bits per channel, rows top to
// bottom, 4 bytes per pixel.
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/IoResult.h"
#include "platform/base/Rgba8.h"

namespace platform {

struct PngImage {
  bool ok = false;
  int32_t width = 0;
  int32_t height = 0;
  Bytes rgba;  // width * height * 4
  std::string error;
};

class Png {
 public:
  static BytesResult Encode(int32_t width, int32_t height, std::span<const uint8_t> rgba);
  static BytesResult Encode(int32_t width, int32_t height, std::span<const Rgba8> pixels);
  // Encodes and writes atomically.
  static IoStatus Write(const std::string& path, int32_t width, int32_t height, std::span<const Rgba8> pixels);
  // Any PNG, converted to RGBA.
  static PngImage Decode(std::span<const uint8_t> png);
};

}  // namespace platform
