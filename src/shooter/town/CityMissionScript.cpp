/*
 * Issues town missions as bare ids and keeps them in the profile's town records. A new id gets its
 * town from a repeatable draw, then a random free slot there or, failing that, a place in that
 * town's queue; each issue also checks whether boss missions are due. Clearing the played mission
 * empties its slot and moves the head of the queue in. The type is worked out from the id on each
 * lookup, so changing a pool or its order changes missions already issued.
 */
#include "shooter/town/CityMissionScript.h"

#include <charconv>
#include <string>
#include <vector>

#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"

namespace game {
namespace {

UserCity& City(int32_t id) { return *At(*StaticHelper::GetUserProfile()->getUserCityMap(), id, "userCityMap"); }

// The index is the id plus its fixed draw, modulo the pool size: id 7 with a draw of 4 and six
// entries gives 11 % 6 = 5, the last entry. The sum must not be negative, or the cast makes a huge
// index.
int32_t Pick(const std::vector<int32_t>& pool, int32_t id) {
  const int32_t r = VelkUtils::GetFixRandomInt(id);
  // Later draws must not repeat.
  VelkUtils::ResetRandom();
  return pool[static_cast<size_t>((id + r) % static_cast<int32_t>(pool.size()))];
}

void RaiseNextId() {
  auto& row = *StaticHelper::GetUserSetting(UserKey::LastMissionAddId);
  row.setIntValue(row.getIntValue() + 1);
}

// The whole text must be a number that fits: an empty piece, "2x" and an overflow are refused.
bool ParseInt(std::string_view text, int32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void CityMissionScript::OnCreate() {
  instance = *this;
  if (auto* stand = EnemyChar_NPC_Stand.get()) stand->SetActive(false);
}

int32_t CityMissionScript::GetMissionTypeById(int32_t id) {
  if (id > 9999) return id;
  struct Step {
    int32_t from;
    std::vector<int32_t> add;
  };
  static const Step steps[] = {{6, {1, 3}}, {14, {4, 5}}, {26, {5}}, {71, {7}}, {77, {12}},
                               {92, {7}},   {98, {6}},    {107, {8}}, {108, {11}}};
  // The pool only grows, and a repeated entry weighs more: id 26 has 0, 2, 1, 3, 4, 5, 5, so type
  // 5 fills two of seven places. The steps must ascend, since the first one above the id ends the
  // loop.
  std::vector<int32_t> pool{0, 2};
  for (const auto& step : steps) {
    if (id < step.from) break;
    pool.insert(pool.end(), step.add.begin(), step.add.end());
  }
  return Pick(pool, id);
}

int32_t CityMissionScript::GetMissionCityPosById(int32_t id) {
  static const int32_t from[] = {9, 19, 44, 61, 91, 121, 151, 181, 211};
  std::vector<int32_t> pool{1};
  // Each threshold reached opens one more town: id 44 passes 9, 19 and 44 and draws from towns 1
  // to 4.
  for (size_t i = 0; i < std::size(from) && id >= from[i]; ++i) pool.push_back(static_cast<int32_t>(i) + 2);
  return Pick(pool, id);
}

std::array<int32_t, 2> CityMissionScript::getMinMaxByStage(int32_t type, int32_t floor) {
  // Limits are exclusive and the first one above the floor wins, so they must ascend. Type 0 on
  // floor 20 picks 2 and 3, returned as {2, 4}.
  auto pick = [floor](std::initializer_list<std::pair<int32_t, int32_t>> below, int32_t otherwise) {
    for (auto [limit, v] : below)
      if (floor < limit) return v;
    return otherwise;
  };
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 8: case 10: case 11: case 13:
      return {pick({{20, 1}, {45, 2}}, 3), pick({{10, 2}, {30, 3}, {60, 4}}, 5) + 1};
    case 5:
    case 7:
      return {pick({{10, 10}, {20, 12}, {40, 15}, {70, 18}, {100, 20}, {150, 25}}, 30),
              pick({{10, 15}, {20, 18}, {40, 20}, {70, 25}, {100, 30}, {150, 32}}, 40) + 1};
    case 6:
    case 12:
      return {1, 2};
    case 9:
      return {50, 51};
    default:
      return {0, 1};
  }
}

int32_t CityMissionScript::getMissionAddAmount(int32_t floor) {
  if (floor < 11) return 1;
  const int32_t total = StaticHelper::GetTotalMissionAmount();
  int32_t b = 0, c = 4;
  if (total < 5)
    b = 2;
  else if (total > 20)
    c = 3;
  const int32_t r = platform::Random::IntRange(b, c);
  // The amount runs in a cycle of four floors: 12 takes the random r, 13 gives 2, 14 gives 1 and
  // 15 none.
  const int32_t table[] = {r, 2, 1, 0};
  return table[floor % 4];
}

void CityMissionScript::CheckZeroMission() {
  if (StaticHelper::GetTotalMissionAmount() > 0) return;
  for (int i = 0; i < 2; ++i) {
    GenNextMission(StaticHelper::GetAddMissionId());
    RaiseNextId();
  }
}

bool CityMissionScript::PlaceMission(int32_t cityId, int32_t missionId) {
  UserCity& city = City(cityId);
  std::vector<int32_t> free;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    // A slot is free when its row exists and holds a negative value; a slot without a row is not
    // offered.
    auto it = city.getMissionMap()->find(slot);
    if (it != city.getMissionMap()->end() && it->second && it->second->getIntValue() < 0) free.push_back(slot);
  }
  if (free.empty()) {
    auto& queue = *city.getWaitMissionMap();
    for (int32_t key = 0; key < kQueueKeys; ++key) {
      if (queue.find(key) != queue.end()) continue;
      auto row = std::make_shared<UserSetting>();
      row->setId(key);
      row->setIntValue(missionId);
      // 999 lies outside the slot range, so ClearLastMission would not accept this text as a real
      // place.
      row->setStringValue(std::to_string(cityId) + "_999");
      queue.emplace(key, std::move(row));
      return true;
    }
    platform::Log::Warningf("CityMissionScript: city {} is full; mission {} is dropped", cityId, missionId);
    return false;
  }
  const int32_t slot = free[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(free.size())))];
  At(*city.getMissionMap(), slot, "MissionMap")->setIntValue(missionId);
  return true;
}

void CityMissionScript::GenNextMission(int32_t nextId) {
  PlaceMission(GetMissionCityPosById(nextId), nextId);
  CheckBossMission();
}

void CityMissionScript::IssueAfterClear() {
  // The floor goes up first because the amount depends on the new floor: rising from 12 to 13
  // issues two.
  StaticHelper::AddFloor(1);
  for (int32_t n = 0; n < getMissionAddAmount(StaticHelper::GetFloor()); ++n) {
    GenNextMission(StaticHelper::GetAddMissionId());
    RaiseNextId();
  }
}

void CityMissionScript::ClearLastMission() {
  if (!playingMission) {
    platform::Log::Error("CityMissionScript: no played mission to clear");
    return;
  }
  const std::string& where = playingMission->getStringValue();
  const size_t cut = where.find('_');
  int32_t cityId = 0, slot = 0;
  if (cut == std::string::npos || !ParseInt(std::string_view(where).substr(0, cut), cityId) ||
      !ParseInt(std::string_view(where).substr(cut + 1), slot) || cityId < 1 || cityId > kCities || slot < 0 ||
      slot >= kSlots) {
    // A row the profile did not make: leave every slot as it is.
    platform::Log::Errorf("CityMissionScript: the played mission's place '{}' is not a city and a slot", where);
    return;
  }
  UserCity& city = City(cityId);
  At(*city.getMissionMap(), slot, "MissionMap")->setIntValue(-1);
  auto& queue = *city.getWaitMissionMap();
  auto head = queue.find(0);
  if (head == queue.end()) return;
  At(*city.getMissionMap(), slot, "MissionMap")->setIntValue(head->second->getIntValue());
  queue.erase(0);
  // The remaining rows move down one key so that the next mission in line is at 0 again, and each
  // row's id is kept equal to its key.
  for (int32_t k = 1; k < kQueueKeys; ++k) {
    auto it = queue.find(k);
    if (it == queue.end()) continue;
    auto row = it->second;
    queue.erase(k);
    row->setId(k - 1);
    queue.insert_or_assign(k - 1, std::move(row));
  }
}

void CityMissionScript::CheckBossMission() {
  if (StaticHelper::GetUserProfile()->getUserLevel() < 1) return;
  for (int32_t i = 1; i <= kCities; ++i)
    for (int32_t j = 0; j < 3; ++j) {
      // Town 2, building 1 gives 10011 + 10 + 1 = 10022. These ids all lie above 9999, so
      // GetMissionTypeById returns them unchanged.
      const int32_t bossId = 10011 + 10 * (i - 1) + j;
      UserShop& owned = *StaticHelper::GetCityBuilding(i, j);
      UserShop& next = *StaticHelper::GetCityBuilding(i, j + 1);
      if (owned.getLevel() >= 1 && next.getLevel() <= -2) {
        makeBossMission(i, bossId);
        // At -1 the building no longer meets the test above, so the next check does not issue the
        // same boss again.
        next.setLevel(-1);
      }
    }
}

// Placed directly, because GenNextMission would run CheckBossMission again before the building is
// set to -1.
void CityMissionScript::makeBossMission(int32_t cityId, int32_t missionId) { PlaceMission(cityId, missionId); }

}  // namespace game
