/*
 * Converts between raw RGBA pixels and PNG bytes in memory with libpng's simplified API. The Rgba8
 * overload of Encode views its pixels as bytes and calls the byte overload; Write adds an atomic
 * file write to that. Failures come back as error texts in the result, and Write also logs them.
 */
#include "platform/device/Png.h"

#include <png.h>

#include <cstring>

#include "platform/base/Log.h"
#include "platform/device/AtomicFile.h"

namespace platform {

static_assert(sizeof(Rgba8) == 4, "Rgba8 pixels are encoded as packed bytes");

BytesResult Png::Encode(int32_t width, int32_t height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15)
    return BytesResult::Fail("PNG size " + std::to_string(width) + "x" + std::to_string(height) + " is not usable");
  // libpng gets a bare pointer and trusts the size in the header, so a short buffer would be read
  // past its end. The casts keep the product out of 32-bit arithmetic: 32768 x 32768 x 4 is 2^32.
  if (rgba.size() != size_t(width) * size_t(height) * 4)
    return BytesResult::Fail("PNG pixel data does not match " + std::to_string(width) + "x" + std::to_string(height));
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer, this call only reports the size needed; the second call writes the bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
    return BytesResult::Fail(std::string("PNG encoding failed: ") + image.message);
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
    return BytesResult::Fail(std::string("PNG encoding failed: ") + image.message);
  out.resize(size);
  return BytesResult::Ok(std::move(out));
}

BytesResult Png::Encode(int32_t width, int32_t height, std::span<const Rgba8> pixels) {
  return Encode(width, height,
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * 4));
}

IoStatus Png::Write(const std::string& path, int32_t width, int32_t height, std::span<const Rgba8> pixels) {
  BytesResult png = Encode(width, height, pixels);
  IoStatus st = png ? AtomicFile::Write(path, png.bytes) : IoStatus::Fail(png.error);
  if (!st) Log::Errorf("Png: cannot write '{}': {}", path, st.error);
  return st;
}

PngImage Png::Decode(std::span<const uint8_t> png) {
  PngImage out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    out.error = std::string("not a PNG: ") + image.message;
    return out;
  }
  // At most 2^26 pixels, which is 256 MiB as RGBA: 8192 x 8192 just passes. Checked before the
  // buffer is allocated, as the header's size may be far larger than the data.
  if (uint64_t(image.width) * image.height > (uint64_t(1) << 26)) {
    // An early exit after a successful begin has to release libpng's read state itself;
    // finish_read does so on its own.
    png_image_free(&image);
    out.error = "PNG too large to decode";
    return out;
  }
  // Set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    out.error = std::string("damaged PNG: ") + image.message;
    out.rgba.clear();
    return out;
  }
  out.ok = true;
  out.width = int32_t(image.width);
  out.height = int32_t(image.height);
  return out;
}

}  // namespace platform
