#pragma once
// Threads started for one-off jobs (a save, a web request) that the process
// must wait for before it ends. Finished threads are joined as new ones start;
// JoinAll waits for the rest. A job's exception is caught on its thread and
// logged under the job's name.
//
// Registries are meant to live for the whole process: Shared() hands out
// ones that are never destroyed. The application's quit frame waits for the
// web requests they run (Http::WaitAll); joining at normal exit is a last guard.
#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class ThreadRegistry {
 public:
  // A process-wide registry by name, joined at normal process exit.
  static ThreadRegistry& Shared(const std::string& name);

  // False (and an error logged) when no thread could be started.
  bool Start(std::string name, std::function<void()> job);
  void JoinAll();
  size_t Pending() const { return pending_.load(); }
  size_t Started() const { return started_.load(); }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void Reap();

  std::mutex mutex_;
  std::list<Worker> workers_;
  std::atomic<size_t> pending_{0};
  std::atomic<size_t> started_{0};
};

}  // namespace platform
