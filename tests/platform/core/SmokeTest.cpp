/*
 * Checks that an object keeps its name through one engine step.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

TEST(Smoke, EngineSteps) {
  platform::Engine::Reset();
  auto& o = platform::SceneObject::Create("a");
  platform::Engine::Step(1.0f / 60);
  EXPECT_EQ(o.name(), "a");
}
