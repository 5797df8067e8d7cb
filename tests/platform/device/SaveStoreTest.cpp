/*
 * Drives the encrypted save file end to end: address parsing, sealing, opening, and what the disk
 * holds after failures, races and a killed process. A test that touches the disk makes its own
 * temporary folder, builds an address carrying path and password, and sends bytes through
 * SaveStore::Write and Read. AtomicFile reaches the raw stored bytes, and SaveStore::Open decodes
 * a copy held in memory, so damaged data need not go back to disk. Payloads come from seeded
 * generators, which lets a check rebuild what it expects.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/base/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/SaveStore.h"
#include "platform/testing/TempFolder.h"

using namespace platform;

namespace {

const std::string kPassword = "Wq7uHb4Ucv9Qhd9Dvu3W";

// The password goes last because the parser takes everything after "password=" up to the end of
// the string.
std::string Address(const TempFolder& dir, const std::string& name, const std::string& password = kPassword) {
  return dir.path() + "/" + name + "?encrypt=true&password=" + password;
}

// The same size and seed give the same bytes on each call, as the standard fixes the mt19937
// sequence. Each byte takes one draw and keeps its low 8 bits.
Bytes Pattern(size_t size, uint32_t seed) {
  Bytes b(size);
  std::mt19937 rng(seed);
  for (auto& x : b) x = uint8_t(rng());
  return b;
}

// Looks only at regular files directly in the folder. A count of 1 after a save means that no
// temporary stayed beside it.
size_t FileCount(const TempFolder& dir) {
  size_t n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) n += e.is_regular_file();
  return n;
}

}  // namespace

TEST(SaveStoreAddress, ParsesPathAndPassword) {
  // path and password are compared only in rows with ok set; a refused row just needs a non-empty
  // error.
  struct Case {
    std::string address;
    bool ok;
    std::string path;
    std::string password;
  };
  const Case cases[] = {
      {"/data/savedGames?encrypt=true&password=abc123", true, "/data/savedGames", "abc123"},
      {"/data/savedGamesBackup?encrypt=true&password=" + kPassword, true, "/data/savedGamesBackup", kPassword},
      // The password runs to the end, whatever it holds.
      {"/d/s?encrypt=true&password=a&b=c?d", true, "/d/s", "a&b=c?d"},
      {"/d/s?encrypt=true&password=ab/c?encrypt=x", true, "/d/s", "ab/c?encrypt=x"},
      // A "?" in a folder name is not the query.
      {"/odd?dir/savedGames?encrypt=true&password=x", true, "/odd?dir/savedGames", "x"},
      {"/data/savedGames", false, "/data/savedGames", ""},
      {"/data/savedGames?password=abc", false, "/data/savedGames", ""},
      {"/data/savedGames?encrypt=true", false, "/data/savedGames", ""},
      {"/data/savedGames?encrypt=true&password=", false, "/data/savedGames", ""},
      {"/data/?encrypt=true&password=abc", false, "", ""},
  };
  for (const auto& c : cases) {
    SaveAddress a = SaveStore::ParseAddress(c.address);
    EXPECT_EQ(a.ok, c.ok) << c.address;
    if (c.ok) {
      EXPECT_EQ(a.path, c.path) << c.address;
      EXPECT_EQ(a.password, c.password) << c.address;
    } else {
      EXPECT_FALSE(a.error.empty()) << c.address;
    }
  }
}

TEST(SaveStore, RoundTripsEmptySmallAndLargePayloads) {
  TempFolder dir;
  // The size is also the seed. The rounds share one file name, so from the second on a write
  // replaces an existing save.
  for (size_t size : {size_t(0), size_t(1), size_t(333), size_t(10) * 1024 * 1024}) {
    Bytes payload = Pattern(size, uint32_t(size));
    std::string addr = Address(dir, "savedGames");
    ASSERT_TRUE(SaveStore::Write(addr, payload)) << size;
    EXPECT_TRUE(SaveStore::Exists(addr));
    BytesResult back = SaveStore::Read(addr);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.bytes, payload) << size;
    // The body is stored without padding: 333 bytes take 333 plus header and tag, and an empty
    // payload takes header and tag alone.
    EXPECT_EQ(std::filesystem::file_size(dir.File("savedGames")),
              size + SaveStore::kHeaderSize + SaveStore::kTagSize);
  }
  EXPECT_EQ(FileCount(dir), 1u) << "temporary files left behind";
}

TEST(SaveStore, FileDoesNotHoldThePlainBytes) {
  TempFolder dir;
  std::string text(200, 'Q');
  ASSERT_TRUE(SaveStore::Write(Address(dir, "savedGames"), Bytes(text.begin(), text.end())));
  BytesResult raw = AtomicFile::Read(dir.File("savedGames"));
  ASSERT_TRUE(raw);
  std::string stored(raw.bytes.begin(), raw.bytes.end());
  // Eight given bytes turn up by chance at about 1 in 2^64 per position, so a match means plain
  // text got through.
  EXPECT_EQ(stored.find("QQQQQQQQ"), std::string::npos);
  EXPECT_EQ(stored.find(kPassword), std::string::npos);
}

TEST(SaveStore, WrongPasswordTruncationAndBitFlipsFail) {
  TempFolder dir;
  Bytes payload = Pattern(40, 7);
  ASSERT_TRUE(SaveStore::Write(Address(dir, "savedGames"), payload));
  Bytes good = AtomicFile::Read(dir.File("savedGames")).bytes;

  // Only the last character differs from kPassword.
  BytesResult wrong = SaveStore::Read(Address(dir, "savedGames", "Wq4nZe7Tbk2Lxp9Hvd3N"));
  EXPECT_FALSE(wrong);
  EXPECT_TRUE(wrong.bytes.empty());
  EXPECT_NE(wrong.error.find("savedGames"), std::string::npos);

  // In order: nothing, four bytes, a header without body or tag, everything but the tag, and
  // everything but the last byte.
  for (size_t cut : {size_t(0), size_t(4), SaveStore::kHeaderSize, good.size() - SaveStore::kTagSize,
                     good.size() - 1}) {
    Bytes shorter(good.begin(), good.begin() + long(cut));
    EXPECT_FALSE(SaveStore::Open(shorter, kPassword)) << "cut to " << cut;
  }
  // One flipped bit anywhere: magic, version, iterations, salt, nonce, body, tag.
  // (A flipped salt byte costs a key derivation, so only two of those.)
  for (size_t i = 0; i < good.size(); ++i) {
    // Leaves out bytes 12 to 25; 11 and 26 are still flipped.
    if (i > 11 && i < 26) continue;
    Bytes bad = good;
    // The flipped bit moves along with the index: byte 9 has bit 1 changed, byte 15 bit 7.
    bad[i] ^= uint8_t(1u << (i % 8));
    BytesResult r = SaveStore::Open(bad, kPassword);
    EXPECT_FALSE(r) << "flip at byte " << i;
    EXPECT_TRUE(r.bytes.empty());
  }
  // The untouched copy still opens, so the refusals above come from the damage.
  EXPECT_TRUE(SaveStore::Open(good, kPassword));
}

TEST(SaveStore, MissingFileAndBadAddressFailCleanly) {
  TempFolder dir;
  EXPECT_FALSE(SaveStore::Exists(Address(dir, "savedGames")));
  EXPECT_FALSE(SaveStore::Read(Address(dir, "savedGames")));
  // This address has no query, so the write is refused, and the next check shows that no
  // unencrypted file appeared instead.
  EXPECT_FALSE(SaveStore::Write(dir.File("savedGames"), Bytes{1, 2}));
  EXPECT_FALSE(AtomicFile::Exists(dir.File("savedGames")));
  // A folder where the file should be.
  std::filesystem::create_directory(dir.File("savedGames"));
  EXPECT_FALSE(SaveStore::Exists(Address(dir, "savedGames")));
  EXPECT_FALSE(SaveStore::Read(Address(dir, "savedGames")));
  EXPECT_FALSE(SaveStore::Write(Address(dir, "savedGames"), Bytes{1}));
}

TEST(SaveStore, PasswordNeverInLogOrErrorText) {
  TempFolder dir;
  const std::string secret = "Zq8SecretPw4Logs7Xy2";
  // A file where the folder should be makes the write fail.
  ASSERT_TRUE(AtomicFile::Write(dir.File("blocker"), std::string_view("x")));
  Log::Clear();
  std::vector<std::string> errors;
  errors.push_back(SaveStore::Write(dir.path() + "/blocker/savedGames?encrypt=true&password=" + secret, Bytes{1}).error);
  errors.push_back(SaveStore::Write(dir.path() + "/savedGames?password=" + secret, Bytes{1}).error);
  // Here the secret sits where no password is expected, so hiding only the text after "password="
  // would not be enough.
  errors.push_back(SaveStore::Write(dir.path() + "/savedGames?" + secret + "&encrypt=true", Bytes{1}).error);
  errors.push_back(SaveStore::Write(dir.path() + "/savedGames&password=" + secret, Bytes{1}).error);
  errors.push_back(SaveStore::Write(dir.path() + "/savedGames?encrypt=true&pass=" + secret, Bytes{1}).error);
  errors.push_back(SaveStore::Write(dir.path() + "/?encrypt=true&password=" + secret, Bytes{1}).error);
  ASSERT_TRUE(SaveStore::Write(Address(dir, "savedGames", secret), Bytes{1, 2, 3}));
  // The wrong password contains the secret, so the search below finds it if the error quotes what
  // was passed in.
  errors.push_back(SaveStore::Read(Address(dir, "savedGames", secret + "x")).error);
  errors.push_back(SaveStore::Read(dir.path() + "/nothing?encrypt=true&password=" + secret).error);
  for (const auto& e : errors) {
    EXPECT_FALSE(e.empty());
    EXPECT_EQ(e.find(secret), std::string::npos) << e;
  }
  // Without entries the loop below would pass with nothing checked.
  EXPECT_GE(Log::Count(LogLevel::Error), 3);
  for (const auto& entry : Log::Entries()) EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

TEST(SaveStore, RepeatedSavesDeriveTheKeyOnce) {
  TempFolder dir;
  // Other tests use the same password, and a key kept from them would make the count below 0
  // instead of 1.
  SaveStore::ForgetKeys();
  int64_t before = SaveStore::derivations();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(SaveStore::Write(Address(dir, "savedGames"), Pattern(100, uint32_t(i))));
  ASSERT_TRUE(SaveStore::Read(Address(dir, "savedGames")));
  // Five writes and one read share a single derivation, so saving again must not pick a new salt.
  EXPECT_EQ(SaveStore::derivations() - before, 1);
  // Another password gets its own salt and key.
  ASSERT_TRUE(SaveStore::Write(Address(dir, "other", "another"), Pattern(10, 1)));
  EXPECT_EQ(SaveStore::derivations() - before, 2);
}

TEST(SaveStore, ConcurrentWritersLeaveOneWholeSnapshot) {
  TempFolder dir;
  const std::string addr = Address(dir, "savedGames");
  constexpr int kThreads = 6, kEach = 15;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // i stays below 1000, so no two writes share a seed: thread 2, write 3 uses 2003.
      for (int i = 0; i < kEach; ++i)
        if (!SaveStore::Write(addr, Pattern(4096, uint32_t(t * 1000 + i)))) failures++;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  BytesResult back = SaveStore::Read(addr);
  ASSERT_TRUE(back) << back.error;
  bool known = false;
  // Which writer comes last is open, so the file is compared with all 90 candidates; a mixture
  // would match none.
  for (int t = 0; t < kThreads && !known; ++t)
    for (int i = 0; i < kEach && !known; ++i) known = back.bytes == Pattern(4096, uint32_t(t * 1000 + i));
  EXPECT_TRUE(known);
  EXPECT_EQ(FileCount(dir), 1u);
}

TEST(SaveStore, StaleTemporaryOfADeadWriterIsRemoved) {
  TempFolder dir;
  // pid_max on Linux is at most 4194304, so this writer cannot be alive.
  const std::string stale = dir.File("savedGames.tmp.4194305.1");
  ASSERT_TRUE(AtomicFile::Write(stale, std::string_view("half a save")));
  ASSERT_TRUE(SaveStore::Write(Address(dir, "savedGames"), Bytes{9}));
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_EQ(FileCount(dir), 1u);
}

namespace {
// Snapshot n: 8 bytes of n, then bytes drawn from n; each one is recognisable.
Bytes Snapshot(uint64_t n) {
  // Sizes run from 49152 to 50128 bytes, so neighbouring snapshots differ in length as well as
  // content, and there is always room for the 8 bytes of n.
  Bytes b = Pattern(48 * 1024 + size_t(n % 977), uint32_t(n));
  std::memcpy(b.data(), &n, sizeof n);
  return b;
}
}  // namespace

TEST(SaveStore, KilledWriterLeavesAWholeSnapshot) {
  TempFolder dir;
  const std::string addr = Address(dir, "savedGames");
  // Derive the key before forking so the children inherit it.
  ASSERT_TRUE(SaveStore::Write(addr, Snapshot(0)));
  std::mt19937 rng(12345);
  // next is the first number not yet handed out; lastSeen starts at 0 to match the snapshot
  // written above.
  uint64_t next = 1, lastSeen = 0;
  int advanced = 0;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < 25 && std::chrono::steady_clock::now() - start < std::chrono::seconds(4); ++round) {
    uint64_t first = next;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Each round owns 100000 numbers, 1 to 100000 and then 100001 to 200000, so a number found
      // in the file tells which round wrote it.
      for (uint64_t n = first; n < first + 100000; ++n) SaveStore::Write(addr, Snapshot(n));
      // _exit skips the exit handlers and stream buffers inherited from the parent, which would
      // otherwise run twice.
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 40000));
    kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child, so it is certainly gone before the file is read.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
    next = first + 100000;

    BytesResult back = SaveStore::Read(addr);
    ASSERT_TRUE(back) << "round " << round << ": " << back.error;
    ASSERT_GE(back.bytes.size(), 8u);
    uint64_t n = 0;
    std::memcpy(&n, back.bytes.data(), sizeof n);
    // Either the child died before finishing its first replacement and the earlier save stands, or
    // one of its own snapshots is in place.
    ASSERT_TRUE(n == lastSeen || (n >= first && n < next)) << "round " << round << " read snapshot " << n;
    ASSERT_EQ(back.bytes, Snapshot(n)) << "round " << round;
    // Counts rounds that got a save through; with none, the test would only have reread old data.
    if (n != lastSeen) advanced++;
    lastSeen = n;
  }
  EXPECT_GT(advanced, 0) << "no write completed before a kill";
}
