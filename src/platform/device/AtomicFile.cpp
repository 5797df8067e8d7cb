/*
 * Replaces whole files by writing a uniquely named sibling, syncing it and renaming it over the
 * target. Write() turns the path into a key, takes that key's own mutex from a shared table and
 * does the disk work holding only that mutex. Read() and Exists() take no lock: the rename means
 * they find either the old or the new file under the name.
 */
#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/base/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct PathLocks {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<std::mutex>> locks;
  std::set<std::string> swept;  // targets whose stale temporaries were removed
};
// Never destroyed: writer threads joined at exit may still take these locks.
PathLocks& Locks() {
  static PathLocks* p = new PathLocks();
  return *p;
}

// The key is absolute and normalised as text only, so "a/../b" and "b" share one lock, while two
// names joined by a symbolic link do not.
std::string KeyOf(const std::string& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  return (ec ? fs::path(path) : abs).lexically_normal().string();
}

std::string Errno(int e) { return std::strerror(e); }

// Temporaries are "<name>.tmp.<pid>.<n>"; ones left by a process that died
// mid-write are removed before this process first writes the target.
void SweepStale(const fs::path& target) {
  std::error_code ec;
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::string prefix = target.filename().string() + ".tmp.";
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid <= 0 || pid == long(getpid())) continue;
    // Signal 0 delivers nothing and only tests whether the process exists. Any error but ESRCH,
    // such as EPERM, means it does, so its temporary is kept.
    if (kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // its writer may still be running
    std::error_code rm;
    fs::remove(it->path(), rm);
  }
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    // write() may accept only part of the data, so the loop moves on by what was taken.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace

IoStatus AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty()) return IoStatus::Fail("no file name given");
  std::string key = KeyOf(path);
  std::shared_ptr<std::mutex> lock;
  bool sweep = false;
  {
    PathLocks& p = Locks();
    std::lock_guard guard(p.mutex);
    auto& slot = p.locks[key];
    if (!slot) slot = std::make_shared<std::mutex>();
    // Copying the pointer lets the table's lock go before the slow disk work, so writers of other
    // paths need not wait.
    lock = slot;
    sweep = p.swept.insert(key).second;
  }
  std::lock_guard one(*lock);

  fs::path target(key);
  fs::path dir = target.parent_path();
  std::error_code ec;
  // The error is not checked here because a folder that could not be made shows up as a failed
  // open below.
  fs::create_directories(dir, ec);
  if (sweep) SweepStale(target);

  static std::atomic<uint64_t> counter{0};
  std::string tmp = key + ".tmp." + std::to_string(getpid()) + "." + std::to_string(++counter);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return IoStatus::Fail("cannot create '" + tmp + "': " + Errno(errno));
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  // errno is saved at once, since close() and unlink() may overwrite it before the message is
  // built.
  int err = ok ? 0 : errno;
  // The data must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(tmp.c_str(), key.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(tmp.c_str());
    return IoStatus::Fail("cannot write '" + key + "': " + Errno(err));
  }
  // The rename is only durable once the folder entry is on disk too.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return IoStatus::Ok();
}

IoStatus AtomicFile::Write(const std::string& path, std::string_view text) {
  return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

BytesResult AtomicFile::Read(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return BytesResult::Fail("no file '" + path + "'");
  uintmax_t size = fs::file_size(path, ec);
  if (ec) return BytesResult::Fail("cannot read '" + path + "': " + ec.message());
  if (size > kMaxReadBytes) return BytesResult::Fail("'" + path + "' is too large to read");
  std::ifstream in(path, std::ios::binary);
  if (!in) return BytesResult::Fail("cannot open '" + path + "'");
  Bytes bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
    return BytesResult::Fail("cannot read '" + path + "'");
  return BytesResult::Ok(std::move(bytes));
}

bool AtomicFile::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace platform
