#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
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

// A system removed while it runs (by itself or by another) finishes its call
// with its captures intact; one removed before its turn does not run; the
// others each run once.
TEST(EngineSystems, RemovingSystemsWhileTheyRun) {
  Engine::Reset();
  std::vector<std::string> log;
  int self = 0, later = 0, early = 0;
  std::vector<int> ids;
  early = Engine::AddSystem(FramePhase::Late, "early", [&](float) { log.push_back("early"); }, 0);
  ids.push_back(early);
  // Captured by value: it lives in the system's own body.
  std::string tag = "self";
  self = Engine::AddSystem(FramePhase::Late, "self", [&, tag](float) {
    Engine::RemoveSystem(self);
    Engine::RemoveSystem(later);
    Engine::RemoveSystem(early);
    log.push_back(tag + " after removal");
  }, 1);
  later = Engine::AddSystem(FramePhase::Late, "later", [&](float) { log.push_back("later"); }, 2);
  ids.push_back(Engine::AddSystem(FramePhase::Late, "last", [&](float) { log.push_back("last"); }, 3));
  Engine::Step(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "self after removal", "last"}));
  log.clear();
  Engine::Step(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"last"}));
  for (int id : ids) Engine::RemoveSystem(id);
}

namespace {
int plainCalls = 0;
int plainId = 0;
}  // namespace

// Plain functions are called directly; a failing one is logged by name and
// the phase goes on; one that removes itself runs no more.
TEST(EngineSystems, PlainFunctionSystems) {
  Engine::Reset();
  Log::Clear();
  plainCalls = 0;
  std::vector<int> ids;
  ids.push_back(Engine::AddSystem(FramePhase::Late, "thrower", [](float) { throw std::runtime_error("boom"); }, 0));
  plainId = Engine::AddSystem(FramePhase::Late, "counter", [](float dt) {
    EXPECT_FLOAT_EQ(dt, 1.0f / 60);
    if (++plainCalls == 2) Engine::RemoveSystem(plainId);
  }, 1);
  ids.push_back(Engine::AddSystem(FramePhase::Late, "null", static_cast<void (*)(float)>(nullptr), 2));
  for (int i = 0; i < 3; ++i) Engine::Step(1.0f / 60);
  EXPECT_EQ(plainCalls, 2);
  EXPECT_EQ(Log::Count(LogLevel::Error), 6);
  EXPECT_TRUE(Log::Contains("engine system 'thrower' failed: boom"));
  EXPECT_TRUE(Log::Contains("engine system 'null' failed"));
  for (int id : ids) Engine::RemoveSystem(id);
  Log::Clear();
}
