#include "shooter/town/TownStartContent.h"

#include <charconv>
#include <string>

#include "UiBuild.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/PostEffects.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "tables/shooter/VelkDatabase.h"
#include "shooter/base/NewShopScript.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/TownTutorContent.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace content {
namespace {

using platform::SceneObject;

// Canvases by what must lie on top: the HUD (0), the shop pages, the
// tutorial overlay, the chooser.
constexpr int32_t kHubOrder = 10, kTutorOrder = 20, kChooserOrder = 30;

SceneObject& Canvas(const char* name, int32_t order) {
  auto& c = SceneObject::Create(name);
  c.Add<platform::UiRect>().SetSize({1334, 750});
  c.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  c.Add<platform::UiCanvas>().SetSortOrder(order);
  return c;
}

platform::Ref<platform::PostEffects> Effects(SceneObject* camera) {
  if (!camera) return {};
  auto* fx = camera->Get<platform::PostEffects>();
  return fx ? *fx : camera->Add<platform::PostEffects>();
}

game::CameraPPBDetector& PlaceChooser(game::NewTutorScript& tutor) {
  auto& canvas = Canvas(kChooserCanvas, kChooserOrder);
  // The fields are set before it is created, as the scene has them.
  canvas.SetActive(false);
  auto& chooser = canvas.Add<game::CameraPPBDetector>();
  auto& panel = UiObject("SSAOsetter", canvas, {0, 0}, {700, 360});
  panel.Add<platform::Image>().SetColor({0, 0, 0, 0.8f});
  UiLabel("Title", panel, {0, 110}, {640, 60}, "Better view?");
  TappableButton("Use", panel, chooser, [](game::CameraPPBDetector& c) { c.PressUse_tutor(); }, {-150, -80});
  TappableButton("NotUse", panel, chooser, [](game::CameraPPBDetector& c) { c.PressNotUse_tutor(); }, {150, -80});
  chooser.SSAOsetter_rect = panel.Get<platform::UiRect>();
  // The player's camera and the tutorial camera follow the choice.
  if (auto* player = game::PlayerController::GetInstance().get()) chooser.CamList.push_back(Effects(player->TheCam.get()));
  if (auto* cam = tutor.TutorCam.get()) chooser.CamList.push_back(Effects(&cam->object()));
  canvas.SetActive(true);
  return chooser;
}

// The shop interiors of the 3D town: the weapon shop (0) and the garage (1),
// each with the spot the shop camera takes inside. All start switched off.
void PlaceShopInteriors() {
  auto& root = SceneObject::Create("NewShop");
  root.SetActive(false);
  auto& shops = root.Add<game::NewShopScript>();
  auto& group = SceneObject::Create("TheShopGroup", &root);
  shops.TheShopGroup = group;
  const char* names[] = {"WeaponShopInside", "GarageInside"};
  for (int i = 0; i < 2; ++i) {
    auto& inside = SceneObject::Create(names[i], &group);
    inside.transform().SetLocalPosition({0, -200.0f - 40.0f * static_cast<float>(i), 0});
    auto& spot = SceneObject::Create("CamPos", &inside);
    spot.transform().SetLocalPosition({0, 2, -6});
    shops.TheShop.emplace_back(inside);
    shops.TheCamPos.emplace_back(spot);
  }
  auto& cam = SceneObject::Create("ShopCam", &group);
  cam.Add<platform::Camera>();
  shops.TheCam = cam;
  root.SetActive(true);
}

// ---- the developers' start at a later mission -----------------------------------------------

// The grid position that shows a town's record; 1 when none does.
int32_t PositionOf(int32_t town) {
  for (int32_t pos = 1; pos <= game::BigMapCenter::kMaps; ++pos)
    if (game::BigMapCenter::PosToMapId(pos) == town) return pos;
  return 1;
}

// The player's level at least what the town's gate asks; a level reached
// this way starts with no experience, as a level-up does.
void OpenTown(game::UserProfile& up, int32_t town) {
  const int32_t need = game::BigMapCenter::getMapUnlockLvByMapPos(PositionOf(town));
  if (up.getUserLevel() >= need) return;
  up.setUserLevel(need);
  up.setUserExp(0);
  const auto maxFuel = static_cast<int32_t>(game::VelkDatabase::GetPlayerInfo(need)->getBaseAtk());
  if (game::StaticHelper::GetPlayerFuel() < maxFuel) game::StaticHelper::SetPlayerFuel(maxFuel);
}

// Drops the missions `dropped` names from every town's slots and queues,
// the queues kept in order from key 0 on; how many it dropped.
template <typename Dropped>
int32_t DropMissions(game::UserProfile& up, Dropped dropped) {
  int32_t count = 0;
  for (auto it = up.getUserCityMap()->begin(); it != up.getUserCityMap()->end(); ++it) {
    game::UserCity* city = it.value().get();
    if (!city) continue;
    for (auto slot = city->getMissionMap()->begin(); slot != city->getMissionMap()->end(); ++slot)
      if (auto& row = slot.value(); row && row->getIntValue() >= 0 && dropped(it.key(), row->getIntValue())) {
        row->setIntValue(-1);
        ++count;
      }
    auto& queue = *city->getWaitMissionMap();
    std::vector<std::shared_ptr<game::UserSetting>> kept;
    for (int32_t key = 0; key < game::CityMissionScript::kQueueKeys; ++key) {
      auto row = queue.find(key);
      if (row == queue.end() || !row->second) continue;
      if (dropped(it.key(), row->second->getIntValue()))
        ++count;
      else
        kept.push_back(row->second);
    }
    queue.clear();
    for (size_t k = 0; k < kept.size(); ++k) {
      kept[k]->setId(static_cast<int32_t>(k));
      queue.emplace(static_cast<int32_t>(k), kept[k]);
    }
  }
  return count;
}

bool HoldsMission(const game::UserCity& city, int32_t id) {
  for (const auto& [key, row] : *city.getMissionMap())
    if (row && row->getIntValue() == id) return true;
  for (const auto& [key, row] : *city.getWaitMissionMap())
    if (row && row->getIntValue() == id) return true;
  return false;
}

// A normal id: the missions before it count as played, those waiting and
// those not dealt yet (each clear raises the floor by one), and the first
// issue deals it and the next one.
void StartAtNormal(game::UserProfile& up, int32_t id) {
  auto& next = *game::StaticHelper::GetUserSetting(game::UserKey::LastMissionAddId);
  if (next.getIntValue() > id) {
    platform::Log::Infof("town: mission {} was dealt before (next id {}); the missions stay as they are", id,
                         next.getIntValue());
    return;
  }
  const int32_t waiting = DropMissions(up, [](int32_t, int32_t m) { return m <= 9999; });
  const int32_t played = waiting + (id - next.getIntValue());
  up.setUserCurrentFloor(up.getUserCurrentFloor() + played);
  next.setIntValue(id);
  const int32_t town = game::CityMissionScript::GetMissionCityPosById(id);
  OpenTown(up, town);
  game::StaticHelper::GetUserSetting(game::UserKey::LastStayCity)->setIntValue(PositionOf(town));
  platform::Log::Infof("town: the run starts at mission {} (kind {}) in town {}", id,
                       game::CityMissionScript::GetMissionTypeById(id), town);
  // A map boss left in a slot would keep the director's first issue away.
  for (int i = 0; i < 2; ++i) {
    game::CityMissionScript::GenNextMission(next.getIntValue());
    next.setIntValue(next.getIntValue() + 1);
  }
}

// A map boss's id: the buildings before the one it guards are owned, and
// the boss mission waits in its town.
void StartAtBoss(game::UserProfile& up, int32_t id) {
  const int32_t town = (id - 10000) / 10, guarded = (id - 10000) % 10;
  OpenTown(up, town);
  game::StaticHelper::GetUserSetting(game::UserKey::LastStayCity)->setIntValue(PositionOf(town));
  for (int32_t k = 0; k < guarded; ++k)
    if (auto& b = game::StaticHelper::GetCityBuilding(town, k); b->getLevel() < 1) b->setLevel(1);
  // The bosses of the buildings now owned count as beaten: a win over one
  // left waiting would set its building back to buyable.
  DropMissions(up, [town, id](int32_t at, int32_t m) { return at == town && m > 10000 + 10 * town && m < id; });
  auto& building = game::StaticHelper::GetCityBuilding(town, guarded);
  if (building->getLevel() >= 0) {
    // Its win would set an owned building back to buyable.
    platform::Log::Infof("town: the building boss {} guards is open already; no boss mission is made", id);
    return;
  }
  building->setLevel(-1);
  auto it = up.getUserCityMap()->find(town);
  if (it != up.getUserCityMap()->end() && it->second && !HoldsMission(*it->second, id))
    game::CityMissionScript::makeBossMission(town, id);
}

bool ValidMission(int32_t id) {
  if (id >= 1 && id <= 9999) return true;
  const int32_t town = (id - 10000) / 10, guarded = (id - 10000) % 10;
  return id > 10000 && town >= 1 && town <= game::CityMissionScript::kCities && guarded >= 1 && guarded <= 3;
}

// The mission setting, read once when the town is placed: the profile is
// set up before the mission director's first issue and the town start.
void StartAtMission(game::KavoCenter& start) {
  const std::string text = platform::Settings::Get(kMissionSetting);
  if (text.empty()) return;
  int32_t id = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (ec != std::errc() || end != text.data() + text.size() || !ValidMission(id)) {
    platform::Log::Errorf("town: setting {} must be a mission id (1 to 9999, or a map boss 10011 to 10103 "
                          "ending in 1 to 3), got '{}'; the town starts as the profile has it",
                          kMissionSetting, text);
    return;
  }
  auto up = game::StaticHelper::GetUserProfile();
  if (!up) {
    platform::Log::Errorf("town: no profile to start at mission {}", id);
    return;
  }
  // The tutorials lie behind a player at a later mission.
  start.isForceGoTown = true;
  start.isClearAllTutor = true;
  // The first town mission, the tutorials' own (id 0), lies behind them too.
  DropMissions(*up, [](int32_t, int32_t m) { return m == 0; });
  if (id > 9999)
    StartAtBoss(*up, id);
  else
    StartAtNormal(*up, id);
}

}  // namespace

void PlaceTownStart(SceneObject& root) {
  auto* start = root.Get<game::KavoCenter>();
  if (!start) return;
  start->isForceGoTutor = false;
  start->TutorId = -1;
  start->isForceGoTown = false;
  start->isClearAllTutor = false;
  StartAtMission(*start);

  auto& hub = Canvas("NewShopUICanvas", kHubOrder);
  hub.SetActive(false);
  hub.Add<game::NewShopUIScript>();
  hub.SetActive(true);
  PlaceShopInteriors();

  auto& tutor = PlaceNewTutor(Canvas(kTutorCanvas, kTutorOrder));
  tutor.object().SetActive(false);
  start->NewTutor = tutor;
  PlaceChooser(tutor);
}

}  // namespace content
