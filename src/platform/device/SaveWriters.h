#pragma once
// Writer threads for saves: each request runs on a thread of its own that
// carries its finished bytes; the registry remembers every started writer so
// that the application's end can wait for all of them (JoinAll) and no
// started write is cut off. Lock and ordering rules belong to the caller.
//
// A job's exception is caught on its thread and its text logged; none leaves
// the thread. As a last guard, writers still running when the process exits
// normally are joined then.
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

class SaveWriters {
 public:
  // Starts `job` on a new thread; false (and an error logged) when the thread
  // cannot be started, in which case the job does not run.
  static bool Start(std::string name, std::function<void()> job);
  // Waits until every writer started so far has finished.
  static void JoinAll();
  // Writers started and not yet finished.
  static size_t Pending();
  // Writers started since the process began.
  static size_t Started();
};

}  // namespace platform
