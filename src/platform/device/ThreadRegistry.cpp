/*
 * Runs each job on a thread of its own and keeps the handle until it is joined, either by Reap
 * when a later job starts or by JoinAll. The atomic done flag tells Reap which threads can be
 * joined without a long wait, and mutex_ guards the list of handles.
 */
#include "platform/device/ThreadRegistry.h"

#include <cstdlib>
#include <map>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/device/SaveWriters.h"

namespace platform {

namespace {
struct Registries {
  std::mutex mutex;
  std::map<std::string, ThreadRegistry*> byName;
};
Registries& All() {
  static Registries* r = [] {
    // The log and the crypto library are set up first so that both outlive
    // the exit join below.
    SaveWriters::Prepare();
    auto* regs = new Registries();  // never destroyed: threads may use it until joined
    std::atexit([] {
      std::map<std::string, ThreadRegistry*> copy;
      {
        // Only the copy is made under the lock; a job still running can then call Shared while its
        // registry is being joined.
        std::lock_guard lock(All().mutex);
        copy = All().byName;
      }
      for (auto& [name, reg] : copy) reg->JoinAll();
    });
    return regs;
  }();
  return *r;
}
}  // namespace

ThreadRegistry& ThreadRegistry::Shared(const std::string& name) {
  Registries& r = All();
  std::lock_guard lock(r.mutex);
  auto& slot = r.byName[name];
  if (!slot) slot = new ThreadRegistry();
  return *slot;
}

void ThreadRegistry::Reap() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->done->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

bool ThreadRegistry::Start(std::string name, std::function<void()> job) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lock(mutex_);
  Reap();
  // Counted before the thread exists; otherwise a quick job could decrement first and wrap the
  // unsigned count below zero.
  pending_++;
  try {
    std::thread t([this, name = std::move(name), job = std::move(job), done]() mutable {
      try {
        job();
      } catch (const std::exception& e) {
        Log::Errorf("{}: failed: {}", name, e.what());
      } catch (...) {
        Log::Errorf("{}: failed", name);
      }
      job = nullptr;  // release what the job holds before reporting done
      pending_--;
      // Set last, so a join in Reap, which holds mutex_, waits only for the thread to return.
      done->store(true);
    });
    workers_.push_back({std::move(t), done});
  } catch (const std::system_error& e) {
    pending_--;
    Log::Errorf("cannot start a thread: {}", e.what());
    return false;
  }
  started_++;
  return true;
}

void ThreadRegistry::JoinAll() {
  // Joins outside the lock so that running jobs can call Start, and repeats until the list is
  // empty to catch the threads they added.
  for (;;) {
    std::list<Worker> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(workers_);
    }
    if (batch.empty()) return;
    for (auto& w : batch) w.thread.join();
  }
}

}  // namespace platform
