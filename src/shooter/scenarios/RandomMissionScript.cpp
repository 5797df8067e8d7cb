/*
 * Turns the template's prepared points into the point list of one mission. The random shop
 * builders use the prepared points themselves, shuffled and shown; the others clone points under
 * the mission and then hide the originals with OffAll. Each builder ends in Fill, which hands the
 * list to the mission point. Car routes also pass through Chain, which links each point to the
 * next.
 */
#include "shooter/scenarios/RandomMissionScript.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

void Show(TriggerPointScript* p, bool on) {
  if (p) p->object().SetActive(on);
}

platform::Vec3 GenPoint() {
  if (auto* holder = MapDataHolder::GetInstance().get()) return holder->GetRandomGenPoint();
  platform::Log::Error("RandomMissionScript: no map data; points go to the origin");
  return {};
}

// Like GenPoint, falls back to the origin with a log line, so a builder still produces a usable
// point.
platform::Vec3 MiddlePoint() {
  if (auto* holder = MapDataHolder::GetInstance().get()) return holder->GetRandomMiddleStartPoint();
  platform::Log::Error("RandomMissionScript: no map data; the point goes to the origin");
  return {};
}

}  // namespace

void RandomMissionScript::OffAll() {
  for (auto& p : ShopPos_Walk) Show(p.get(), false);
  for (auto& p : ShopPos_Car) Show(p.get(), false);
  Show(BoxPoint_Walk.get(), false);
  Show(BoxPoint_Car.get(), false);
  Show(SecretGuy_Point.get(), false);
  for (auto& p : ResearchCar) Show(p.get(), false);
  Show(RescueGuy.get(), false);
}

bool RandomMissionScript::checkTooClose(const platform::SceneObject& object, const std::vector<platform::Vec3>& list,
                                        float dis) {
  const platform::Vec3 at = object.transform().position();
  for (const auto& p : list)
    if (platform::Vec3::Distance(at, p) < dis) return true;
  return false;
}

// Compares only with the newest entry. An empty list counts as far enough, so the first point is
// accepted as drawn.
bool RandomMissionScript::checkTooClose_Last(const platform::SceneObject& object,
                                             const std::vector<platform::Vec3>& list, float dis) {
  return !list.empty() && platform::Vec3::Distance(object.transform().position(), list.back()) < dis;
}

// Works on a copy, so the prepared set keeps its order. With 6 points and pointNum 4, drop is 2:
// two random entries go and the other four are shuffled. If pointNum is at least the size of the
// set, drop is zero or less and all points stay.
RandomMissionScript::PointList RandomMissionScript::RandomOrder(const PointList& set, int32_t pointNum) {
  PointList work = set;
  const int32_t drop = static_cast<int32_t>(work.size()) - pointNum;
  for (int32_t i = 0; i < drop; ++i)
    work.erase(work.begin() + platform::Random::IntRange(0, static_cast<int32_t>(work.size())));
  PointList result;
  for (size_t i = 0; i < work.size(); ++i) {
    if (i == 0) {
      result.push_back(work[0]);
      continue;
    }
    // The + 1 lets a point also land at the end: with two points placed, the index is 0, 1 or 2.
    const int32_t at = platform::Random::IntRange(0, static_cast<int32_t>(result.size()) + 1);
    result.insert(result.begin() + at, work[i]);
  }
  return result;
}

// For A, B, C this sets A to B and B to C, and marks C as the last. The mark is written on every
// point, false included, because prepared points can be reused from an earlier route.
void RandomMissionScript::Chain(const PointList& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto* p = list[i].get();
    if (!p) continue;
    const bool last = i + 1 == list.size();
    p->isLastPoint = last;
    if (!last) p->NextPoint = list[i + 1];
  }
}

// Replaces the mission's old list. Without arrows, ArrowTarget keeps what it held.
MissionPointScript* RandomMissionScript::Fill(const PointList& list, bool arrows) {
  auto* mp = mission.get();
  if (!mp) return nullptr;
  mp->triggerPoint = list;
  if (arrows) mp->ArrowTarget = list;
  return mp;
}

// Dereferences the mission unchecked, so callers test it first. The source must carry a
// TriggerPointScript, which its type already ensures.
TriggerPointScript& RandomMissionScript::CopyUnderMission(const TriggerPointScript& point) {
  auto& copy = platform::Clone(point.object(), &mission.get()->transform());
  return *copy.Get<TriggerPointScript>();
}

// ---- random order, used in place ---------------------------------------------------------

MissionPointScript* RandomMissionScript::MakeRandomShopWalk() {
  // With 8 shops this draws 3 to 6, so at least two stay out. The range needs five shops or more
  // to hold a value.
  return MakeRandomShopWalk(platform::Random::IntRange(3, static_cast<int32_t>(ShopPos_Walk.size()) - 1));
}

MissionPointScript* RandomMissionScript::MakeRandomShopWalk(int32_t pointNum) {
  if (!mission.get()) return nullptr;
  PointList list = RandomOrder(ShopPos_Walk, pointNum);
  // These are the originals, not copies, so OffAll must not follow here: it would hide the
  // mission's own points.
  for (auto& p : list) Show(p.get(), true);
  return Fill(list, true);
}

MissionPointScript* RandomMissionScript::MakeRandomShopCar() {
  return MakeRandomShopCar(platform::Random::IntRange(3, static_cast<int32_t>(ShopPos_Car.size()) - 1));
}

MissionPointScript* RandomMissionScript::MakeRandomShopCar(int32_t pointNum) {
  if (!mission.get()) return nullptr;
  PointList list = RandomOrder(ShopPos_Car, pointNum);
  // Chained after the shuffle, so the links follow the order of the route and not that of the
  // prepared set.
  Chain(list);
  for (auto& p : list) {
    Show(p.get(), true);
    if (auto* t = p.get()) t->RandomCarStopPoint();
  }
  return Fill(list, true);
}

// ---- spread copies -------------------------------------------------------------------------

RandomMissionScript::PointList RandomMissionScript::Spread(TriggerPointScript* point, int32_t num, Spacing spacing,
                                                           bool byCar) {
  PointList result;
  if (!point || !mission.get()) {
    platform::Log::Errorf("RandomMissionScript '{}': no {} pick-up point or mission", object().name(),
                          byCar ? "car" : "walking");
    return result;
  }
  Show(point, false);
  std::vector<platform::Vec3> taken;
  for (int32_t i = 0; i < num; ++i) {
    auto& copy = CopyUnderMission(*point);
    auto& t = copy.transform();
    t.SetPosition(GenPoint());
    auto tooClose = [&] {
      return spacing == Spacing::LastOnly ? checkTooClose_Last(copy.object(), taken, kMinPointDistance)
                                          : checkTooClose(copy.object(), taken, kMinPointDistance);
    };
    // The redraws are bounded because a small map may have no free place left. After 100 tries the
    // last draw is used even if it is too close, so the distance is a goal and not a guarantee.
    for (int32_t redraw = 0; redraw < kMaxRedraws && tooClose(); ++redraw) t.SetPosition(GenPoint());
    platform::Vec3 at = t.position();
    // Stored before the height is set to 0, so later distances compare points as the map data gave
    // them.
    taken.push_back(at);
    at.y = 0;
    t.SetPosition(at);
    t.SetLocalEulerAngles({0, static_cast<float>(platform::Random::IntRange(0, 360)), 0});
    copy.object().SetActive(true);
    if (byCar)
      copy.RandomCarStopPoint();
    else
      copy.PickOneBox();
    result.emplace_back(copy);
  }
  // Linked once all copies exist, since each point needs a reference to its successor.
  if (byCar) Chain(result);
  return result;
}

MissionPointScript* RandomMissionScript::MakeRandomPickUpWalk() {
  // Draws 3, 4 or 5 points.
  return MakeRandomPickUpWalk(platform::Random::IntRange(3, 6));
}

MissionPointScript* RandomMissionScript::MakeRandomPickUpWalk(int32_t num) {
  PointList list = Spread(BoxPoint_Walk.get(), num, Spacing::AllTaken, false);
  auto* mp = Fill(list, true);
  // Hides the prepared originals only; the copies just given to the mission are not in the
  // template's lists and stay visible.
  OffAll();
  return mp;
}

MissionPointScript* RandomMissionScript::MakeRandomPickUpCar() {
  return MakeRandomPickUpCar(platform::Random::IntRange(3, 6));
}

MissionPointScript* RandomMissionScript::MakeRandomPickUpCar(int32_t num) {
  PointList list = Spread(BoxPoint_Car.get(), num, Spacing::AllTaken, true);
  auto* mp = Fill(list, true);
  OffAll();
  return mp;
}

MissionPointScript* RandomMissionScript::MakeUnlimitedCar() {
  // Checks only the distance to the previous point: 100 points that all keep 20 apart may not fit
  // on a map, while a long route may come back to an earlier area.
  PointList list = Spread(BoxPoint_Car.get(), kUnlimitedPoints, Spacing::LastOnly, true);
  auto* mp = Fill(list, true);
  OffAll();
  return mp;
}

// ---- single and full copies ------------------------------------------------------------------

MissionPointScript* RandomMissionScript::MakeRandomSercetGuy() {
  auto* src = SecretGuy_Point.get();
  if (!src || !mission.get()) {
    platform::Log::Errorf("RandomMissionScript '{}': no secret-guy point or mission", object().name());
    return mission.get();
  }
  auto& copy = CopyUnderMission(*src);
  platform::Vec3 at = MiddlePoint();
  at.y = 0;
  copy.transform().SetPosition(at);
  copy.object().SetActive(true);
  // No arrow targets are set for this point, unlike in the other builders.
  auto* mp = Fill({platform::Ref<TriggerPointScript>(copy)}, false);
  OffAll();
  return mp;
}

namespace {

// A copy keeps the place its original had in the template.
void CopyInPlace(TriggerPointScript& copy, const TriggerPointScript& original) {
  copy.transform().SetLocalPosition(original.transform().localPosition());
  copy.object().SetActive(true);
}

}  // namespace

MissionPointScript* RandomMissionScript::CopyAllInPlace(const PointList& set) {
  if (!mission.get()) return nullptr;
  PointList list;
  for (auto& p : set) {
    auto* src = p.get();
    // Empty entries are skipped, so the mission can get fewer points than the set has entries.
    if (!src) continue;
    auto& copy = CopyUnderMission(*src);
    CopyInPlace(copy, *src);
    list.emplace_back(copy);
  }
  auto* mp = Fill(list, true);
  OffAll();
  return mp;
}

MissionPointScript* RandomMissionScript::MakeResearchShop() { return CopyAllInPlace(ShopPos_Walk); }

MissionPointScript* RandomMissionScript::MakeResearchCar() { return CopyAllInPlace(ResearchCar); }

MissionPointScript* RandomMissionScript::MakeRescueMan() {
  auto* src = RescueGuy.get();
  if (!src || !mission.get()) {
    platform::Log::Errorf("RandomMissionScript '{}': no rescue point or mission", object().name());
    return mission.get();
  }
  auto& copy = CopyUnderMission(*src);
  CopyInPlace(copy, *src);
  auto* mp = Fill({platform::Ref<TriggerPointScript>(copy)}, true);
  OffAll();
  return mp;
}

}  // namespace game
