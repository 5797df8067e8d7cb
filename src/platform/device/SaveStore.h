#pragma once
// The encrypted save-file store. The game addresses a file as
//   folder + file name + "?encrypt=true&password=" + password
// and writes, reads and tests a byte array under that address.
//
// File format, version 1 (all integers little-endian):
//   "SSAV"  magic, 4 bytes
//   u8      format version (1)
//   u8      key derivation (1 = PBKDF2-HMAC-SHA256)
//   u32     iteration count (kIterations; other counts are refused)
//   16      salt
//   12      AES-GCM nonce
//   ...     AES-256-GCM cipher text of the payload
//   16      GCM tag
// The 38 header bytes are authenticated with the payload, so a wrong
// password, a cut file or any changed bit reads as a failure.
//
// Saves are frequent: derived keys are cached per (password, salt) and one
// random salt per password is reused for the whole run, so only the first
// save and the first read of a file from another run pay the derivation.
// Each write has a fresh random nonce.
//
// The password never appears in a log line, an error text or an exception.
// Thread-safe; writes to one path never overlap (AtomicFile).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/IoResult.h"

namespace platform {

struct SaveAddress {
  bool ok = false;
  std::string path;
  std::string password;
  std::string error;  // names the path only
};

class SaveStore {
 public:
  static constexpr uint32_t kIterations = 200000;
  static constexpr size_t kHeaderSize = 38;
  static constexpr size_t kTagSize = 16;

  // Splits an address into the file path and the password. The query begins
  // at the first "?" followed by "encrypt=" or "password="; "encrypt=true" is
  // required, and the "password=" parameter runs to the end of the address,
  // so a password may hold any character.
  static SaveAddress ParseAddress(std::string_view address);

  static IoStatus Write(std::string_view address, std::span<const uint8_t> bytes);
  static BytesResult Read(std::string_view address);
  // True when a file exists under the address (its contents are not checked).
  static bool Exists(std::string_view address);

  // The same on a parsed path and password.
  static IoStatus WriteFile(const std::string& path, std::string_view password, std::span<const uint8_t> bytes);
  static BytesResult ReadFile(const std::string& path, std::string_view password);

  // The in-memory container, without any file access.
  static BytesResult Seal(std::span<const uint8_t> bytes, std::string_view password);
  static BytesResult Open(std::span<const uint8_t> sealed, std::string_view password);

  // Initialises the crypto library on the calling thread (idempotent). Done
  // before any background thread starts, so the library's own exit cleanup
  // is registered first and runs after everything registered later.
  static void InitCrypto();

  // Forgets cached keys and the run's salts (tests measuring derivation).
  static void ForgetKeys();
  // Number of key derivations done so far in this process.
  static int64_t derivations();
};

}  // namespace platform
