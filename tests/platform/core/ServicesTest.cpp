// The run's services are made before the first scene, in the order they were
// added, once per run of the engine, and kept across scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"

using namespace platform;

namespace {

// Scene builders and OnCreate callbacks both write here, so the order of the lines is the order in
// which they ran.
std::vector<std::string> journal;

struct Noter : Component {
  std::string tag;
  // The tag is set only after Add has returned, so a line such as "create clock" proves that
  // OnCreate waits for the service's builder to finish.
  void OnCreate() override { journal.push_back("create " + tag); }
};

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // Needed besides the reset, which destroys the services' objects but keeps the list of added
    // builders.
    Services::Clear();
    journal.clear();
    Scenes::Register("First", [] {
      journal.push_back("build First");
      // A scene object reads the services while it is built.
      journal.push_back(FindByName("clock") ? "First sees clock" : "First misses clock");
    });
    Scenes::Register("Second", [] { journal.push_back("build Second"); });
  }
  void TearDown() override {
    Services::Clear();
    Engine::Reset();
  }
  static void AddNoter(const char* name) {
    // The lambda keeps only the pointer and runs later, at the first scene load, so the name must
    // live until then, as string literals do.
    Services::Add(name, [name](SceneObject& o) { o.Add<Noter>().tag = name; });
  }
};

TEST_F(ServicesFixture, MadeInOrderBeforeTheFirstSceneWithTheirOnCreateRun) {
  AddNoter("saves");
  AddNoter("clock");
  AddNoter("sound");
  Scenes::LoadNow("First");
  EXPECT_EQ(journal, (std::vector<std::string>{"create saves", "create clock", "create sound", "build First",
                                               "First sees clock"}));
  EXPECT_EQ(Services::Names(), (std::vector<std::string>{"saves", "clock", "sound"}));
  EXPECT_TRUE(Services::Started("clock"));
  EXPECT_FALSE(Services::Started("nothing"));
}

TEST_F(ServicesFixture, KeptAcrossScenesAndMadeOnceARun) {
  AddNoter("clock");
  Scenes::LoadNow("First");
  // Tied to this very object, so a new one under the same name could not pass for it.
  Ref<SceneObject> clock(*FindByName("clock"));
  Scenes::LoadNow("Second");
  Scenes::LoadNow("First");
  EXPECT_TRUE(clock);
  EXPECT_EQ(FindByName("clock"), clock.get());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "create clock"), 1);

  // A new run of the engine makes them again.
  Engine::Reset();
  EXPECT_FALSE(clock);
  journal.clear();
  Scenes::LoadNow("Second");
  EXPECT_EQ(journal, (std::vector<std::string>{"create clock", "build Second"}));
}

TEST_F(ServicesFixture, ADestroyedServiceIsNotMadeAgainSilently) {
  AddNoter("clock");
  Scenes::LoadNow("First");
  // What counts is that the service was started in this run, not whether its object still exists.
  DestroyNow(*FindByName("clock"));
  journal.clear();
  Scenes::LoadNow("Second");
  EXPECT_EQ(journal, (std::vector<std::string>{"build Second"}));
  EXPECT_EQ(FindByName("clock"), nullptr);
}

TEST_F(ServicesFixture, AFailingBuilderIsLoggedAndTheOthersStillStart) {
  Log::Clear();
  Services::Add("broken", [](SceneObject&) { throw std::runtime_error("no device"); });
  AddNoter("sound");
  Scenes::LoadNow("First");
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("'broken'"));
  // The exception stays within the one service: "broken" writes no line, and "sound", added after
  // it, comes first in the journal.
  EXPECT_EQ(journal.front(), "create sound");
}

TEST_F(ServicesFixture, ALaterAddOfTheSameNameReplacesItsBuilderInPlace) {
  AddNoter("saves");
  AddNoter("clock");
  Services::Add("saves", [](SceneObject& o) { o.Add<Noter>().tag = "saves v2"; });
  Scenes::LoadNow("First");
  // The replacement keeps the first place; had it moved to the end, "create clock" would be at
  // index 0.
  EXPECT_EQ(journal[0], "create saves v2");
  EXPECT_EQ(journal[1], "create clock");
}

}  // namespace
