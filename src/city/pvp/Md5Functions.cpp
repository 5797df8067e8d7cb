/*
 * Hashes text by handing it to the platform's MD5 helper.
 */
#include "city/pvp/Md5Functions.h"

#include "platform/device/Md5Hex.h"

namespace game {

std::string Md5Functions::ComputeHash(std::string_view text) { return platform::Md5Hex(text); }

}  // namespace game
