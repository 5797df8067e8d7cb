#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

// A service installing its system from inside another system's run (as a
// component first activated from a late callback does) must not make the
// running system run twice nor skip any.
TEST(EngineSystems, AddingASystemWhileOneRunsRunsEachOnce) {
  Engine::Reset();
  std::vector<char> log;
  Engine::AddSystem(FramePhase::Late, "a", [&](float) { log.push_back('a'); }, 0);
  bool added = false;
  Engine::AddSystem(FramePhase::Late, "b", [&](float) {
    log.push_back('b');
    if (!added) {
      added = true;
      // Sorted before every other system of every phase.
      Engine::AddSystem(FramePhase::Input, "early", [&](float) { log.push_back('e'); }, -100);
      Engine::AddSystem(FramePhase::Late, "c", [&](float) { log.push_back('c'); }, 5);
    }
  }, 1);
  Engine::AddSystem(FramePhase::Late, "d", [&](float) { log.push_back('d'); }, 10);
  Engine::Step(1.0f / 60);
  EXPECT_EQ(std::string(log.begin(), log.end()), "abcd");
  log.clear();
  Engine::Step(1.0f / 60);
  EXPECT_EQ(std::string(log.begin(), log.end()), "eabcd");
}
