/*
 * Runs save jobs on background threads and makes sure they finish before the process exits. Start
 * launches one thread per job and keeps it in a shared registry, where later Start calls join the
 * finished ones. JoinAll waits for the rest and is also registered to run at exit.
 */
#include "platform/SaveWriters.h"

#include <atomic>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/Log.h"

namespace platform {

namespace {

struct Writer {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done;
};

struct Registry {
  std::mutex mutex;
  std::list<Writer> writers;
  size_t started = 0;
  std::atomic<size_t> pending{0};
};

Registry& R() {
  static Registry* r = [] {
    // The log is touched first so that it outlives the exit guard below.
    Log::Count(LogLevel::Error);
    auto* reg = new Registry();  // never destroyed: threads may still refer to it at exit
    std::atexit([] { SaveWriters::JoinAll(); });
    return reg;
  }();
  return *r;
}

// Joins writers that are already done, keeping the registry small.
void Reap(Registry& r) {
  // The caller holds the registry mutex. done is the last thing a writer sets, so these joins
  // hardly wait.
  for (auto it = r.writers.begin(); it != r.writers.end();) {
    if (it->done->load()) {
      it->thread.join();
      it = r.writers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

bool SaveWriters::Start(std::string name, std::function<void()> job) {
  Registry& r = R();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lock(r.mutex);
  Reap(r);
  // Counted before the thread exists, so a quick job cannot decrement first and wrap the count
  // below zero.
  r.pending++;
  try {
    std::thread t([name = std::move(name), job = std::move(job), done, &r] {
      try {
        job();
      } catch (const std::exception& e) {
        Log::Errorf("{}: writer failed: {}", name, e.what());
      } catch (...) {
        Log::Errorf("{}: writer failed", name);
      }
      r.pending--;
      done->store(true);
    });
    r.writers.push_back({std::move(t), done});
  } catch (const std::system_error& e) {
    r.pending--;
    Log::Errorf("SaveWriters: cannot start a writer thread: {}", e.what());
    return false;
  }
  r.started++;
  return true;
}

void SaveWriters::JoinAll() {
  Registry& r = R();
  for (;;) {
    std::list<Writer> batch;
    {
      // The list is taken out under the lock but joined without it, because a running job may call
      // Start. The loop repeats to catch writers added meanwhile.
      std::lock_guard lock(r.mutex);
      batch.swap(r.writers);
    }
    if (batch.empty()) return;
    for (auto& w : batch) w.thread.join();
  }
}

size_t SaveWriters::Pending() { return R().pending.load(); }

size_t SaveWriters::Started() {
  std::lock_guard lock(R().mutex);
  return R().started;
}

}  // namespace platform
