/*
 * Encrypts a byte payload under a password into an AES-256-GCM file image, and opens such an image
 * again. An address string is first split into path and password; writing then seals the bytes in
 * memory and hands them to AtomicFile, and reading takes the same steps backwards. Both directions
 * get their key from one process-wide cache behind a mutex, because PBKDF2 is slow by design. The
 * salt and the key parameters travel in each file's header, so a later run can derive the same
 * key.
 */
#include "platform/device/SaveStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/base/Log.h"
#include "platform/device/AtomicFile.h"

namespace platform {

namespace {

constexpr uint8_t kMagic[4] = {'S', 'S', 'A', 'V'};
constexpr uint8_t kVersion = 1;
constexpr uint8_t kKdfPbkdf2Sha256 = 1;
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kKeySize = 32;
// Offsets used by Seal and Open: magic 0, version 4, derivation id 5, iteration count 6, salt 10,
// nonce 26, body from 38. The build stops if these sizes and the class's constant drift apart.
static_assert(SaveStore::kHeaderSize == 4 + 1 + 1 + 4 + kSaltSize + kNonceSize);

using Key = std::array<uint8_t, kKeySize>;
using Salt = std::array<uint8_t, kSaltSize>;

// Cache entries are keyed by a digest of the password, never the password.
struct KeyCache {
  // Guards both maps; the counter is atomic because KeyFor raises it without the lock.
  std::mutex mutex;
  std::map<std::string, Key> keys;    // digest + salt -> key
  // Keeping one salt per password lets repeated saves find the same cached key instead of deriving
  // again.
  std::map<std::string, Salt> salts;  // digest -> this run's salt
  std::atomic<int64_t> derivations{0};
};
// Never destroyed: writer threads joined at exit may still save.
KeyCache& Cache() {
  static KeyCache* c = new KeyCache();
  return *c;
}

std::string PasswordDigest(std::string_view password) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(password.data(), password.size(), md, &len, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<char*>(md), len);
}

std::optional<Key> KeyFor(std::string_view password, const uint8_t* salt) {
  KeyCache& c = Cache();
  // A 32-byte digest plus a 16-byte salt always makes 48 bytes, so two different pairs cannot run
  // together into the same id.
  std::string id = PasswordDigest(password) + std::string(reinterpret_cast<const char*>(salt), kSaltSize);
  {
    std::lock_guard lock(c.mutex);
    auto it = c.keys.find(id);
    if (it != c.keys.end()) return it->second;
  }
  // Derivation runs outside the lock so that it does not hold up other threads. Two threads
  // missing the same id may both derive; the results are equal, and emplace keeps the first.
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt, int(kSaltSize), int(SaveStore::kIterations),
                        EVP_sha256(), int(kKeySize), key.data()) != 1)
    return std::nullopt;
  c.derivations++;
  std::lock_guard lock(c.mutex);
  c.keys.emplace(std::move(id), key);
  return key;
}

// The lock is held from lookup to insert, so two threads saving with one password cannot end up
// with different salts. A failed draw is not stored, and the next call tries again.
std::optional<Salt> RunSalt(std::string_view password) {
  KeyCache& c = Cache();
  std::string digest = PasswordDigest(password);
  std::lock_guard lock(c.mutex);
  auto it = c.salts.find(digest);
  if (it != c.salts.end()) return it->second;
  Salt salt{};
  if (RAND_bytes(salt.data(), int(salt.size())) != 1) return std::nullopt;
  c.salts.emplace(digest, salt);
  return salt;
}

struct CipherCtx {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

// Least significant byte first whatever the host's order: 0x01020304 is stored as 04 03 02 01.
void PutU32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

std::string DescribePath(const std::string& path) { return "'" + path + "'"; }

}  // namespace

// For "a/b?c?encrypt=true&password=x/y?z&w" the first "?" opens no known parameter and the second
// does, giving path "a/b?c" and password "x/y?z&w".
SaveAddress SaveStore::ParseAddress(std::string_view address) {
  SaveAddress out;
  // The query is the first "?" that opens a known parameter, so a password
  // may hold "/" or "?" and a folder name may hold "?".
  size_t q = std::string_view::npos;
  for (size_t at = address.find('?'); at != std::string_view::npos; at = address.find('?', at + 1)) {
    std::string_view rest = address.substr(at + 1);
    if (rest.rfind("encrypt=", 0) == 0 || rest.rfind("password=", 0) == 0) {
      q = at;
      break;
    }
  }
  if (q == std::string_view::npos) {
    // Name only what comes before anything that could be password text.
    std::string_view shown = address.substr(0, std::min(address.find('?'), address.find("password=")));
    // With neither mark present both positions are npos, so the whole address is shown.
    out.error = "save address of " + DescribePath(std::string(shown)) + " asks for no encryption";
    return out;
  }
  out.path = std::string(address.substr(0, q));
  if (out.path.empty() || out.path.back() == '/') {
    out.error = "save address has no file name";
    return out;
  }
  std::string_view query = address.substr(q + 1);
  bool encrypt = false, hasPassword = false;
  while (!query.empty()) {
    if (query.rfind("password=", 0) == 0) {
      // The password takes everything left, "&" included, so it has to come last:
      // "password=x&encrypt=true" yields the password "x&encrypt=true" and is then refused for
      // lack of encryption.
      out.password = std::string(query.substr(9));
      hasPassword = true;
      break;
    }
    size_t amp = query.find('&');
    std::string_view param = query.substr(0, amp);
    if (param == "encrypt=true") {
      encrypt = true;
    } else if (!param.empty()) {
      // The parameter may be mangled password text; it is not echoed.
      out.error = "save address of " + DescribePath(out.path) + " has an unknown parameter";
      return out;
    }
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  if (!encrypt) {
    out.error = "save address of " + DescribePath(out.path) + " asks for no encryption";
    return out;
  }
  if (!hasPassword || out.password.empty()) {
    out.error = "save address of " + DescribePath(out.path) + " has no password";
    return out;
  }
  out.ok = true;
  return out;
}

BytesResult SaveStore::Seal(std::span<const uint8_t> bytes, std::string_view password) {
  // OpenSSL takes lengths as int, so a larger size would not survive the cast below.
  if (bytes.size() > size_t(INT32_MAX)) return BytesResult::Fail("save payload too large");
  auto salt = RunSalt(password);
  if (!salt) return BytesResult::Fail("no random salt available");
  auto key = KeyFor(password, salt->data());
  if (!key) return BytesResult::Fail("key derivation failed");

  // GCM ciphertext is as long as its input: 100 bytes of payload give 38 + 100 plus the tag.
  Bytes out(kHeaderSize + bytes.size() + kTagSize);
  uint8_t* h = out.data();
  std::memcpy(h, kMagic, 4);
  h[4] = kVersion;
  h[5] = kKdfPbkdf2Sha256;
  PutU32(h + 6, kIterations);
  std::memcpy(h + 10, salt->data(), kSaltSize);
  uint8_t* nonce = h + 10 + kSaltSize;
  // The key is reused throughout the run, and GCM loses its protection if a nonce repeats under
  // one key, so each save draws a new one.
  if (RAND_bytes(nonce, int(kNonceSize)) != 1) return BytesResult::Fail("no random nonce available");

  CipherCtx c;
  int len = 0;
  // The nonce length must be set before the nonce is given. The update with a null output feeds
  // the header in as authenticated data: it stays readable, but changing it makes Open fail.
  bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
            EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key->data(), nonce) == 1 &&
            EVP_EncryptUpdate(c.ctx, nullptr, &len, h, int(kHeaderSize)) == 1;
  uint8_t* body = h + kHeaderSize;
  if (ok && !bytes.empty()) ok = EVP_EncryptUpdate(c.ctx, body, &len, bytes.data(), int(bytes.size())) == 1;
  // Adds no bytes in GCM, but the tag can be fetched only after it.
  if (ok) ok = EVP_EncryptFinal_ex(c.ctx, body + bytes.size(), &len) == 1;
  if (ok)
    ok = EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, int(kTagSize), body + bytes.size()) == 1;
  if (!ok) return BytesResult::Fail("encryption failed");
  return BytesResult::Ok(std::move(out));
}

BytesResult SaveStore::Open(std::span<const uint8_t> sealed, std::string_view password) {
  if (sealed.size() < kHeaderSize + kTagSize) return BytesResult::Fail("file is too short to be a save");
  const uint8_t* h = sealed.data();
  if (std::memcmp(h, kMagic, 4) != 0) return BytesResult::Fail("file is not a save");
  if (h[4] != kVersion) return BytesResult::Fail("save format version " + std::to_string(h[4]) + " is unknown");
  if (h[5] != kKdfPbkdf2Sha256 || GetU32(h + 6) != kIterations)
    return BytesResult::Fail("save key parameters are unknown");
  // The salt comes from the file, not from RunSalt, so a save from an earlier run costs one
  // derivation on its first opening.
  auto key = KeyFor(password, h + 10);
  if (!key) return BytesResult::Fail("key derivation failed");
  const uint8_t* nonce = h + 10 + kSaltSize;
  // Cannot wrap below zero, thanks to the size check at the top.
  size_t bodySize = sealed.size() - kHeaderSize - kTagSize;
  const uint8_t* body = h + kHeaderSize;
  Bytes tag(body + bodySize, body + bodySize + kTagSize);

  Bytes out(bodySize);
  CipherCtx c;
  int len = 0;
  bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
            EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key->data(), nonce) == 1 &&
            EVP_DecryptUpdate(c.ctx, nullptr, &len, h, int(kHeaderSize)) == 1;
  if (ok && bodySize > 0) ok = EVP_DecryptUpdate(c.ctx, out.data(), &len, body, int(bodySize)) == 1;
  // The final call compares this tag, so it must be set first. Until that succeeds the decrypted
  // bytes are unverified, and they are returned only afterwards.
  if (ok) ok = EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, int(kTagSize), tag.data()) == 1;
  if (ok) ok = EVP_DecryptFinal_ex(c.ctx, out.data() + bodySize, &len) == 1;
  if (!ok) return BytesResult::Fail("wrong password or damaged save");
  return BytesResult::Ok(std::move(out));
}

// A failed Seal returns before the file is touched. Errors are logged here, while ReadFile leaves
// that to its caller.
IoStatus SaveStore::WriteFile(const std::string& path, std::string_view password, std::span<const uint8_t> bytes) {
  BytesResult sealed = Seal(bytes, password);
  IoStatus st = sealed ? AtomicFile::Write(path, sealed.bytes) : IoStatus::Fail(sealed.error);
  if (!st) {
    st.error = "SaveStore: cannot save " + DescribePath(path) + ": " + st.error;
    Log::Error(st.error);
  }
  return st;
}

BytesResult SaveStore::ReadFile(const std::string& path, std::string_view password) {
  BytesResult raw = AtomicFile::Read(path);
  if (!raw) return BytesResult::Fail("SaveStore: cannot load " + DescribePath(path) + ": no such file");
  BytesResult plain = Open(raw.bytes, password);
  if (!plain) plain.error = "SaveStore: cannot load " + DescribePath(path) + ": " + plain.error;
  return plain;
}

IoStatus SaveStore::Write(std::string_view address, std::span<const uint8_t> bytes) {
  SaveAddress a = ParseAddress(address);
  if (!a.ok) {
    Log::Error("SaveStore: " + a.error);
    return IoStatus::Fail("SaveStore: " + a.error);
  }
  return WriteFile(a.path, a.password, bytes);
}

BytesResult SaveStore::Read(std::string_view address) {
  SaveAddress a = ParseAddress(address);
  if (!a.ok) return BytesResult::Fail("SaveStore: " + a.error);
  return ReadFile(a.path, a.password);
}

// The password must be present in the address but is not tried against the file.
bool SaveStore::Exists(std::string_view address) {
  SaveAddress a = ParseAddress(address);
  return a.ok && AtomicFile::Exists(a.path);
}

// Runs once; later calls do nothing, even after a failure. OpenSSL registers its own cleanup at
// exit, and exit handlers run in reverse order, so code that needs it during exit must call this
// before registering its handler.
void SaveStore::InitCrypto() {
  static const bool ready = [] {
    bool ok = OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr) == 1;
    // The random generator sets itself up on first use; do that here too.
    uint8_t probe[1];
    ok = RAND_bytes(probe, 1) == 1 && ok;
    if (!ok) Log::Error("SaveStore: the crypto library could not be initialised");
    return ok;
  }();
  (void)ready;
}

// The next save draws a new salt and derives again. Files already written still open, as they
// carry their own salt, and the derivation count is kept.
void SaveStore::ForgetKeys() {
  std::lock_guard lock(Cache().mutex);
  Cache().keys.clear();
  Cache().salts.clear();
}

int64_t SaveStore::derivations() { return Cache().derivations.load(); }

}  // namespace platform
