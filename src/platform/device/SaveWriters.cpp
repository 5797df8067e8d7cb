#include "platform/device/SaveWriters.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/device/Http.h"
#include "platform/device/SaveStore.h"

namespace platform {

namespace {

struct Job {
  std::string name;
  std::function<void()> run;
};

struct Writer {
  std::mutex mutex;
  std::condition_variable work;
  std::condition_variable idle;
  std::deque<Job> queue;
  size_t pending = 0;  // queued or running
  bool running = false;
  std::thread::id thread;
};

std::atomic<size_t> started{0};
std::atomic<Writer*> current{nullptr};
Writer* forsaken = nullptr;  // a parent's writer, kept reachable in a forked child
std::mutex creating;

void Loop(Writer* w) {
  // A batch thread does not preempt the game thread when a save wakes it: it
  // takes a free core or waits for the game thread's slice to end.
  sched_param none{};
  none.sched_priority = 0;
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);  // best effort
  std::unique_lock lock(w->mutex);
  for (;;) {
    w->work.wait(lock, [w] { return !w->queue.empty(); });
    Job job = std::move(w->queue.front());
    w->queue.pop_front();
    lock.unlock();
    try {
      job.run();
    } catch (const std::exception& e) {
      Log::Errorf("{}: failed: {}", job.name, e.what());
    } catch (...) {
      Log::Errorf("{}: failed", job.name);
    }
    job.run = nullptr;  // release what the job holds before reporting done
    lock.lock();
    if (--w->pending == 0) w->idle.notify_all();
  }
}

// Never destroyed: the writer may run during exit. A forked child has no
// writer thread, so it starts over with a fresh one.
Writer& Get() {
  if (Writer* w = current.load(std::memory_order_acquire)) return *w;
  std::lock_guard lock(creating);
  if (Writer* w = current.load()) return *w;
  SaveWriters::Prepare();
  static const bool guarded = [] {
    pthread_atfork(nullptr, nullptr, [] { forsaken = current.exchange(nullptr); });
    std::atexit([] {
      if (!SaveWriters::JoinFor(SaveWriters::kQuitWait)) Log::Error("SaveWriters: writers still running at exit");
    });
    return true;
  }();
  (void)guarded;
  auto* w = new Writer();
  current.store(w, std::memory_order_release);
  return *w;
}

bool OnWriterThread(Writer& w) {
  std::lock_guard lock(w.mutex);
  return w.running && w.thread == std::this_thread::get_id();
}

}  // namespace

void SaveWriters::Prepare() {
  static std::once_flag once;
  std::call_once(once, [] {
    Log::Count(LogLevel::Error);  // the log outlives the exit guards
    SaveStore::InitCrypto();
    Engine::AddQuitWait("writers and web requests", [] {
      if (!JoinFor(kQuitWait)) Log::Error("SaveWriters: a save was still running when the quit wait ran out");
      Http::WaitAll();
      // A finished request may not start a save, but if one did it is waited for too.
      if (!JoinFor(kQuitWait)) Log::Error("SaveWriters: a save was still running when the quit wait ran out");
    });
  });
}

bool SaveWriters::Start(std::string name, std::function<void()> job) {
  Writer& w = Get();
  std::unique_lock lock(w.mutex);
  if (!w.running) {
    try {
      std::thread t(Loop, &w);
      w.thread = t.get_id();
      t.detach();
      w.running = true;
    } catch (const std::system_error& e) {
      Log::Errorf("cannot start a thread: {}", e.what());
      return false;
    }
  }
  w.queue.push_back({std::move(name), std::move(job)});
  w.pending++;
  started++;
  lock.unlock();  // the woken writer does not have to wait for this thread's lock
  w.work.notify_one();
  return true;
}

bool SaveWriters::JoinFor(std::chrono::milliseconds limit) {
  Writer& w = Get();
  if (OnWriterThread(w)) {
    // Jobs run one after another: a job cannot wait for the ones after it.
    Log::Error("SaveWriters: a writer job waited for the writers");
    return false;
  }
  std::unique_lock lock(w.mutex);
  return w.idle.wait_for(lock, limit, [&w] { return w.pending == 0; });
}

void SaveWriters::JoinAll() {
  Writer& w = Get();
  if (OnWriterThread(w)) {
    Log::Error("SaveWriters: a writer job waited for the writers");
    return;
  }
  std::unique_lock lock(w.mutex);
  w.idle.wait(lock, [&w] { return w.pending == 0; });
}

size_t SaveWriters::Pending() {
  Writer& w = Get();
  std::lock_guard lock(w.mutex);
  return w.pending;
}

size_t SaveWriters::Started() { return started.load(); }

}  // namespace platform
