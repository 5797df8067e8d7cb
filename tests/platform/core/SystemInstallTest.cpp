#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

// A service installing its system from inside another system's run (as a
// component first activated from a late callback does) must not make the
// running system run twice nor skip any.
TEST(EngineSystems, AddingASystemWhileOneRunsRunsEachOnce) {
  Engine::Reset();
  std::vector<char> log;
  // Systems outlive an engine reset: each is removed at the end, so that no
  // later test runs them into this test's gone locals.
  std::vector<int> ids;
  ids.push_back(Engine::AddSystem(FramePhase::Late, "a", [&](float) { log.push_back('a'); }, 0));
  bool added = false;
  ids.push_back(Engine::AddSystem(FramePhase::Late, "b", [&](float) {
    log.push_back('b');
    if (!added) {
      added = true;
      // Sorted before every other system of every phase.
      ids.push_back(Engine::AddSystem(FramePhase::Input, "early", [&](float) { log.push_back('e'); }, -100));
      ids.push_back(Engine::AddSystem(FramePhase::Late, "c", [&](float) { log.push_back('c'); }, 5));
    }
  }, 1));
  ids.push_back(Engine::AddSystem(FramePhase::Late, "d", [&](float) { log.push_back('d'); }, 10));
  Engine::Step(1.0f / 60);
  EXPECT_EQ(std::string(log.begin(), log.end()), "abcd");
  log.clear();
  Engine::Step(1.0f / 60);
  EXPECT_EQ(std::string(log.begin(), log.end()), "eabcd");
  for (int id : ids) Engine::RemoveSystem(id);
  log.clear();
  Engine::Step(1.0f / 60);
  EXPECT_TRUE(log.empty()) << "a removed system ran";
}
