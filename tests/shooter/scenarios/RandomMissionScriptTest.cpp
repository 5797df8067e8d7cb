// The random-mission point builder: which points a mission gets, in what
// order, how copies are spread, chained and placed.
#include "shooter/scenarios/RandomMissionScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "shooter/town/MapDataHolder.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Gives the builder a map to draw positions from and freshly made templates to pick points from. A
// test calls one Make method and then inspects the mission's triggerPoint and ArrowTarget lists,
// which hold the result.
class RandomMissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    // A fixed seed makes the drawn points and counts repeat between executions.
    platform::Random::Seed(3);
    platform::Log::Clear();
    auto& holderObj = SceneObject::Create("MapDataHolder");
    holder = &holderObj.Add<MapDataHolder>();
    // A wide square of ground points and four middle points.
    for (int x = -100; x <= 100; x += 5)
      for (int z = -100; z <= 100; z += 5) holder->genPoints.push_back({float(x), 0, float(z)});
    holder->edgeStartPoints = {{0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      auto& m = SceneObject::Create("Middle", &holderObj);
      // The height of 5 is there to be dropped: a point placed from one of these must end at
      // height 0, and z is 1 whichever of the four is drawn.
      m.transform().SetPosition({float(i) * 3, 5, 1});
      holder->RandomStartPoint_Middle.emplace_back(m);
    }
  }

  // A template with `walk` walk shops, `car` car shops and `parked` parked cars.
  RandomMissionScript& Template(int walk, int car, int parked = 3) {
    // Each group of points has its own z (walk shops 1, car shops 2, boxes and the secret point 3,
    // parked cars 4, rescue 8), so a copy's local position tells which group it came from.
    auto& root = SceneObject::Create("MissionPoint_R1");
    auto& mp = root.Add<MissionPointScript>();
    // Makes one wired trigger point under the template root. It gets three boxes, so a test can
    // tell whether exactly one of them is left showing.
    auto point = [&](const std::string& name, Vec3 at) -> TriggerPointScript& {
      auto& o = SceneObject::Create(name, &root);
      o.transform().SetLocalPosition(at);
      auto& tp = o.Add<TriggerPointScript>();
      auto& stop = SceneObject::Create("CarStopPoint", &o);
      tp.CarStopPoint = stop;
      for (int i = 0; i < 3; ++i) tp.TheBox.emplace_back(SceneObject::Create("Box", &o));
      return tp;
    };
    auto& r = root.Add<RandomMissionScript>();
    r.mission = mp;
    for (int i = 0; i < walk; ++i) r.ShopPos_Walk.emplace_back(point("Walk" + std::to_string(i), {float(i), 0, 1}));
    for (int i = 0; i < car; ++i) r.ShopPos_Car.emplace_back(point("Car" + std::to_string(i), {float(i), 0, 2}));
    r.BoxPoint_Walk = point("BoxWalk", {1, 0, 3});
    r.BoxPoint_Car = point("BoxCar", {2, 0, 3});
    r.SecretGuy_Point = point("Secret", {3, 0, 3});
    for (int i = 0; i < parked; ++i) r.ResearchCar.emplace_back(point("Parked" + std::to_string(i), {float(i), 0, 4}));
    r.RescueGuy = point("Rescue", {7, 0, 8});
    // Runs after every point is wired, because it can only hide the points the script already
    // refers to.
    r.OffAll();
    return r;
  }

  // Counts points by their own active flag and reads through each reference, so the set must not
  // hold an empty one.
  static int Shown(const std::vector<platform::Ref<TriggerPointScript>>& set) {
    return static_cast<int>(std::count_if(set.begin(), set.end(), [](auto& p) { return p.get()->object().activeSelf(); }));
  }

  // Checks that each point leads to the next in list order and that only the final one is marked
  // last. For four points, 0 to 2 must link onwards and 3 carries the mark; where the last one's
  // NextPoint leads is not checked.
  static void ExpectChain(const MissionPointScript& mp) {
    const auto& list = mp.triggerPoint;
    // A failure here leaves only this helper, not the calling test, but it does so before the list
    // is read.
    ASSERT_FALSE(list.empty());
    for (size_t i = 0; i < list.size(); ++i) {
      auto* p = list[i].get();
      EXPECT_EQ(p->isLastPoint, i + 1 == list.size()) << i;
      if (i + 1 < list.size()) {
        EXPECT_EQ(p->NextPoint.get(), list[i + 1].get()) << i;
      }
    }
  }

  MapDataHolder* holder = nullptr;
};

TEST_F(RandomMissionTest, ATemplateStartsWithEveryPointHidden) {
  auto& r = Template(6, 5);
  EXPECT_EQ(Shown(r.ShopPos_Walk) + Shown(r.ShopPos_Car) + Shown(r.ResearchCar), 0);
  EXPECT_FALSE(r.BoxPoint_Walk.get()->object().activeSelf());
  EXPECT_FALSE(r.RescueGuy.get()->object().activeSelf());
}

TEST_F(RandomMissionTest, ShopWalkKeepsTheAskedCountInPlace) {
  // The asked count is capped by the number of shops: 3 of 6 keeps 3, while 8 of 6 keeps 6.
  struct Case {
    int shops, asked, kept;
  } cases[] = {{6, 3, 3}, {6, 8, 6}, {6, 6, 6}};
  for (const auto& c : cases) {
    auto& r = Template(c.shops, 5);
    auto* mp = r.MakeRandomShopWalk(c.asked);
    // The builder fills and returns the template's own mission component instead of making a new
    // one.
    ASSERT_EQ(mp, r.mission.get());
    ASSERT_EQ(mp->GetPointLength(), c.kept) << c.asked;
    EXPECT_EQ(Shown(r.ShopPos_Walk), c.kept);
    EXPECT_EQ(mp->ArrowTarget.size(), mp->triggerPoint.size());
    // A shop picked twice would be stored once, so the set's size shows that the picks are
    // distinct.
    std::set<TriggerPointScript*> used;
    for (size_t i = 0; i < mp->triggerPoint.size(); ++i) {
      auto* p = mp->triggerPoint[i].get();
      EXPECT_EQ(mp->ArrowTarget[i].get(), p);
      EXPECT_TRUE(p->object().activeSelf());
      // Used in place: one of the template's own shops, not a copy.
      EXPECT_TRUE(std::any_of(r.ShopPos_Walk.begin(), r.ShopPos_Walk.end(), [p](auto& s) { return s.get() == p; }));
      used.insert(p);
    }
    EXPECT_EQ(used.size(), static_cast<size_t>(c.kept));
  }
}

TEST_F(RandomMissionTest, TheRandomOrderReachesEveryPermutation) {
  auto& r = Template(3, 5);
  std::set<std::vector<TriggerPointScript*>> orders;
  // Three shops have 3 x 2 x 1 = 6 orders, and with 200 fair draws missing one is practically
  // impossible. Reusing one template also shows that each call starts the list afresh, as
  // leftovers would create longer sequences and push the count above 6.
  for (int round = 0; round < 200; ++round) {
    auto* mp = r.MakeRandomShopWalk(3);
    std::vector<TriggerPointScript*> order;
    for (auto& p : mp->triggerPoint) order.push_back(p.get());
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(RandomMissionTest, DrawnCountsFollowTheSetSizes) {
  for (int round = 0; round < 30; ++round) {
    auto& five = Template(5, 5);
    EXPECT_EQ(five.MakeRandomShopCar()->GetPointLength(), 3);  // 3 to 5 - 2
    // Seven shops give an upper limit of 7 - 2 = 5, so the draw lies between 3 and 5. With five
    // shops both limits meet at 3, which is why the check above is exact.
    auto& seven = Template(7, 5);
    int n = seven.MakeRandomShopWalk()->GetPointLength();
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 5);
    // Pick-up points are copies of a single box point, so five shops do not narrow their range to
    // 3 as they do for the shop missions.
    auto& pick = Template(5, 5);
    int m = pick.MakeRandomPickUpWalk()->GetPointLength();
    EXPECT_GE(m, 3);
    EXPECT_LE(m, 5);
  }
}

TEST_F(RandomMissionTest, CarShopsAreChainedWithOneLastPoint) {
  auto& r = Template(6, 5);
  auto* mp = r.MakeRandomShopCar(4);
  ASSERT_EQ(mp->GetPointLength(), 4);
  ExpectChain(*mp);
  for (auto& p : mp->triggerPoint) EXPECT_TRUE(p.get()->object().activeSelf());
}

TEST_F(RandomMissionTest, PickUpCopiesAreSpreadPlacedAndShowOneBox) {
  auto& r = Template(6, 5);
  auto* mp = r.MakeRandomPickUpWalk(5);
  ASSERT_EQ(mp->GetPointLength(), 5);
  // The box point serves only as the source of the copies and stays hidden itself.
  EXPECT_FALSE(r.BoxPoint_Walk.get()->object().activeSelf());
  for (size_t i = 0; i < 5; ++i) {
    auto* p = mp->triggerPoint[i].get();
    EXPECT_NE(p, r.BoxPoint_Walk.get());
    EXPECT_EQ(p->transform().parent(), &mp->transform());
    EXPECT_TRUE(p->object().activeSelf());
    // The copies stand on ground points, all of which have height 0 in this map.
    EXPECT_EQ(p->transform().position().y, 0.0f);
    int boxes = static_cast<int>(std::count_if(p->TheBox.begin(), p->TheBox.end(),
                                               [](auto& b) { return b.get()->activeSelf(); }));
    EXPECT_EQ(boxes, 1);
    // Compares each point with all earlier ones, so every pair is covered once: five points make
    // ten pairs.
    for (size_t j = 0; j < i; ++j)
      EXPECT_GE(Vec3::Distance(p->transform().position(), mp->triggerPoint[j].get()->transform().position()),
                RandomMissionScript::kMinPointDistance);
  }
  // The car variant is built from a fresh template and must also link its copies into a chain.
  auto& car = Template(6, 5);
  auto* chain = car.MakeRandomPickUpCar(4);
  ASSERT_EQ(chain->GetPointLength(), 4);
  ExpectChain(*chain);
}

TEST_F(RandomMissionTest, AFullAreaKeepsThePositionOfTheLastRedraw) {
  // Every ground point is the same place: no spacing can be met, yet the
  // builder stops after its redraws.
  holder->genPoints = {{5, 0, 5}};
  auto& r = Template(6, 5);
  // The second and third copies can only land on the first one, at distance 0, so every redraw
  // fails. The mission still gets its three points, all at x 5, rather than looping on or coming
  // back short.
  auto* mp = r.MakeRandomPickUpWalk(3);
  ASSERT_EQ(mp->GetPointLength(), 3);
  for (auto& p : mp->triggerPoint) EXPECT_EQ(p.get()->transform().position().x, 5.0f);
}

// Neighbours must be at least 20 apart, while points further along the chain may come close to
// earlier ones. The test needs both halves: without the second, a builder that spaced all points
// would pass too.
TEST_F(RandomMissionTest, TheEndlessChainSpacesOnlyConsecutivePoints) {
  auto& r = Template(6, 5);
  auto* mp = r.MakeUnlimitedCar();
  ASSERT_EQ(mp->GetPointLength(), RandomMissionScript::kUnlimitedPoints);
  ExpectChain(*mp);
  bool nearNonNeighbour = false;
  for (int i = 1; i < mp->GetPointLength(); ++i) {
    Vec3 a = mp->triggerPoint[i].get()->transform().position();
    EXPECT_GE(Vec3::Distance(a, mp->triggerPoint[i - 1].get()->transform().position()), 20.0f) << i;
    // Stops two places before i, so the direct neighbour is left out: for i = 4 it looks at points
    // 0, 1 and 2. Once a close pair is found, later searches are skipped.
    for (int j = 0; j + 1 < i && !nearNonNeighbour; ++j)
      nearNonNeighbour = Vec3::Distance(a, mp->triggerPoint[j].get()->transform().position()) < 20.0f;
  }
  EXPECT_TRUE(nearNonNeighbour);
}

TEST_F(RandomMissionTest, SingleAndFullCopies) {
  auto& r = Template(4, 5, 3);
  auto* mp = r.MakeResearchShop();
  ASSERT_EQ(mp->GetPointLength(), 4);
  for (size_t i = 0; i < 4; ++i) {
    auto* p = mp->triggerPoint[i].get();
    // Unlike the shop walk, this mission uses copies: a different object at the same local x, with
    // the original left hidden.
    EXPECT_NE(p, r.ShopPos_Walk[i].get());
    EXPECT_EQ(p->transform().localPosition().x, r.ShopPos_Walk[i].get()->transform().localPosition().x);
    EXPECT_TRUE(p->object().activeSelf());
    EXPECT_EQ(mp->ArrowTarget[i].get(), p);
  }
  EXPECT_EQ(Shown(r.ShopPos_Walk), 0);

  auto& cars = Template(4, 5, 3);
  EXPECT_EQ(cars.MakeResearchCar()->GetPointLength(), 3);

  auto& rescue = Template(4, 5);
  auto* man = rescue.MakeRescueMan();
  ASSERT_EQ(man->GetPointLength(), 1);
  // Only the rescue point has z 8, so this shows that the right point was copied and kept its
  // place.
  EXPECT_EQ(man->triggerPoint[0].get()->transform().localPosition().z, 8.0f);
  EXPECT_EQ(man->ArrowTarget.size(), 1u);

  auto& secret = Template(4, 5);
  auto* keep = SceneObject::Create("OldArrow").Add<TriggerPointScript>().object().Get<TriggerPointScript>();
  // An arrow is put in beforehand because the secret mission does not write this list, whereas the
  // rescue mission above fills it with one entry.
  secret.mission.get()->ArrowTarget = {platform::Ref<TriggerPointScript>(*keep)};
  auto* guy = secret.MakeRandomSercetGuy();
  ASSERT_EQ(guy->GetPointLength(), 1);
  Vec3 at = guy->triggerPoint[0].get()->transform().position();
  EXPECT_EQ(at.y, 0.0f);  // a middle start point with its height dropped
  EXPECT_EQ(at.z, 1.0f);
  ASSERT_EQ(guy->ArrowTarget.size(), 1u);
  EXPECT_EQ(guy->ArrowTarget[0].get(), keep);  // left as the template had it
}

// One check looks at every taken position, the other at the last only. With 5 and then 30 taken,
// the first reports true because of the 5 and the second false; in the reverse order both report
// true. An empty list is never too close.
TEST_F(RandomMissionTest, TooCloseChecks) {
  auto& o = SceneObject::Create("P");
  o.transform().SetPosition({0, 0, 0});
  struct Case {
    std::vector<Vec3> taken;
    bool any, last;
  } cases[] = {
      {{}, false, false},
      {{{19.9f, 0, 0}}, true, true},
      {{{20, 0, 0}}, false, false},  // exactly 20 is far enough
      {{{5, 0, 0}, {30, 0, 0}}, true, false},
      {{{30, 0, 0}, {5, 0, 0}}, true, true},
  };
  for (const auto& c : cases) {
    // The object stands at the origin, so each taken x is also its distance, compared with a limit
    // of 20.
    EXPECT_EQ(RandomMissionScript::checkTooClose(o, c.taken, 20), c.any);
    EXPECT_EQ(RandomMissionScript::checkTooClose_Last(o, c.taken, 20), c.last);
  }
}

TEST_F(RandomMissionTest, AMissingPointLogsAndBuildsNothing) {
  auto& r = Template(4, 5);
  // Cleared after the template was built, so only the Make call meets the empty reference.
  r.BoxPoint_Car = nullptr;
  auto* mp = r.MakeRandomPickUpCar(3);
  ASSERT_NE(mp, nullptr);
  // The caller still gets the mission component, so it has to check the length and not the pointer
  // to notice that nothing was built.
  EXPECT_EQ(mp->GetPointLength(), 0);
  // The log was cleared in SetUp, so any error counted here was logged during this test.
  EXPECT_GT(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::testing
