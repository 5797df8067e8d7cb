/*
 * Stores the picture as one array, row after row from the bottom, and turns the rows over only
 * when exporting bytes. Reads and writes of single pixels are bounds-checked, so callers may draw
 * past the edges.
 */
#include "platform/base/PixelImage.h"

#include <algorithm>

namespace platform {

// Negative sizes become 0. The product is taken in size_t so that large sizes don't overflow int.
PixelImage::PixelImage(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(size_t(width_) * size_t(height_), fill) {}

Rgba8 PixelImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba8(0, 0, 0, 0);
  // At width 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
  return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void PixelImage::SetPixel(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
}

void PixelImage::Fill(Rgba8 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

int64_t PixelImage::Count(Rgba8 c) const { return std::count(pixels_.begin(), pixels_.end(), c); }

std::vector<uint8_t> PixelImage::rowsTopDown() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 4);
  // The last stored row is the top one, so it goes out first.
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x) {
      Rgba8 p = GetPixel(x, y);
      out.insert(out.end(), {p.r, p.g, p.b, p.a});
    }
  return out;
}

std::vector<uint8_t> PixelImage::rgbTopDown() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 3);
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x) {
      Rgba8 p = GetPixel(x, y);
      out.insert(out.end(), {p.r, p.g, p.b});
    }
  return out;
}

}  // namespace platform
