/*
 * Checks scene loading and asset lookup through the engine's static interfaces. The scene tests
 * share a fixture that resets the engine, registers two scenes and loads Cover at once, so each
 * starts with an active scene and an emptied journal. A load requested after that takes effect
 * during a later Engine::Step, and Probe lines in the journal show in what order the old objects
 * went. The asset tests have no fixture, so each one resets the engine itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Probe.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"

using namespace platform;
using coretest::Note;
using coretest::Probe;
using coretest::TakeJournal;

namespace {

constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

void RegisterScenes() {
  // The lambda runs at each load of the scene, not at registration, so loading Cover again builds
  // a new camera.
  Scenes::Register("Cover", [] { SceneObject::Create("cover-camera").Add<Probe>(); });
  Scenes::Register("Game", [] {
    auto& root = SceneObject::Create("level");
    SceneObject::Create("spawn", &root);
  });
}

struct SceneFixture : ::testing::Test {
  void SetUp() override {
    Engine::Reset();
    RegisterScenes();
    Scenes::LoadNow("Cover");
    // Drops what the Probe wrote while Cover was built, so a test's own journal begins with
    // OnStart, which waits for the first step.
    TakeJournal();
  }
};

TEST_F(SceneFixture, LoadReplacesObjectsAtEndOfFrame) {
  EXPECT_EQ(Scenes::FirstScene(), "Cover");
  Ref<SceneObject> cover(FindByName("cover-camera"));
  ASSERT_TRUE(cover);
  Scenes::Load("Game");
  // The request alone changes nothing: the old name and objects hold until the step.
  EXPECT_EQ(Scenes::activeSceneName(), "Cover");
  EXPECT_TRUE(cover);
  Engine::Step(kStep);
  EXPECT_FALSE(cover);
  EXPECT_EQ(Scenes::activeSceneName(), "Game");
  EXPECT_NE(FindByName("spawn"), nullptr);
  EXPECT_EQ(RootObjects().size(), 1u);
  EXPECT_EQ(Scenes::loadedHistory(), (Lines{"Cover", "Game"}));
  // OnStart comes first because the old scene still gets its frame before it is taken down.
  EXPECT_EQ(TakeJournal(), (Lines{"cover-camera:OnStart", "cover-camera:OnDeactivate", "cover-camera:OnDestroyed"}));
}

TEST_F(SceneFixture, UnknownSceneIsLoggedAndIgnored) {
  Log::Clear();
  Scenes::Load("Nowhere");
  // Even an unknown name gives back an operation, already done after the step, so a caller that
  // waits for it is not stuck.
  auto op = Scenes::LoadAsync("Nowhere");
  Engine::Step(kStep);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Scenes::activeSceneName(), "Cover");
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
  EXPECT_TRUE(Log::Contains("'Nowhere'"));
}

TEST_F(SceneFixture, KeptObjectsSurviveSceneLoads) {
  auto& keeper = SceneObject::Create("music");
  auto& child = SceneObject::Create("track", &keeper);
  child.Add<Probe>();
  KeepAcrossScenes(child);  // keeps its root
  // Refers to the root, which was never marked itself; only its child was.
  Ref<SceneObject> keep(keeper);
  TakeJournal();
  Scenes::Load("Game");
  Engine::Step(kStep);
  // The second load shows that the mark is not used up by the first.
  Scenes::Load("Cover");
  Engine::Step(kStep);
  ASSERT_TRUE(keep);
  EXPECT_TRUE(keep->keptAcrossScenes());
  EXPECT_NE(keep->transform().Find("track"), nullptr);
  EXPECT_EQ(FindByName("spawn"), nullptr);
  EXPECT_NE(FindByName("cover-camera"), nullptr);
  Lines j = TakeJournal();
  // Counts one line instead of comparing the whole journal, since the camera's Probe writes there
  // too.
  EXPECT_EQ(std::count(j.begin(), j.end(), "track:OnDestroyed"), 0);
}

TEST_F(SceneFixture, AsyncLoadHoldsAtNinetyPercentUntilReleased) {
  auto op = Scenes::LoadAsync("Game");
  op->activationHeld = true;
  float last = op->progress();
  // Ten steps are more than enough: in the next test a load that is not held completes in its
  // third.
  for (int i = 0; i < 10; ++i) {
    Engine::Step(kStep);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(Scenes::activeSceneName(), "Cover");
  op->activationHeld = false;
  Engine::Step(kStep);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Scenes::activeSceneName(), "Game");
  EXPECT_EQ(FindByName("cover-camera"), nullptr);
}

TEST_F(SceneFixture, AsyncLoadAndPlainLoadInOneFrameBothHappen) {
  auto op = Scenes::LoadAsync("Game");
  Engine::Step(kStep);
  Engine::Step(kStep);
  // Requested just before the step that completes the async load. That step activates Game, and
  // the plain load is put off to the following step, not lost.
  Scenes::Load("Cover");
  Engine::Step(kStep);  // the async load completes here
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Scenes::activeSceneName(), "Game");
  Engine::Step(kStep);
  EXPECT_EQ(Scenes::activeSceneName(), "Cover");
}

class Loader : public Component {
 public:
  Routine LoadGame() {
    auto op = Scenes::LoadAsync("Game");
    // Progress is written in tenths, so 0 gives "0" and the finished 1.0 gives "10".
    Note("progress " + std::to_string(int(op->progress() * 10)));
    co_await op;
    Note("loaded " + Scenes::activeSceneName() + " " + std::to_string(int(op->progress() * 10)));
  }
};

TEST_F(SceneFixture, AsyncLoadIsAwaitableFromRoutine) {
  auto& holder = SceneObject::Create("loader");
  // Without this the load of Game would destroy the holder along with Cover's objects.
  KeepAcrossScenes(holder);
  auto& loader = holder.Add<Loader>();
  loader.StartRoutine(loader.LoadGame());
  for (int i = 0; i < 5; ++i) Engine::Step(kStep);
  Lines j = TakeJournal();
  // Leaves only the loader's notes. Searching backwards from position 0 can match only at the
  // start, so this is a prefix test.
  std::erase_if(j, [](const std::string& l) { return l.rfind("cover-camera", 0) == 0; });
  EXPECT_EQ(j, (Lines{"progress 0", "loaded Game 10"}));
}

// ---- Assets --------------------------------------------------------------

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "assets-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the string's writable buffer.
    path = mkdtemp(t.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which in a destructor would
    // end the test program.
    std::filesystem::remove_all(path, ec);
  }
  void Write(const std::string& rel, const std::string& text) {
    // An ofstream does not create folders, so for "TextAsset/Stage.txt" the TextAsset folder has
    // to be made first.
    std::filesystem::create_directories((path / rel).parent_path());
    std::ofstream(path / rel, std::ios::binary) << text;
  }
};

TEST(Assets, MissingResourceIsNullWithOneErrorNamingPath) {
  Engine::Reset();
  Log::Clear();
  EXPECT_EQ(Assets::Load<TextAsset>("TextAsset/NoSuchTable"), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("TextAsset/NoSuchTable"));
  Log::Clear();
  EXPECT_FALSE(Assets::Load<SceneObject>("Prefabs/NoSuchEnemy"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("Prefabs/NoSuchEnemy"));
  Log::Clear();
  EXPECT_EQ(Assets::TryLoad<SoundClip>("Sound/none"), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST(Assets, TextAssetReadFromContentFolder) {
  Engine::Reset();
  TempFolder dir;
  // Starts with a UTF-8 byte order mark, which the loaded text must lack, while the two bytes of
  // the accented letter stay.
  dir.Write("TextAsset/Stage.txt", "\xEF\xBB\xBF" "stage,enemies\n1,caf\xC3\xA9\n");
  // This file exists, so the nulls below come from refusing the path, not from finding nothing
  // there.
  dir.Write("secret.txt", "outside");
  Assets::SetContentFolder((dir.path / "").string());
  auto text = Assets::Load<TextAsset>("TextAsset/Stage");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->name, "Stage");
  EXPECT_EQ(text->text, "stage,enemies\n1,caf\xC3\xA9\n");
  EXPECT_EQ(Assets::Load<TextAsset>("TextAsset/Stage"), text);  // loaded once
  // Paths cannot leave the content folder.
  Log::Clear();
  EXPECT_EQ(Assets::Load<TextAsset>("TextAsset/../secret"), nullptr);
  EXPECT_EQ(Assets::Load<TextAsset>((dir.path / "secret").string()), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
}

TEST(Assets, RegisteredResourcesAndLoadersByType) {
  Engine::Reset();
  auto clip = std::make_shared<SoundClip>();
  clip->name = "shot";
  clip->length = 0.25f;
  Assets::Register<SoundClip>("Sound/shot", clip);
  EXPECT_EQ(Assets::Load<SoundClip>("Sound/shot"), clip);
  EXPECT_EQ(Assets::TryLoad<Sprite>("Sound/shot"), nullptr);  // same path, other type
  // Counts the loader's runs: the second Load of the same path must return the sprite already
  // made, so this stays at 1.
  int asked = 0;
  Assets::RegisterLoader<Sprite>([&asked](const std::string& path) {
    ++asked;
    auto s = std::make_shared<Sprite>();
    s->name = path;
    s->size = {32, 16};
    return s;
  });
  auto s = Assets::Load<Sprite>("Sprites/coin");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size, Vec2(32, 16));
  EXPECT_EQ(Assets::Load<Sprite>("Sprites/coin"), s);
  EXPECT_EQ(asked, 1);
}

}  // namespace
