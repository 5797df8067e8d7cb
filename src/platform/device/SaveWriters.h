#pragma once
// The save writer: one thread kept for the whole run that takes save jobs in
// the order they were handed over and runs them one after another, so the
// game thread's part of a save is a queue push. JoinAll waits until every job
// handed over so far (and any job those start) has run; the application's
// quit frame waits with a time limit (JoinFor) before the process may end.
// Lock and ordering rules between snapshots belong to the caller.
//
// A job's exception is caught on the writer thread and its text logged; none
// leaves the thread. As a last guard, jobs still queued when the process
// exits normally are waited for then (within the same limit).
//
// Prepare() sets up what the writer and the other background threads rely on
// and must come before any of them starts: the crypto library is initialised
// here, on the calling thread, so its exit cleanup is registered before the
// exit guard and runs after it. It also registers the quit frame's wait with
// the engine. Starting a writer or a registry thread calls it; start-up may
// call it earlier.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

class SaveWriters {
 public:
  // How long the quit frame (and the exit guard) waits for writers.
  static constexpr std::chrono::seconds kQuitWait{10};

  static void Prepare();
  // Queues `job` for the writer thread; false (and an error logged) when the
  // thread cannot be started, in which case the job does not run.
  static bool Start(std::string name, std::function<void()> job);
  // Waits until every job handed over so far has finished.
  static void JoinAll();
  // The same within `limit`; false when jobs were still pending then.
  static bool JoinFor(std::chrono::milliseconds limit);
  // Jobs handed over and not yet finished.
  static size_t Pending();
  // Jobs handed over since the process began.
  static size_t Started();
};

}  // namespace platform
