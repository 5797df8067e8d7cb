/*
 * Hashes the text in one OpenSSL call and writes each digest byte as two digits, high half first.
 * The result is empty if the digest call fails.
 */
#include "platform/device/Md5Hex.h"

#include <openssl/evp.h>

namespace platform {

std::string Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  std::string out;
  if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1) return out;
  static constexpr char kHex[] = "0123456789abcdef";
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace platform
