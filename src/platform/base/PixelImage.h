#pragma once
// An RGBA picture in memory, as a camera snapshot produces it. Pixels are
// addressed like the screen: (0, 0) is the bottom-left pixel and y grows
// upwards. rowsTopDown() gives the rows top first, the order image files use.
#include <cstdint>
#include <vector>

#include "platform/base/Rgba8.h"

namespace platform {

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Rgba8 fill = Rgba8(0, 0, 0, 255));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Outside the picture a read gives transparent black and a write is ignored.
  Rgba8 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 c);
  void Fill(Rgba8 c);
  // Pixels equal to c.
  int64_t Count(Rgba8 c) const;

  // width*height*4 bytes, top row first, RGBA.
  std::vector<uint8_t> rowsTopDown() const;
  // width*height*3 bytes, top row first, RGB (alpha dropped).
  std::vector<uint8_t> rgbTopDown() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba8> pixels_;  // bottom row first
};

}  // namespace platform
