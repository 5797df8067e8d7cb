// The scripted camera director: job lists and their end, cancelled plays,
// random shot lists, the endless orbit, and the city view's cycle and album.
#include "shooter/run/BetterCameraManager.h"

#include <gtest/gtest.h>

#include "platform/device/DataFiles.h"
#include "platform/device/Png.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/MapDataHolder.h"

namespace game::testing {
namespace {

class Director : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    player->TheCam = platform::SceneObject::Create("PlayerCam");
    player->TheOutlookBody = platform::SceneObject::Create("OutlookBody");
    player->TheOutlookBody.get()->SetActive(false);
    director = &Make(false);
  }
  BetterCameraManager& Make(bool cityView) {
    // Set up inactive, as a scene template is, so its creation sees the fields.
    auto& o = platform::SceneObject::Create(cityView ? "EarthDirector" : "Director");
    o.SetActive(false);
    auto& carrier = platform::SceneObject::Create("Carrier", &o);
    auto& d = o.Add<BetterCameraManager>();
    d.Carryer_Cam = carrier;
    d.isVarurAdar = cityView;
    o.SetActive(true);
    return d;
  }
  bool CarrierOn() const { return director->Carryer_Cam.get()->activeSelf(); }
  bool PlayerCamOn() const { return player->TheCam.get()->activeSelf(); }

  BetterCameraManager* director = nullptr;
};

TEST_F(Director, AnEmptyPlayEndsAtOnce) {
  int ends = 0;
  director->SetEndAction([&] { ++ends; });
  director->Play();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(CarrierOn());
  EXPECT_TRUE(PlayerCamOn());
}

TEST_F(Director, JobsRunInOrderThenTheEndAction) {
  auto& target = platform::SceneObject::Create("Target");
  target.transform().SetPosition({0, 0, 10});
  int ends = 0;
  director->AddStraight({0, 5, 0}, {10, 5, 0}, {0, 0, 0}, true, 1.0f);
  director->AddPointLook({3, 3, 3}, target, 0.5f);
  director->SetEndAction([&] { ++ends; });
  director->Play();
  EXPECT_TRUE(CarrierOn());
  EXPECT_FALSE(PlayerCamOn());
  Seconds(1.05f);
  EXPECT_EQ(director->jobsNum, 2);
  EXPECT_NEAR(director->transform().position().x, 3.0f, 1e-3f);  // the fixed shot's place
  EXPECT_EQ(ends, 0);
  Seconds(0.5f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(CarrierOn());
  EXPECT_TRUE(PlayerCamOn());
}

TEST_F(Director, ANewPlayCancelsTheShotsOfTheLastOne) {
  int ends = 0;
  director->AddStraight({0, 0, 0}, {1, 0, 0}, {0, 0, 5}, false, 1.0f);
  director->AddStraight({0, 0, 0}, {1, 0, 0}, {0, 0, 5}, false, 1.0f);
  director->Play();
  Seconds(0.5f);
  director->Clear();
  director->AddStraight({0, 0, 0}, {2, 0, 0}, {0, 0, 5}, false, 1.0f);
  director->SetEndAction([&] { ++ends; });
  director->Play();
  Seconds(0.6f);  // the old first shot would have ended here
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(director->jobsNum, 1);
  Seconds(0.5f);
  EXPECT_EQ(ends, 1);
}

TEST_F(Director, RandomShotsShareTheTimeAndNoneQueuesNothing) {
  director->DoRandomMoive({0, 0, 0}, 0, 10);
  EXPECT_TRUE(director->job.empty());
  EXPECT_TRUE(player->TheOutlookBody.get()->activeSelf());  // shown first all the same
  director->DoRandomMoive({0, 0, 0}, 3, 60);
  ASSERT_EQ(director->job.size(), 3u);
  int ends = 0;
  director->SetEndAction([&] { ++ends; });
  director->Play();
  Seconds(59.5f);
  EXPECT_EQ(ends, 0);
  Seconds(1.0f);
  EXPECT_EQ(ends, 1);
  director->Clear();
  director->DoCityMoive({0, 0, 0}, 20, 2, 9);
  EXPECT_EQ(director->job.size(), 2u);
}

TEST_F(Director, TheEndlessOrbitTurnsUntilStopped) {
  director->DoLoopRotate({0, 0, 0}, 10, 5, 6);
  EXPECT_TRUE(CarrierOn());
  EXPECT_TRUE(PlayerCamOn());  // the orbit leaves the player's camera alone
  Seconds(1.5f);
  const float yaw = director->transform().eulerAngles().y;
  EXPECT_NEAR(director->Carryer_Cam.get()->transform().localPosition().y, 10.0f, 1e-4f);
  Seconds(7.0f);  // past a full turn: it goes on
  EXPECT_NE(director->transform().eulerAngles().y, yaw);
  EXPECT_EQ(director->TweenId.size(), 1u);
  director->Stop();
  const float stopped = director->transform().eulerAngles().y;
  Seconds(1.0f);
  EXPECT_EQ(director->transform().eulerAngles().y, stopped);
}

TEST_F(Director, TheCityAlbumSearchesDownThenUp) {
  EXPECT_EQ(BetterCameraManager::daName(3, 7), platform::App::persistentDataPath() + "/VarurAdar_ZoRira_3_7");
  platform::PixelImage img(4, 2, platform::Rgba8(10, 20, 30, 255));
  img.SetPixel(0, 1, platform::Rgba8(200, 0, 0, 255));  // top left
  auto png = platform::Png::Encode(4, 2, img.rowsTopDown());
  ASSERT_TRUE(png.ok);
  ASSERT_TRUE(platform::DataFiles::WriteAllBytes(BetterCameraManager::daName(5, 29), png.bytes).ok);
  for (int i = 0; i < 20; ++i) {
    auto sprite = BetterCameraManager::GetRandomPhoto(5);
    ASSERT_TRUE(sprite && sprite->texture && sprite->texture->image);
    EXPECT_EQ(sprite->texture->width, 4);
    EXPECT_EQ(sprite->texture->image->GetPixel(0, 1), platform::Rgba8(200, 0, 0, 255));
  }
  // A city without snapshots falls back to its stock picture (none here).
  auto stock = BetterCameraManager::GetRandomPhoto(6);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->texture ? stock->texture->image : nullptr, nullptr);
}

TEST_F(Director, TheCityViewCyclesTakesSnapshotsAndStopsOnAMapChangeWhenOff) {
  auto& earth = Make(true);
  auto& camObj = platform::SceneObject::Create("SnapshotCam", &earth.object());
  earth.TheCam = camObj.Add<platform::Camera>();
  camObj.SetActive(false);
  EXPECT_EQ(BetterCameraManager::GetInstance_Earth().get(), &earth);
  earth.OpenEarthEye();
  Seconds(3.0f);
  earth.OpenEarthEye();  // moves the start 5 s on from here
  Seconds(4.0f);
  EXPECT_TRUE(earth.job.empty());
  Seconds(1.5f);
  EXPECT_EQ(earth.job.size(), 3u);
  EXPECT_TRUE(earth.IsScheduled(BetterCameraManager::kCycleCall));
  Seconds(61.0f);  // one snapshot request per cycle
  int files = 0;
  for (int slot = 0; slot < BetterCameraManager::kSnapshotSlots; ++slot)
    files += platform::DataFiles::Exists(BetterCameraManager::daName(0, slot)) ? 1 : 0;
  EXPECT_GE(files, 1);
  EXPECT_FALSE(camObj.activeSelf());
  // The option is off: a map change ends the cycle and starts none.
  earth.ChangeCity();
  EXPECT_FALSE(earth.IsScheduled(BetterCameraManager::kCycleCall));
  EXPECT_TRUE(earth.job.empty());
}

}  // namespace
}  // namespace game::testing
