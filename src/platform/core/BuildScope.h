#pragma once

namespace platform {

// While alive, objects and components created are activated only when the
// outermost scope ends, so builders can set fields before OnCreate runs.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace platform
