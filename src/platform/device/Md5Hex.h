#pragma once
// MD5 of a text's bytes as 32 lowercase hexadecimal digits (OpenSSL EVP).
#include <string>
#include <string_view>

namespace platform {

std::string Md5Hex(std::string_view text);

}  // namespace platform
