#include "CityPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <fmt/format.h>
#include <memory>
#include <utility>

#include "PlayerInput.h"
#include "bot/BotLook.h"
#include "bot/BotView.h"
#include "city/CityHudParts.h"
#include "city/CityTapTargets.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/casino/StockAnimationHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewBuildingInfoHandler.h"
#include "city/buildings/tower/TowerViewCreateRoomBoxData.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/tower/TowerViewTravelHandler.h"
#include "city/buildings/underground/UndergroundBuildingInfoHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/CaptureViewBattleLogHandler.h"
#include "city/pvp/CaptureViewDefenderBoxData.h"
#include "city/pvp/CaptureViewDefenderDetailBox.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewMapDataBox.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/CaptureViewTeamSelectHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/SettingViewRankHandler.h"
#include "city/pvp/SettingViewTopRankBoxData.h"
#include "city/screens/BuddyViewBoxData.h"
#include "city/screens/BuddyViewDetailData.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewDetailData.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/PopupMessageBoxData.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/PopupRewardHandler.h"
#include "city/screens/ScrollSnapRect.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TalentViewBoxData.h"
#include "city/screens/TalentViewHandler.h"
#include "city/screens/TeammateViewBoxData.h"
#include "city/screens/TeammateViewDetailData.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TeammateViewSelectBuddyHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/AimHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "city/world/PoliceBoxButton.h"
#include "city/world/PoliceCarLink.h"
#include "city/world/TalentButtonData.h"
#include "fx/BaseBoxData.h"
#include "platform/base/Bounds.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiGroup.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"
#include "profile/UserStock.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "shooter/run/CarController.h"
#include "tables/BuddyDatabase.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/CarDatabase.h"
#include "tables/GameDatabase.h"
#include "tables/TalentDatabase.h"
#include "tables/TowerBuildingDatabase.h"

namespace content {

using Status = game::BattleManager::Status;
using platform::SceneObject;

namespace {

constexpr std::string_view kCaptureButton = "PvpWorldButton";
// The HUD's PvP button beside the boss button: it enters the tower.
constexpr std::string_view kPvpButton = "pvpButton";
constexpr std::string_view kMapButton = "mapButton";

float Now() { return BotView::Now(); }
bool Shown(const platform::Ref<SceneObject>& o) { return BotView::Shown(o); }

// Asked many times a frame: within a look (BotLook) worked out once.
bool Loading() {
  static uint64_t seenIn = 0;
  static bool loading = false;
  const uint64_t look = BotLook::current();
  if (look != 0 && seenIn == look) return loading;
  game::LoadingViewHandler* l = game::LoadingViewHandler::instance.get();
  const bool now = l && (Shown(l->loadingGroup) || Shown(l->connectingLoadingGroup));
  if (look != 0) {
    seenIn = look;
    loading = now;
  }
  return now;
}

game::InterfaceManager* Hud() { return game::InterfaceManager::instance.get(); }

// A top screen of the HUD's registry shows: the scene holds it and its
// group is up (the map's by its own flag, the others through their parents).
bool TopScreenShown(game::TopUIViewType type) {
  if (!game::InterfaceManager::HasTopScreen(type)) return false;
  if (type == game::TopUIViewType::Map) return game::InterfaceManager::IsTopScreenOpen(type);
  return BotView::Shown(game::InterfaceManager::TopScreenGroup(type));
}

template <typename T>
SceneObject* ObjectOf(const platform::Ref<T>& c) {
  T* p = c.get();
  return p ? &p->object() : nullptr;
}
SceneObject* ObjectOf(const platform::Ref<SceneObject>& o) { return o.get(); }

// A HUD button an errand starts from: shown and not dimmed by a tutorial mask.
bool HudUsable(SceneObject* o) { return o && BotView::Usable(o) && BotHands::CanTap(o); }

// The room id built on some tower floor, or null.
std::shared_ptr<game::UserUnlockItem> TowerRoom(int32_t room) {
  for (const auto& [id, floor] : *game::GameData::localTowerMap)
    if (floor && floor->getHasUnlocked() && floor->getItemId() == room) return floor;
  return nullptr;
}

// The worn item of an equipment tab and its cell in the open menu's list.
std::shared_ptr<game::UserItemEquipment> WornItem(int32_t tab) {
  const auto& map = tab == 0 ? game::GameData::localGunMap : tab == 1 ? game::GameData::localMaskMap : game::GameData::localBagMap;
  if (!map) return nullptr;
  auto it = map->find(game::GameData::getLocalEquipmentId(tab));
  return it == map->end() ? nullptr : it->second;
}

game::EquipmentBoxData* CellOf(const game::MenuManager& menu, int32_t id) {
  for (game::EquipmentBoxData* box : menu.ShownBoxes())
    if (box && box->data && box->data->getId() == id) return box;
  return nullptr;
}

game::EquipmentBoxData* WornCell(const game::MenuManager& menu, int32_t tab) {
  return CellOf(menu, game::GameData::getLocalEquipmentId(tab));
}

// An owned item of the tab a player would wear instead of the worn one: of
// a higher quality (more special effects, a higher level cap) and at least
// the worn one's level, or any of a higher quality once the worn one is at
// its cap (the highest quality, then the highest level); -1 when none.
// A gun of the kind `avoid` (one the coming boss resists, as its bar
// showed: it takes a hundredth of such a gun's hits) is never chosen, and a
// worn one gives way to the other kinds' gun of the highest quality (then
// level), which the level-ups then raise.
int32_t BetterItem(int32_t tab, int32_t avoid) {
  auto worn = WornItem(tab);
  const auto& map = tab == 0 ? game::GameData::localGunMap : tab == 1 ? game::GameData::localMaskMap : game::GameData::localBagMap;
  if (!worn || !map) return -1;
  if (tab != 0) avoid = -1;
  if (avoid >= 0 && worn->getGunType() == avoid) {
    int32_t best = -1, quality = -1, level = -1;
    for (const auto& [id, item] : *map)
      if (item && item->getGunType() != avoid &&
          (item->getQuality() > quality || (item->getQuality() == quality && item->getLevel() > level))) {
        best = id;
        quality = item->getQuality();
        level = item->getLevel();
      }
    return best;
  }
  const bool capped = worn->getLevel() >= game::Formula::getEquipmentMaxLevel(worn->getQuality());
  int32_t best = -1, quality = worn->getQuality(), level = -1;
  for (const auto& [id, item] : *map) {
    if (!item || (avoid >= 0 && item->getGunType() == avoid)) continue;
    if (!capped && item->getLevel() < worn->getLevel()) continue;
    if (item->getQuality() > quality || (item->getQuality() == quality && best >= 0 && item->getLevel() > level)) {
      best = id;
      quality = item->getQuality();
      level = item->getLevel();
    }
  }
  return best;
}

// Coins the purchases leave for the next underground floor once the special
// points for it are in hand (the equipment would take every coin first).
int64_t UndergroundCoins() {
  const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
  if (game::GameData::localTutorialIndex() < CityPlayer::kTravelShownAt || n >= CityPlayer::kUndergroundFloorsWanted)
    return 0;
  if (!game::GameData::HasEnoughSpecialPoint(game::Formula::getUndergroundPurchaseFloorBySpecialPoint(n))) return 0;
  return game::Formula::getUndergroundPurchaseFloorByCoin(n);
}

int32_t NextCasinoRoom();
int32_t CasinoReserve();
int32_t MissingRoom();
int32_t UndergroundReserve();
bool EmptyTowerFloor();

// Coins the purchases leave for the next tower floor once the special
// points cover it and the casino room still missing on it, while a room
// kind is missing (every floor holds one room): the level-ups would take
// every coin first.
int64_t TowerFloorCoins() {
  const int32_t maxFloor = game::GameData::localCurrentTowerMaxFloor();
  if (game::GameData::localTutorialIndex() < CityPlayer::kTravelShownAt || MissingRoom() < 0 || EmptyTowerFloor() ||
      maxFloor > 20 || maxFloor >= static_cast<int32_t>(game::GameDatabase::towerBuildingMap.size()) + 1)
    return 0;
  if (!game::GameData::HasEnoughSpecialPoint(game::Formula::getTowerPurchaseFloorBySpecialPoint(maxFloor) +
                                             CasinoReserve() + UndergroundReserve()))
    return 0;
  return game::Formula::getTowerPurchaseFloorByCoin(maxFloor);
}

// The coin price of the next car in id order the level allows, 0 when none
// is sold for coins (a car's bonus raises every fighter of the player's
// side; the first buddies add little and are bought without saving).
int64_t NextCoinPurchase() {
  int64_t best = 0;
  const auto consider = [&best](const auto& table, const auto& owned) {
    for (const auto& [id, row] : table) {
      auto it = owned->find(id);
      if (!row || it == owned->end() || !it->second || it->second->getHasUnlocked()) continue;
      if (game::GameData::level() < row->getUnlockLevel()) return;
      if (row->getCostType() == 0 && (best == 0 || row->getCostValue() < best)) best = row->getCostValue();
      return;
    }
  };
  if (game::GameData::localTutorialIndex() < CityPlayer::kBuddiesOpenAt) return 0;
  consider(game::GameDatabase::carMap, game::GameData::localCarMap);
  return best;
}

// Coins the level-ups leave for a car within reach: one priced at
// most kSaveForLevelUps times the cheapest worn item's next level (or any,
// once every worn item is at its cap).
int64_t Savings() {
  const int64_t price = NextCoinPurchase();
  if (price <= 0) return 0;
  int64_t cheapest = -1;
  for (int32_t tab = 0; tab < 3; ++tab) {
    if (game::GameData::localTutorialIndex() < CityPlayer::kTabOpenedAt[tab]) continue;
    auto item = WornItem(tab);
    if (!item || item->getLevel() >= game::Formula::getEquipmentMaxLevel(item->getQuality())) continue;
    const int64_t next = game::Formula::getUpEquipmentLevelCoinCount(item->getLevel());
    if (cheapest < 0 || next < cheapest) cheapest = next;
  }
  return cheapest < 0 || price <= CityPlayer::kSaveForLevelUps * cheapest ? price : 0;
}

// Coins enough for a purchase with the underground floor's coins left over.
bool CoinsCover(int64_t price) { return game::GameData::HasEnoughCoin(price + UndergroundCoins() + TowerFloorCoins()); }
// What CoinsSpare keeps back. It stays the same through one look of the
// player (its taps land in later frames), so within BeforeFrame it is worked
// out once, however many goals ask.
struct SpareReserve {
  bool looking = false;
  bool known = false;
  int64_t coins = 0;
};
SpareReserve& Reserve() {
  static SpareReserve reserve;
  return reserve;
}

// Coins enough for a level-up with the savings left over as well.
bool CoinsSpare(int64_t price) {
  SpareReserve& r = Reserve();
  if (!r.looking) return game::GameData::HasEnoughCoin(price + UndergroundCoins() + TowerFloorCoins() + Savings());
  if (!r.known) {
    r.coins = UndergroundCoins() + TowerFloorCoins() + Savings();
    r.known = true;
  }
  return game::GameData::HasEnoughCoin(price + r.coins);
}

// BeforeFrame's look: the reserve is forgotten when it ends, so nothing of
// it outlives the frame (or the run); the screens' answers likewise.
struct Look {
  Look() { Reserve() = {.looking = true}; }
  ~Look() { Reserve() = {}; }
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;
  BotLook screens;
};

// The next buddy a player would buy: the first in id order the level allows
// and that is not owned yet (null when none); `affordable` says whether the
// coins cover it.
int32_t NextBuddy(bool& affordable) {
  const int32_t level = game::GameData::level();
  for (const auto& [id, row] : game::GameDatabase::buddyMap) {
    auto owned = game::GameData::localBuddyMap->find(id);
    if (!row || owned == game::GameData::localBuddyMap->end() || !owned->second) continue;
    if (owned->second->getHasUnlocked() || level < row->getUnlockLevel()) continue;
    affordable = row->getCostType() == 0 && CoinsCover(row->getCostValue());
    return id;
  }
  return -1;
}

// The next car a player would buy, as NextBuddy does for buddies.
int32_t NextCar(bool& affordable) {
  const int32_t level = game::GameData::level();
  for (const auto& [id, row] : game::GameDatabase::carMap) {
    auto owned = game::GameData::localCarMap->find(id);
    if (!row || owned == game::GameData::localCarMap->end() || !owned->second) continue;
    if (owned->second->getHasUnlocked() || level < row->getUnlockLevel()) continue;
    affordable = row->getCostType() == 0 && CoinsCover(row->getCostValue());
    return id;
  }
  return -1;
}

// The owned car with the most seats (the newest of equals), or -1.
int32_t BestCar() {
  int32_t best = -1, seats = -1;
  for (const auto& [id, row] : game::GameDatabase::carMap) {
    auto owned = game::GameData::localCarMap->find(id);
    if (!row || owned == game::GameData::localCarMap->end() || !owned->second || !owned->second->getHasUnlocked())
      continue;
    if (row->getSeatSize() >= seats) {
      best = id;
      seats = row->getSeatSize();
    }
  }
  return best;
}

// The notice bar's first notice a player takes in passing (what it brings
// shows on the reward popup, the rating request its question): its slot,
// or -1. The wheel's is left for the wheel errand.
int32_t NoticeToTake() {
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  if (!bar) return -1;
  for (size_t i = 0; i < bar->currentNotices.size() && i < bar->noticeButtons.size(); ++i) {
    const game::NoticeType type = bar->currentNotices[i].type;
    if (type == game::NoticeType::None || type == game::NoticeType::SpinWheel) continue;
    if (BotHands::CanTap(ObjectOf(bar->noticeButtons[i]))) return static_cast<int32_t>(i);
  }
  return -1;
}

// A buddy's attack in a fight at its level (the table's base plus a point a
// level), a hundredth of it when its gun is of the kind `avoid` (one the
// coming boss resists).
double BuddyAttack(int32_t id, int32_t avoid) {
  auto owned = game::GameData::localBuddyMap->find(id);
  auto row = game::GameDatabase::buddyMap.find(id);
  if (owned == game::GameData::localBuddyMap->end() || !owned->second || row == game::GameDatabase::buddyMap.end() ||
      !row->second)
    return -1;
  const double attack = row->second->getBaseAttack() + owned->second->getLevel() - 1;
  return row->second->getGunType() == avoid ? attack * 0.01 : attack;
}

// A seat a player would give another buddy: the usable seat with the
// weakest buddy (an empty one first) when an owned buddy sitting nowhere
// fights better; `buddy` is that buddy. -1 when no change helps.
int32_t SeatToChange(int32_t avoid, int32_t& buddy) {
  buddy = -1;
  double best = -1;
  for (const auto& [id, owned] : *game::GameData::localBuddyMap) {
    if (!owned || !owned->getHasUnlocked()) continue;
    bool seated = false;
    for (int32_t s = 0; s < game::TeammateViewHandler::kSeats; ++s) seated = seated || game::TeammateViewHandler::Seated(s) == id;
    if (seated) continue;
    if (const double a = BuddyAttack(id, avoid); a > best) {
      best = a;
      buddy = id;
    }
  }
  if (buddy < 0) return -1;
  int32_t seat = -1;
  double weakest = 0;
  for (int32_t s = 0; s < game::TeammateViewHandler::SeatSize(); ++s) {
    const int32_t id = game::TeammateViewHandler::Seated(s);
    const double a = id < 0 ? -1 : BuddyAttack(id, avoid);
    if (seat < 0 || a < weakest) {
      seat = s;
      weakest = a;
    }
  }
  if (seat < 0 || weakest >= best) {
    buddy = -1;
    return -1;
  }
  return seat;
}

// A seated buddy whose next level the coins cover: its seat, or -1.
int32_t SeatToLevel() {
  for (int32_t seat = 0; seat < game::TeammateViewHandler::SeatSize(); ++seat) {
    const int32_t id = game::TeammateViewHandler::Seated(seat);
    auto owned = game::GameData::localBuddyMap->find(id);
    auto row = game::GameDatabase::buddyMap.find(id);
    if (id < 0 || owned == game::GameData::localBuddyMap->end() || row == game::GameDatabase::buddyMap.end()) continue;
    const int32_t level = owned->second->getLevel();
    if (level < game::Formula::getBuddyMaxLevel(row->second->getQuality()) &&
        CoinsSpare(game::Formula::getUpBuddyLevelCoinCount(level)))
      return seat;
  }
  return -1;
}

// Game seconds left of a potion's buff (0 when it is not running).
int32_t PotionLeft(int32_t kind) {
  auto it = game::GameData::localBonusPotionTimeMap->find(kind);
  return it == game::GameData::localBonusPotionTimeMap->end() || !it->second ? 0 : it->second->getIntValue();
}

// A carousel whose box `id` lies one box behind the current one (wrapping
// round): Previous is one tap, Next a round of them.
bool OneBack(const game::ScrollSnapRect* carousel, int32_t id) {
  if (!carousel || carousel->boxes.size() < 3) return false;
  const auto count = static_cast<int32_t>(carousel->boxes.size());
  return game::ScrollSnapRect::Wrap(carousel->currentIndex - 1, count) == id;
}

// The buddy's box when it shows just after the centred one (a tap on it
// turns the carousel there), else none.
SceneObject* BuddyBoxBeside(const game::ScrollSnapRect* carousel, int32_t id) {
  if (!carousel || carousel->boxes.size() < 3) return nullptr;
  const auto count = static_cast<int32_t>(carousel->boxes.size());
  if (game::ScrollSnapRect::Wrap(carousel->currentIndex + 1, count) != id) return nullptr;
  for (const auto& ref : carousel->boxes) {
    SceneObject* o = ref ? &ref->object() : nullptr;
    auto* box = o ? o->Get<game::BuddyViewBoxData>() : nullptr;
    if (box && box->data && box->data->getId() == id) return o;
  }
  return nullptr;
}

// The talent in a slot (a slot never set holds its own number).
int32_t SlotTalent(int32_t slot) {
  auto it = game::GameData::localCurrentTalentIndexMap->find(slot);
  return it == game::GameData::localCurrentTalentIndexMap->end() || !it->second ? slot : it->second->getIntValue();
}

bool Slotted(int32_t talent) {
  for (int32_t s = 0; s < game::TalentViewHandler::kSlots; ++s)
    if (SlotTalent(s) == talent) return true;
  return false;
}

// The talents a player keeps in its slots: the latest ones its level has
// unlocked (the higher unlock level first, then the higher id).
std::vector<int32_t> BestTalents() {
  std::vector<std::pair<int32_t, int32_t>> open;  // unlock level, id
  const int32_t level = game::GameData::level();  // decoded once, not per row
  for (const auto& [id, row] : game::GameDatabase::talentMap)
    if (row && level >= row->getUnlockedLevel()) open.emplace_back(row->getUnlockedLevel(), id);
  std::sort(open.rbegin(), open.rend());
  std::vector<int32_t> best;
  for (size_t i = 0; i < open.size() && i < static_cast<size_t>(game::TalentViewHandler::kSlots); ++i)
    best.push_back(open[i].second);
  return best;
}

// A best talent no slot holds, or -1.
int32_t TalentToSlot() {
  for (int32_t id : BestTalents())
    if (!Slotted(id)) return id;
  return -1;
}

// The first slot holding a talent outside the best ones, or -1.
int32_t SlotToChange() {
  const std::vector<int32_t> best = BestTalents();
  if (TalentToSlot() < 0) return -1;
  for (int32_t s = 0; s < game::TalentViewHandler::kSlots; ++s)
    if (std::find(best.begin(), best.end(), SlotTalent(s)) == best.end()) return s;
  return -1;
}

int32_t BuddyLevels() {
  int32_t sum = 0;
  for (const auto& [id, owned] : *game::GameData::localBuddyMap)
    if (owned && owned->getHasUnlocked()) sum += owned->getLevel();
  return sum;
}

}  // namespace

CityPlayer::CityPlayer()
    : setup_("new account", [] {
        auto* s = game::SetupNewAccountHandler::instance.get();
        return s && Shown(s->group);
      }),
      daily_("daily reward", [] {
        auto* d = game::DailyRewardViewHandler::instance.get();
        return d && Shown(d->group);
      }),
      bossReward_("boss treasure", [] {
        auto* r = game::PopupRewardHandler::instance.get();
        return r && Shown(r->group);
      }),
      treasure_("treasure box", [] {
        auto* b = game::TreasureBoxRewardHandler::instance.get();
        return b && Shown(b->group);
      }),
      confirm_("message box", [] {
        auto* p = game::PopupMessageHandler::instance.get();
        return p && p->IsActionMessageOpen();
      }),
      defeat_("defeat", [] {
        auto* d = game::DeadAnimationHandler::instance.get();
        return d && Shown(d->group);
      }),
      hud_("hud", [] { return Hud() != nullptr; }),
      menu_("equipment", [] {
        auto* m = game::MenuManager::instance.get();
        return m && m->isOpen();
      }),
      buddies_("buddies", [] {
        auto* b = game::BuddyViewHandler::instance.get();
        return b && b->isOpen();
      }),
      cars_("cars", [] {
        auto* c = game::CarViewHandler::instance.get();
        return c && c->isOpen();
      }),
      team_("team", [] {
        auto* t = game::TeammateViewHandler::instance.get();
        return t && t->isOpen();
      }),
      selector_("buddy selector", [] {
        auto* t = game::TeammateViewHandler::instance.get();
        auto* s = t ? t->selectBuddyHandler.get() : nullptr;
        return s && BotView::Shown(&s->object());
      }),
      tower_("tower", [] { return TopScreenShown(game::TopUIViewType::Tower); }),
      underground_("underground", [] { return TopScreenShown(game::TopUIViewType::Underground); }),
      wheel_("spin wheel", [] {
        auto* w = game::SpinDrawHandler::instance.get();
        return w && Shown(w->group);
      }),
      shop_("shop", [] {
        auto* s = game::ShopViewHandler::instance.get();
        return s && s->isOpen();
      }),
      talents_("talents", [] {
        auto* t = game::TalentViewHandler::instance.get();
        return t && t->isOpen();
      }),
      map_("map", [] { return TopScreenShown(game::TopUIViewType::Map); }),
      videoOffer_("video offer", [] {
        auto* v = game::VideoOfferHandler::instance.get();
        return v && Shown(v->group);
      }) {
  AddScreens();
  AddGoals();
}

void CityPlayer::AddScreens() {
  setup_
      .On("confirm",
          [] {
            auto* s = game::SetupNewAccountHandler::instance.get();
            return s ? BotView::ButtonNamed(s->group.get(), CityTapTargets::kSetupConfirm) : nullptr;
          });
  daily_
      .On("get",
          [] {
            auto* d = game::DailyRewardViewHandler::instance.get();
            return d ? BotView::ButtonNamed(d->group.get(), CityTapTargets::kDailyGet) : nullptr;
          })
      .On("close", [] {
        // The close a tap reaches (the screen's frame carries one of its own).
        auto* d = game::DailyRewardViewHandler::instance.get();
        if (!d || !Shown(d->group)) return static_cast<SceneObject*>(nullptr);
        for (platform::Button* b : d->group->GetAllInChildren<platform::Button>())
          if (b->object().name() == CityTapTargets::kDailyClose && BotHands::CanTap(&b->object())) return &b->object();
        return static_cast<SceneObject*>(nullptr);
      });
  // The boss's treasure: the middle box, then the close.
  bossReward_
      .On("middle box",
          [] {
            auto* r = game::PopupRewardHandler::instance.get();
            return r && r->selectButtons.size() > 1 ? ObjectOf(r->selectButtons[1]) : nullptr;
          })
      .On("close", [] {
        auto* r = game::PopupRewardHandler::instance.get();
        return r ? BotView::ButtonNamed(r->group.get(), "closeButton") : nullptr;
      });
  treasure_.On("get", [] {
    auto* b = game::TreasureBoxRewardHandler::instance.get();
    return b ? BotView::ButtonNamed(b->group.get(), "Get") : nullptr;
  });
  confirm_.On("confirm", [] {
    auto* p = game::PopupMessageHandler::instance.get();
    auto* box = p ? p->actionMessage.get() : nullptr;
    return box ? ObjectOf(box->confirmButton) : nullptr;
  });
  defeat_.On("close", [] {
    auto* d = game::DeadAnimationHandler::instance.get();
    return d ? BotView::ButtonNamed(d->respwaningGroup.get(), "closeButton") : nullptr;
  });
  hud_.On("boss", [] { return Hud() ? ObjectOf(Hud()->challengeButton) : nullptr; })
      .On("autoCall", [] { return Hud() ? ObjectOf(Hud()->autoCallBossGroup) : nullptr; })
      .On("pvp", [] { return Hud() ? BotView::ButtonNamed(&Hud()->object(), kPvpButton) : nullptr; })
      .On("reload", [] { return Hud() ? BotView::ButtonNamed(Hud()->uiBattle.get(), kReloadButton) : nullptr; })
      .On("equipment", [] { return Hud() ? ObjectOf(Hud()->characterButton) : nullptr; })
      .On("buddies", [] { return Hud() ? ObjectOf(Hud()->buddyButton) : nullptr; })
      .On("team", [] { return Hud() ? ObjectOf(Hud()->teamButton) : nullptr; })
      .On("cars", [] { return Hud() ? ObjectOf(Hud()->carButton) : nullptr; })
      .On("tower", [] { return Hud() ? ObjectOf(Hud()->towerButton) : nullptr; })
      .On("shop", [] { return Hud() ? ObjectOf(Hud()->shopButton) : nullptr; })
      .On("talents", [] { return Hud() ? ObjectOf(Hud()->talentButton) : nullptr; });
  for (int32_t tab = 0; tab < 4; ++tab)
    menu_.On("tab " + std::to_string(tab), [tab] {
      auto* m = game::MenuManager::instance.get();
      return m ? ObjectOf(m->viewButtons[static_cast<size_t>(tab)]) : nullptr;
    });
  menu_.On("close", [] {
    auto* m = game::MenuManager::instance.get();
    return m ? ObjectOf(m->closeButton) : nullptr;
  });
  buddies_
      .On("next",
          [] {
            auto* b = game::BuddyViewHandler::instance.get();
            return b ? BotView::ButtonNamed(b->group.get(), "Next") : nullptr;
          })
      .On("previous",
          [] {
            auto* b = game::BuddyViewHandler::instance.get();
            return b ? BotView::ButtonNamed(b->group.get(), "Previous") : nullptr;
          })
      .On("buy",
          [] {
            auto* b = game::BuddyViewHandler::instance.get();
            auto* d = b ? b->detailData.get() : nullptr;
            return d ? ObjectOf(d->purchaseButton) : nullptr;
          })
      .On("close", [] {
        auto* b = game::BuddyViewHandler::instance.get();
        SceneObject* group = b ? b->group.get() : nullptr;
        // The screen's own close, not the carousel's or the detail's.
        if (!group) return static_cast<SceneObject*>(nullptr);
        for (platform::Transform* t : group->transform().children())
          if (t->object().name() == "Close") return &t->object();
        return static_cast<SceneObject*>(nullptr);
      });
  cars_
      .On("next",
          [] {
            auto* c = game::CarViewHandler::instance.get();
            return c ? BotView::ButtonNamed(c->group.get(), "Next") : nullptr;
          })
      .On("previous",
          [] {
            auto* c = game::CarViewHandler::instance.get();
            return c ? BotView::ButtonNamed(c->group.get(), "Previous") : nullptr;
          })
      .On("buy",
          [] {
            auto* c = game::CarViewHandler::instance.get();
            auto* d = c ? c->detailData.get() : nullptr;
            return d ? ObjectOf(d->purchaseButton) : nullptr;
          })
      .On("use",
          [] {
            auto* c = game::CarViewHandler::instance.get();
            auto* d = c ? c->detailData.get() : nullptr;
            return d ? ObjectOf(d->useButton) : nullptr;
          })
      .On("close", [] {
        auto* c = game::CarViewHandler::instance.get();
        SceneObject* group = c ? c->group.get() : nullptr;
        if (!group) return static_cast<SceneObject*>(nullptr);
        for (platform::Transform* t : group->transform().children())
          if (t->object().name() == "Close") return &t->object();
        return static_cast<SceneObject*>(nullptr);
      });
  for (int32_t seat = 0; seat < game::TeammateViewHandler::kSeats; ++seat)
    team_.On("seat " + std::to_string(seat), [seat] {
      auto* t = game::TeammateViewHandler::instance.get();
      return t ? ObjectOf(t->supButtons[static_cast<size_t>(seat)]) : nullptr;
    });
  team_
      .On("remove",
          [] {
            auto* t = game::TeammateViewHandler::instance.get();
            auto* d = t ? t->detailInfo.get() : nullptr;
            return d && BotView::Shown(&d->object()) ? BotView::ButtonNamed(&d->object(), "Remove") : nullptr;
          })
      .On("level up",
          [] {
            auto* t = game::TeammateViewHandler::instance.get();
            auto* d = t ? t->detailInfo.get() : nullptr;
            return d ? ObjectOf(d->levelUpButton) : nullptr;
          })
      .On("close", [] {
        auto* t = game::TeammateViewHandler::instance.get();
        SceneObject* group = t ? t->group.get() : nullptr;
        if (!group) return static_cast<SceneObject*>(nullptr);
        for (platform::Transform* c : group->transform().children())
          if (c->object().name() == "Close") return &c->object();
        return static_cast<SceneObject*>(nullptr);
      });
  // The selector lists the buddies that sit nowhere: the one a tap reaches.
  selector_.On("buddy", [] {
    auto* t = game::TeammateViewHandler::instance.get();
    auto* s = t ? t->selectBuddyHandler.get() : nullptr;
    if (!s) return static_cast<SceneObject*>(nullptr);
    for (const auto& box : s->boxes)
      if (SceneObject* o = ObjectOf(box); o && BotHands::CanTap(o)) return o;
    return static_cast<SceneObject*>(nullptr);
  });
  tower_
      .On("buy floor",
          [] {
            auto* t = game::TowerViewHandler::instance.get();
            return t ? BotView::ButtonNamed(t->group.get(), "BuyFloor") : nullptr;
          })
      .On("close", [] {
        auto* t = game::TowerViewHandler::instance.get();
        SceneObject* ui = t && t->group ? PlayerInput::FindByPath("TowerUI") : nullptr;
        if (!ui) return static_cast<SceneObject*>(nullptr);
        for (platform::Transform* c : ui->transform().children())
          if (c->object().name() == "Close") return &c->object();
        return static_cast<SceneObject*>(nullptr);
      });
  // The shop's diamond items by their place in its list.
  for (int32_t item : kPotionShopItems)
    shop_.On("item " + std::to_string(item), [item] {
      auto* s = game::ShopViewHandler::instance.get();
      return s ? BotView::ButtonNamed(s->group.get(), "Item" + std::to_string(item)) : nullptr;
    });
  shop_.On("close", [] {
    auto* s = game::ShopViewHandler::instance.get();
    return s ? ObjectOf(s->closeButton) : nullptr;
  });
  // The video offers (coins, diamonds or a potion for watching a video).
  for (int32_t offer = 0; offer < 2; ++offer)
    shop_.On("offer " + std::to_string(offer), [offer] {
      auto* s = game::ShopViewHandler::instance.get();
      return s ? BotView::ButtonNamed(s->group.get(), "Offer" + std::to_string(offer)) : nullptr;
    });
  for (int32_t slot = 0; slot < game::TalentViewHandler::kSlots; ++slot)
    talents_.On("slot " + std::to_string(slot), [slot] {
      auto* t = game::TalentViewHandler::instance.get();
      return t ? BotView::ButtonNamed(t->group.get(), "Slot" + std::to_string(slot)) : nullptr;
    });
  talents_.On("close", [] {
    auto* t = game::TalentViewHandler::instance.get();
    return t ? ObjectOf(t->closeButton) : nullptr;
  });
  wheel_
      .On("spin",
          [] {
            auto* w = game::SpinDrawHandler::instance.get();
            return w ? BotView::ButtonNamed(&w->object(), "Spin") : nullptr;
          })
      .On("close", [] {
        auto* w = game::SpinDrawHandler::instance.get();
        return w ? BotView::ButtonNamed(ObjectOf(w->frame), "Close") : nullptr;
      });
  videoOffer_
      .On("watch",
          [] {
            auto* v = game::VideoOfferHandler::instance.get();
            return v ? v->rewardButton.get() : nullptr;
          })
      .On("close", [] {
        auto* v = game::VideoOfferHandler::instance.get();
        return v ? v->closeButton.get() : nullptr;
      });
  map_.On("reset",
          [] {
            auto* m = game::MapViewHandler::instance.get();
            return m && m->isOpen() ? m->resetButton.get() : nullptr;
          })
      .On("close", [] {
        auto* m = game::MapViewHandler::instance.get();
        return m ? BotView::ButtonNamed(m->group.get(), "Close") : nullptr;
      });
  underground_
      .On("buy floor",
          [] {
            auto* u = game::UndergroundViewHandler::instance.get();
            return u ? BotView::ButtonNamed(&u->object(), "AddFloor") : nullptr;
          })
      .On("close", [] {
        // The screen's own close stands on its frame (the room panels' on theirs).
        auto* u = game::UndergroundViewHandler::instance.get();
        return u ? BotView::ButtonNamed(ObjectOf(u->frame), "Close") : nullptr;
      });
  AddScreenActions();
}

void CityPlayer::AddGoals() {
  auto towerOpen = [] {
    game::InterfaceManager* hud = Hud();
    return hud && HudUsable(ObjectOf(hud->towerButton));
  };
  // Spending comes first: the upgrades, then buddies and their seats.
  planner_.Add({"upgrades", 30, kErrandEvery, [this] {
                  if (game::GameData::localTutorialIndex() < kTabOpenedAt[0] || Now() < upgradesIdleUntil_) return false;
                  for (int32_t tab = 0; tab < 3; ++tab)
                    if (game::GameData::localTutorialIndex() >= kTabOpenedAt[tab] &&
                        (WornLevelAffordable(tab) || BetterItem(tab, AvoidedGun()) >= 0))
                      return true;
                  return false;
                },
                [this] { return UpgradeTask(); }});
  planner_.Add({"car", 32, kErrandEvery, [] {
                  bool affordable = false;
                  if (game::GameData::localTutorialIndex() < kBuddiesOpenAt) return false;
                  return (NextCar(affordable) >= 0 && affordable) ||
                         (BestCar() >= 0 && BestCar() != game::GameData::localCurrentCar());
                },
                [this] { return CarTask(); }});
  planner_.Add({"buddies", 31, kErrandEvery, [] {
                  bool affordable = false;
                  return game::GameData::localTutorialIndex() >= kBuddiesOpenAt && NextBuddy(affordable) >= 0 && affordable;
                },
                [this] { return BuddyTask(); }});
  planner_.Add({"team", 24, kErrandEvery, [this] {
                  if (game::GameData::localTutorialIndex() < kBuddiesOpenAt) return false;
                  int32_t buddy = -1;
                  return SeatToChange(AvoidedGun(), buddy) >= 0 || SeatToLevel() >= 0;
                },
                [this] { return TeamTask(); }});
  planner_.Add({"capture", 20, kCaptureEvery,
                [] { return game::GameData::getCountingData(game::CountingDataType::HighestCityLevel) >= kCaptureUnlockLevel; },
                [this] { return CaptureTask(); }});
  planner_.Add({"leaderboards", 15, kRankingEvery, [] { return Now() >= kFirstRanking; },
                [this] { return RankingTask(); }});
  planner_.Add({"tower", 10, 60, towerOpen, [this] { return TowerTask(); }});
  // An underground floor the coins and special points cover goes before the
  // tower's rooms, which would take every point first.
  // Asked every frame while nothing is bought: the profile's sums first, the
  // tower button's pick only when they call for a visit.
  planner_.Add({"underground", 11, 60, [this, towerOpen] {
                  const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
                  const bool wanted =
                      (n < kUndergroundFloorsWanted &&
                       game::GameData::HasEnoughCoin(game::Formula::getUndergroundPurchaseFloorByCoin(n)) &&
                       game::GameData::HasEnoughSpecialPoint(game::Formula::getUndergroundPurchaseFloorBySpecialPoint(n))) ||
                      UndergroundRoomWanted();
                  return wanted && towerOpen();
                },
                [this] { return UndergroundTask(); }});
  planner_.Add({"notices", 12, 5, [] { return NoticeToTake() >= 0; }, [this] {
                  BotTask t("notices");
                  const int32_t slot = NoticeToTake();
                  auto before = std::make_shared<game::NoticeType>(game::NoticeManager::instance->currentNotices[slot].type);
                  t.Add(TapUntil([slot] { return ObjectOf(game::NoticeManager::instance->noticeButtons[slot]); },
                                 [this, slot, before] {
                                   // Taken once its popup shows or its slot moved on.
                                   if (treasure_.IsOpen() || confirm_.IsOpen()) return true;
                                   game::NoticeManager* bar = game::NoticeManager::instance.get();
                                   return !bar || bar->currentNotices[slot].type != *before;
                                 },
                                 3));
                  // A game that kept it playing this long is worth rating.
                  if (*before == game::NoticeType::RatingOurApps) t.Add(Confirm());
                  ++noticesTaken_;
                  return t;
                }});
  // Held by a boss (no shop pays while it waits), the shop's video offers
  // are watched as they come round.
  planner_.Add({"videos", 13, kErrandEvery, [this] {
                  const bool held = HeldByBoss() || (bossLost_ && lossFloor_ == game::GameData::currentFloor());
                  return game::GameData::localTutorialIndex() >= kShopOpenAt && held && VideoOffer() >= 0;
                },
                [this] { return VideoTask(); }});
  // Before calling a boss it lost: potions, bought in the shop when none is left.
  planner_.Add({"potions", 40, 5, [this] { return PotionWanted(); }, [this] { return PotionTask(); }});
  planner_.Add({"talents", 26, kErrandEvery, [] {
                  return game::GameData::localTutorialIndex() >= kTalentsOpenAt && SlotToChange() >= 0;
                },
                [this] { return TalentTask(); }});
  // Stuck at a boss with nothing left to buy: back to the first city.
  planner_.Add({"travel", 22, 30, [this] { return TravelWanted(); }, [this] { return TravelTask(); }});
  planner_.Add({"wheel", 8, 60, [] { return game::GameData::localFreeSpinWheelTime() <= 0; },
                [this] { return WheelTask(); }});
  AddScreenGoals();
}

void CityPlayer::BeforeFrame() {
  const Look look;
  hands_.Update();
  const float now = Now();
  if (!accountDone_) {
    watchdog_.Hold(now);
    if (SetUpAccount()) return;
  }
  ClaimDailyReward();
  // While a tutorial runs the player only follows it.
  if (PlayTutorial()) return;
  AnswerPopups();
  // A moment after a tutorial, once the screen it ended on has opened.
  if (now - tutorialEndedAt_ >= 0.5f) LeaveScreens();
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return;
  AnswerDefeat(now);
  PressTalents(*battle);
  AimAndShoot(*battle);
  ReloadBetweenFights(*battle);
  CallBoss(*battle, now);
  SwitchAutoCall(*battle, now);
  CallPolice(*battle);
  if (!LeftScreenOpen() || planner_.busy())
    leftOpenSince_ = -1;
  else if (leftOpenSince_ < 0)
    leftOpenSince_ = now;
  planner_.Update(now, CityIsFree());
  if (const int64_t progress = Progress(); progress != lastProgress_) {
    lastProgress_ = progress;
    lastProgressAt_ = now;
  }
  watchdog_.Mark(Progress(), now, [this] {
    return fmt::format("floor {} (highest {}), city {}, tutorial {}, {} boss fights lost, {} travels",
                       game::GameData::currentFloor(), highestFloor_, highestCity_,
                       game::GameData::localTutorialIndex(), bossFightsLost_, travels_);
  });
}

bool CityPlayer::SetUpAccount() {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  if (setup_.IsOpen()) {
    // Let the opening transition play, then type the name and confirm.
    if (++setupFrames_ < 60) return true;
    if (!typed_ && setup->nameInputField) typed_ = hands_.Type(*setup->nameInputField, kPlayerName);
    if (typed_) ChooseLook();
    return true;
  }
  if (typed_ || (game::StaticHelper::GetUserProfile() && !game::StaticHelper::GetUserProfile()->getUserNewPlayer()))
    accountDone_ = true;
  return false;
}

void CityPlayer::ClaimDailyReward() {
  if (!daily_.IsOpen()) return;
  // The day's reward while it can be claimed, then the close; a reward
  // button out of reach leaves only the close.
  if (game::GameData::localDailyRewardTime() <= 0 && daily_.Offers("get")) {
    daily_.Press(hands_, "get");
    return;
  }
  daily_.Press(hands_, "close");
}

bool CityPlayer::PlayTutorial() {
  game::TutorialManager* t = game::TutorialManager::instance.get();
  const bool running = t && Shown(t->group);
  const float now = Now();
  if (running != tutorialRunning_) {
    tutorialRunning_ = running;
    if (running) {
      planner_.Pause(now);
      tutorialOffered_ = now;
      tutorialStallWarned_ = false;
    } else {
      planner_.Resume(now);
      bossReadySince_ = -1;
      tutorialEndedAt_ = now;
    }
  }
  if (!running) return false;
  // Only once the message or the frame has grown in; while both buttons are
  // hidden (the story camera, a delayed step, a floor being built) it waits.
  SceneObject* next = nullptr;
  if (t->_canSkipTutorMsg)
    for (const auto* b : {&t->msgBoxNextButton, &t->focusNextButton})
      if (SceneObject* o = ObjectOf(*b); o && BotHands::CanTap(o)) {
        next = o;
        break;
      }
  if (next) {
    tutorialOffered_ = now;
    const auto status = static_cast<int32_t>(t->status);
    // One tap a step; a tap that did not move the step is tried again.
    const bool pressed = status == pressedStatus_ && t->_currentStep == pressedStep_;
    if ((!pressed || now - pressedAt_ >= kTutorialRetry) && hands_.Tap(next)) {
      ++tutorialPresses_;
      pressedStatus_ = status;
      pressedStep_ = t->_currentStep;
      pressedAt_ = now;
    }
  } else if (!tutorialStallWarned_ && now - tutorialOffered_ >= kTutorialStall) {
    platform::Log::Warningf("city player: tutorial {} at step {} has offered nothing to press for {} s",
                            static_cast<int32_t>(t->status), t->_currentStep, kTutorialStall);
    tutorialStallWarned_ = true;
  }
  return true;
}

void CityPlayer::AnswerPopups() {
  // The boss's treasure: the middle box, then the close once it is shown.
  if (bossReward_.IsOpen()) {
    game::PopupRewardHandler* reward = game::PopupRewardHandler::instance.get();
    if (!bossReward_.Press(hands_, "middle box") && reward->isDone) bossReward_.Press(hands_, "close");
  }
  // The offline reward and notice popups: take what they give.
  if (treasure_.IsOpen() && game::TreasureBoxRewardHandler::instance->isDone()) treasure_.Press(hands_, "get");
  // A video offer from the notice bar: its video watched for the reward
  // once its buttons have grown in, its close when the watch does not answer.
  // (Counted once it closes after the watch's tap.)
  if (!videoOffer_.IsOpen()) {
    if (videoOfferSince_ >= 0 && videoOfferWatchTapped_) ++videoOffersWatched_;
    videoOfferSince_ = -1;
    videoOfferWatchTapped_ = false;
  } else {
    const float now = Now();
    if (videoOfferSince_ < 0) videoOfferSince_ = now;
    constexpr float kWatchFor = 5;
    if (now - videoOfferSince_ < kWatchFor) {
      if (!videoOfferWatchTapped_) videoOfferWatchTapped_ = videoOffer_.Press(hands_, "watch");
    } else {
      videoOfferWatchTapped_ = false;
      videoOffer_.Press(hands_, "close");
    }
  }
}

void CityPlayer::AnswerDefeat(float now) {
  // A lost boss or capture fight offers its respawns: the player taps the
  // offer's close, the free respawn at a random point (in a capture battle,
  // giving up), unless the boss was nearly beaten too. A lost shop fight
  // counts down and respawns itself. A respawn counts once the screen the
  // tap was for has closed.
  if (defeat_.IsOpen()) {
    if (PaidRespawn(now)) return;
    if (defeat_.Press(hands_, "close")) defeatTapped_ = true;
    return;
  }
  DefeatClosed();
  if (defeatTapped_) {
    defeatTapped_ = false;
    ++respawns_;
  }
}

void CityPlayer::PressTalents(const game::BattleManager& battle) {
  // About once a second of fighting, so cool-downs decide what is cast.
  if (!battle.IsBattle() || ++fightFrames_ % 60 != 0) return;
  game::InterfaceManager* hud = Hud();
  if (!hud) return;
  const int32_t slot = TalentSlotToPress(battle, *hud);
  if (slot < 0) return;
  if (hands_.Tap(&hud->talentButtons[static_cast<size_t>(slot)]->object())) {
    ++talentPresses_;
    if (battle.status == Status::StartBossBattle) lastBossTalentSlot_ = slot;
  }
}

int32_t CityPlayer::TalentSlotToPress(const game::BattleManager& battle, const game::InterfaceManager& hud) const {
  const auto count = static_cast<int32_t>(hud.talentButtons.size());
  const auto ready = [&hud](int32_t s) {
    const auto& b = hud.talentButtons[static_cast<size_t>(s)];
    return b && b->_hasCDDone;
  };
  // The fighter's bar below half: a ready heal first.
  const double maxHp = battle.playerMaxHp();
  if (maxHp > 0 && battle.playerHp() < kHealBelow * maxHp)
    for (int32_t s = 0; s < count; ++s) {
      if (!ready(s)) continue;
      auto row = game::GameDatabase::talentMap.find(hud.talentButtons[static_cast<size_t>(s)]->talentIndex());
      if (row != game::GameDatabase::talentMap.end() && row->second && row->second->getTarget() == "player_self")
        return s;
    }
  // Against a boss every slot has its turn (the next ready one after the
  // last pressed, also from the boss fight before); otherwise the first
  // ready one.
  const int32_t from = battle.status == Status::StartBossBattle ? lastBossTalentSlot_ + 1 : 0;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t s = (from + k) % count;
    if (ready(s)) return s;
  }
  return -1;
}

namespace {

// The HUD's magazine shows a spent (faded) bullet.
bool MagazineShowsSpent(const game::InterfaceManager& hud) {
  for (const auto& icon : hud.gunBullets)
    if (icon && icon->object().activeInHierarchy() && icon->color().a < 0.5f) return true;
  return false;
}

bool Alive(game::HumanController& f) {
  return f.object().activeInHierarchy() && f.status != game::HumanController::Status::Dead && f.currentHp() > 0;
}

// Where a world point shows on the screen, false when it is behind the camera.
bool OnScreen(platform::Vec3 world, platform::Vec2& at) {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return false;
  const platform::Vec3 p = camera->WorldToScreenPoint(world);
  if (!(p.z > 0)) return false;
  at = {p.x, p.y};
  return true;
}

// A screen point where a tap reaches the fighter: the middle of its body,
// else a point above or below it (another fighter may stand before it).
bool BodyOnScreen(game::HumanController& f, platform::Vec2& at) {
  game::HumanBodyNode* rig = f.bodyNode();
  const platform::Bounds body = rig && rig->body ? rig->body->bounds()
                                                 : platform::Bounds{f.object().transform().position() +
                                                                        platform::Vec3{0, 1, 0},
                                                                    platform::Vec3{1, 2, 1}};
  for (const float up : {0.0f, 0.5f, -0.5f, 0.8f}) {
    if (!OnScreen(body.center + platform::Vec3{0, body.extents.y * up, 0}, at)) continue;
    if (BotHands::Picks(at, f.object())) return true;
  }
  return false;
}

}  // namespace

void CityPlayer::AimAndShoot(const game::BattleManager& battle) {
  // Twice a second of a boss fight, between the talent presses.
  if (battle.status != Status::StartBossBattle || fightFrames_ % 30 != 15) return;
  game::AimHandler* aim = game::AimHandler::instance.get();
  if (!aim) return;
  game::HumanController* boss = nullptr;
  for (const auto& e : battle.enemys)
    if (e && e->roleType == game::RoleType::Boss && Alive(*e)) boss = e.get();
  // The boss first: a tap on it aims the fighters and the talents at it.
  platform::Vec2 at;
  if (boss && aim->target.get() != boss && BodyOnScreen(*boss, at) && hands_.TapPicked(at, boss->object())) {
    ++aimTaps_;
    return;
  }
  // Then taps on the screen beside everything: a shot each (or the reload
  // of an empty magazine).
  SceneObject* area = aim->screenTouchArea.get();
  if (!area || !BotView::Shown(area)) return;
  if (!BotHands::Picks(shotPoint_, *area)) {
    bool found = false;
    for (float y = 200; y < 1100 && !found; y += 60)
      for (float x = 80; x < 680 && !found; x += 60)
        if (BotHands::Picks({x, y}, *area)) {
          shotPoint_ = {x, y};
          found = true;
        }
    if (!found) return;
  }
  if (hands_.TapPicked(shotPoint_, *area)) ++screenShots_;
}

void CityPlayer::ReloadBetweenFights(const game::BattleManager& battle) {
  // After a fight that spent some of the magazine, once: the reload button,
  // so that the next fight starts with a full one.
  if (battle.IsBattle()) {
    reloadPressed_ = false;
    return;
  }
  game::InterfaceManager* hud = Hud();
  if (reloadPressed_ || battle.status != Status::NonBattle || !hud || !MagazineShowsSpent(*hud)) return;
  if (hud->reloadingBar && hud->reloadingBar->fillAmount() > 0) return;  // a reload is under way
  if (hud_.Press(hands_, "reload")) {
    reloadPressed_ = true;
    ++reloadPresses_;
  }
}

void CityPlayer::CallPolice(const game::BattleManager& battle) {
  // The police box by the first station, once it shows while the car is
  // free: a tap calls a police raid (the box is gone after).
  if (policeCalled_ || battle.status != Status::NonBattle || planner_.busy() || !CityIsFree()) return;
  if (game::GameData::localTutorialIndex() < kPoliceCallAt) return;
  if (battle.policeCar && battle.policeCar->hasPolice) return;
  SceneObject* box = PlayerInput::FindByPath("PoliceBox");
  if (!box || !box->Get<game::PoliceBoxButton>()) return;
  platform::Vec2 at;
  if (!OnScreen(box->transform().position() + platform::Vec3{0, 1.25f, 0}, at)) return;
  if (hands_.TapPicked(at, *box)) policeCalled_ = true;
}

void CityPlayer::CallBoss(const game::BattleManager& battle, float now) {
  // A boss floor with its shops done: call the boss a moment later, so the
  // car's route can start a boss tutorial first (which calls it itself).
  game::CarController* car = game::CarController::instance.get();
  const bool bossFloorDone = game::GameData::targetShopCount() < 1 &&
                             game::Formula::getIsBossStage(game::GameData::currentFloor()) &&
                             battle.gameMode == game::GameModeStatus::Normal_SinglePlayer;
  const bool cityFree = car && (car->status == game::AIStatus::Idle || car->status == game::AIStatus::Move) &&
                        battle.status == Status::NonBattle && !planner_.busy();
  if (!bossFloorDone) {
    bossReadySince_ = -1;
  } else if (bossReadySince_ < 0) {
    bossReadySince_ = now;
  } else if (cityFree && now - bossReadySince_ >= kBossCallDelay && now - bossCalledAt_ >= 1 && BossRetryDue(now) &&
             !PotionWanted() && !TravelWanted()) {
    if (hud_.Press(hands_, "boss")) bossCalledAt_ = now;
  }
}

void CityPlayer::SwitchAutoCall(const game::BattleManager& battle, float now) {
  // Past the first cities a player lets the car call each boss: the switch
  // goes on while the last boss was won; a lost one turns it off (the game
  // does), and it stays off until that boss is beaten by a call of its own.
  if (game::GameData::isAutoCallBoss || bossLost_ || highestCity_ < kAutoCallFromCity) return;
  if (battle.status != Status::NonBattle || battle.gameMode != game::GameModeStatus::Normal_SinglePlayer ||
      planner_.busy() || !CityIsFree() || now - autoCallPressedAt_ < 1)
    return;
  if (hud_.Press(hands_, "autoCall")) autoCallPressedAt_ = now;
}

bool CityPlayer::HeldByBoss() const { return wallFloor_ > 0 && highestFloor_ <= wallFloor_; }

int64_t CityPlayer::Progress() const {
  // Every floor climbed (a second climb after travelling included) and
  // every purchase that makes the player's side stronger or opens more of
  // the game: waiting at a boss while buying power is progress.
  return floorsClimbed_ + equipmentLevelUps_ + itemsEquipped_ + buddiesBought_ + buddyLevelUps_ + carsBought_ +
         roomsBuilt_ + roomLevelUps_ + roomBuddies_ + towerFloorsBought_ + undergroundFloorsBought_ + travels_;
}

bool CityPlayer::BossRetryDue(float now) const {
  // After a lost boss fight: again once an upgrade was bought since, or
  // after a while (the car's shops pay on meanwhile).
  return !bossLost_ || Progress() > progressAtLoss_ || now - bossLostAt_ >= kBossRetryAfter;
}

bool CityPlayer::CityIsFree() const {
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::CarController* car = game::CarController::instance.get();
  if (!accountDone_ || !battle || !car || Loading()) return false;
  if (battle->gameMode != game::GameModeStatus::Normal_SinglePlayer || battle->status != Status::NonBattle) return false;
  // Between fights: the car idles at a shop or drives to the next one.
  if (car->status != game::AIStatus::Move && car->status != game::AIStatus::Idle) return false;
  if (defeat_.IsOpen() || daily_.IsOpen() || bossReward_.IsOpen() || confirm_.IsOpen() || treasure_.IsOpen() ||
      videoOffer_.IsOpen())
    return false;
  // A screen an errand cut short left open is closed before the next errand
  // starts (the underground lies over the capture map's result, for one);
  // one that will not close holds nothing up for long.
  constexpr float kLeftOpenFor = 10;
  return !LeftScreenOpen() || (leftOpenSince_ >= 0 && Now() - leftOpenSince_ >= kLeftOpenFor);
}

BotTask::Step CityPlayer::TapUntil(ScreenAdapter::Finder button, std::function<bool()> done, float timeout) {
  return {[this, button = std::move(button), done = std::move(done)] {
            if (done()) return true;
            if (SceneObject* b = button()) hands_.Tap(b);
            return false;
          },
          timeout};
}

BotTask::Step CityPlayer::PressUntil(const ScreenAdapter& screen, std::string action, std::function<bool()> done,
                                     float timeout) {
  return {[this, &screen, action = std::move(action), done = std::move(done)] {
            if (done()) return true;
            screen.Press(hands_, action);
            return false;
          },
          timeout};
}

BotTask::Step CityPlayer::Confirm() {
  // Once the box has opened, its confirm until it closes.
  auto seen = std::make_shared<bool>(false);
  return {[this, seen] {
            if (!confirm_.IsOpen()) return *seen;
            *seen = true;
            confirm_.Press(hands_, "confirm");
            return false;
          },
          3};
}

bool CityPlayer::LeftScreenOpen() const {
  for (const ScreenAdapter* screen : LeftScreens())
    if (screen->IsOpen()) return true;
  return false;
}

bool CityPlayer::CloseLeftScreen() {
  // A panel over the underground (its room list, a room's info, the stock
  // screen) hides the screen's close: the panel's own close first.
  if (CloseUndergroundPanel()) return true;
  // One screen over another: the top one's close is the one a tap reaches.
  for (const ScreenAdapter* screen : LeftScreens())
    if (screen->IsOpen() && screen->Offers("close")) {
      screen->Press(hands_, "close");
      return true;
    }
  return false;
}

void CityPlayer::LeaveScreens() {
  // Between errands nothing stays open: the last errand's or tutorial's
  // screen is closed through its own close button.
  if (planner_.busy() || Loading()) return;
  if (CloseLeftScreen()) return;
  // The settings screen and its leaderboards, left by a ranking errand cut
  // short: they lie over the popups, so a popup under them takes no tap.
  if (game::SettingViewHandler* settings = game::SettingViewHandler::instance.get(); settings && Shown(settings->group)) {
    game::SettingViewRankHandler* ranks = settings->rankHandler.get();
    SceneObject* close = ranks && BotView::Shown(&ranks->object())
                             ? BotView::ButtonNamed(ranks->group.get(), "Close")
                             : BotView::ButtonNamed(settings->group.get(), CityTapTargets::kSettingsClose);
    if (close) {
      hands_.Tap(close);
      return;
    }
  }
  // The capture map stops the city while it is open.
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (map && battle && battle->gameMode == game::GameModeStatus::Normal_SinglePlayer && BotView::Shown(map->group.get()))
    if (SceneObject* close = BotView::ButtonNamed(map->group.get(), "Close")) hands_.Tap(close);
}

bool CityPlayer::WornLevelAffordable(int32_t tab) const {
  auto item = WornItem(tab);
  if (!item) return false;
  const int32_t level = item->getLevel();
  if (level >= game::Formula::getEquipmentMaxLevel(item->getQuality())) return false;
  const int64_t price = game::Formula::getUpEquipmentLevelCoinCount(level);
  // Held by a boss below its highest floor (the items back at level 1 after
  // a travel), the savings for floors and cars wait: the levels come first.
  return HeldBelowTop() ? game::GameData::HasEnoughCoin(price) : CoinsSpare(price);
}

bool CityPlayer::SpareCoins(int64_t price) { return CoinsSpare(price); }

bool CityPlayer::HeldBelowTop() const {
  const int32_t floor = game::GameData::currentFloor();
  return bossLost_ && lossFloor_ == floor && floor < highestFloor_;
}

bool CityPlayer::ScrollToward(const game::MenuManager& menu, platform::SceneObject* button) {
  // A cell outside the list's window is clipped: a finger drags the list
  // until it shows.
  platform::Transform* holder = menu.scrollRectOption ? menu.scrollRectOption->transform().parent() : nullptr;
  auto* rect = button ? button->Get<platform::UiRect>() : nullptr;
  auto* listRect = holder ? holder->object().Get<platform::UiRect>() : nullptr;
  if (!rect || !listRect || !button->activeInHierarchy()) return false;
  const platform::Rect b = rect->screenRect();
  const platform::Rect l = listRect->screenRect();
  const float centre = b.y + b.height * 0.5f;
  if (centre >= l.y && centre <= l.y + l.height) return false;  // shown: something else covers it
  const float reach = l.height * 0.4f;
  const float dy = std::clamp(l.y + l.height * 0.5f - centre, -reach, reach);
  return hands_.Swipe(&holder->object(), {0, dy});
}

BotTask::Step CityPlayer::LevelWorn(int32_t tab) {
  // The worn item's level-up while the coins cover it, a few a visit; each
  // tap waits for its level to show.
  auto state = std::make_shared<std::pair<int32_t, float>>(-1, -100.0f);  // level tapped at, when
  auto taps = std::make_shared<int32_t>(0);
  return {[this, tab, state, taps] {
            game::MenuManager* menu = game::MenuManager::instance.get();
            if (!menu || !menu->isOpen() || menu->currentView != tab) return true;
            game::EquipmentBoxData* cell = WornCell(*menu, tab);
            if (!cell || !cell->data) return true;
            const int32_t level = cell->data->getLevel();
            const float now = Now();
            if (state->first >= 0) {
              if (level > state->first) {
                ++equipmentLevelUps_;
                state->first = -1;
              } else if (now - state->second < 2 * BotHands::kTapGap) {
                return false;
              } else {
                state->first = -1;  // the tap did not land: try again
              }
            }
            if (*taps >= kLevelUpsPerVisit || !WornLevelAffordable(tab)) return true;
            if (hands_.swiping()) return false;
            if (!hands_.Tap(cell->levelUpButton.get()))
              return !BotHands::CanTap(cell->levelUpButton.get()) && !ScrollToward(*menu, cell->levelUpButton.get());
            ++*taps;
            *state = {level, now};
            return false;
          },
          10};
}

// Levels for the worn gun, mask and bag (each tab the tutorials have
// opened) through the equipment menu, each only when the coins cover it.
BotTask CityPlayer::UpgradeTask() {
  BotTask t("upgrades");
  t.Add(PressUntil(hud_, "equipment", [this] { return menu_.IsOpen() && menu_.Offers("tab 0"); }).run);
  const int32_t index = game::GameData::localTutorialIndex();
  for (int32_t tab = 0; tab < 3; ++tab) {
    if (index < kTabOpenedAt[tab]) continue;
    auto s = PressUntil(menu_, "tab " + std::to_string(tab), [tab] {
      game::MenuManager* m = game::MenuManager::instance.get();
      return m && m->currentView == tab;
    });
    t.Add(s.run, s.timeout);
    // A worn item at its cap gives way to a better one, tapped on its cell.
    // A new item's cell offers only its view: the detail it opens is looked
    // at and closed, and the cell then offers the equip.
    const auto detailOpen = [] {
      game::MenuManager* m = game::MenuManager::instance.get();
      return m && m->detailBox && BotView::Shown(&m->detailBox->object());
    };
    t.Add(Try(
        [this, tab, detailOpen] {
          game::MenuManager* menu = game::MenuManager::instance.get();
          if (!menu || hands_.swiping()) return;
          if (detailOpen()) {
            hands_.Tap(menu->detailBox->closeButton.get());
            return;
          }
          const int32_t id = BetterItem(tab, AvoidedGun());
          game::EquipmentBoxData* cell = id >= 0 ? CellOf(*menu, id) : nullptr;
          if (!cell) return;
          SceneObject* equip = cell->equipButton.get();
          SceneObject* button = !BotView::Shown(equip) && Shown(cell->viewButton2) ? cell->viewButton2.get() : equip;
          if (hands_.Tap(button)) {
            if (button == equip) ++itemsEquipped_;
          } else if (!BotHands::CanTap(button)) {
            ScrollToward(*menu, button);
          }
        },
        [this, tab, detailOpen] { return BetterItem(tab, AvoidedGun()) < 0 && !detailOpen(); }, 8));
    auto l = LevelWorn(tab);
    t.Add(l.run, l.timeout);
  }
  auto c = PressUntil(menu_, "close", [this] { return !menu_.IsOpen(); });
  t.Add(c.run, c.timeout);
  // A visit that bought and wore nothing (what it wanted did not take) waits
  // a while, so the other errands get their turns.
  t.Add([this, before = Progress()] {
    if (Progress() == before) upgradesIdleUntil_ = Now() + kIdleUpgradesWait;
    return true;
  });
  return t;
}

// The next buddy the level allows, bought when the coins cover it: the
// carousel turned to it with its next button, then its purchase.
BotTask CityPlayer::BuddyTask() {
  BotTask t("buddies");
  bool affordable = false;
  const int32_t id = NextBuddy(affordable);
  auto open = PressUntil(hud_, "buddies", [this] { return buddies_.IsOpen() && buddies_.Offers("next"); });
  t.Add(open.run, open.timeout);
  auto turned = std::make_shared<float>(-100.0f);
  t.Add(
      [this, id, turned] {
        game::BuddyViewHandler* b = game::BuddyViewHandler::instance.get();
        if (!b || !buddies_.IsOpen()) return false;
        if (b->currentIndex() == id) return true;
        // One step at a time: each tap (or drag) waits for the carousel to move.
        if (Now() - *turned >= 0.5f &&
            (TurnCarousel(b->scrollSnapRect.get(), id - b->currentIndex()) ||
             hands_.Tap(BuddyBoxBeside(b->scrollSnapRect.get(), id)) ||
             buddies_.Press(hands_, OneBack(b->scrollSnapRect.get(), id) ? "previous" : "next")))
          *turned = Now();
        return false;
      },
      20);
  auto buy = PressUntil(buddies_, "buy", [id, this] {
    auto owned = game::GameData::localBuddyMap->find(id);
    const bool has = owned != game::GameData::localBuddyMap->end() && owned->second && owned->second->getHasUnlocked();
    if (has) ++buddiesBought_;
    return has;
  });
  t.Add(buy.run, buy.timeout);
  auto close = PressUntil(buddies_, "close", [this] { return !buddies_.IsOpen(); });
  t.Add(close.run, close.timeout);
  return t;
}

// The next car the level allows, bought when the coins cover it (the
// carousel turned to it), and the owned car with the most seats in use.
BotTask CityPlayer::CarTask() {
  BotTask t("car");
  bool affordable = false;
  int32_t id = NextCar(affordable);
  const bool buy = id >= 0 && affordable;
  if (!buy) id = BestCar();
  t.Add(PressUntil(hud_, "cars", [this] { return cars_.IsOpen() && cars_.Offers("next"); }));
  auto turned = std::make_shared<float>(-100.0f);
  t.Add(
      [this, id, turned] {
        game::CarViewHandler* c = game::CarViewHandler::instance.get();
        if (!c || !cars_.IsOpen()) return false;
        if (c->currentIndex() == id) return true;
        if (Now() - *turned >= 0.5f &&
            (TurnCarousel(c->scrollSnapRect.get(), id - c->currentIndex()) ||
             cars_.Press(hands_, OneBack(c->scrollSnapRect.get(), id) ? "previous" : "next")))
          *turned = Now();
        return false;
      },
      20);
  auto owned = [id] {
    auto it = game::GameData::localCarMap->find(id);
    return it != game::GameData::localCarMap->end() && it->second && it->second->getHasUnlocked();
  };
  if (buy)
    t.Add(PressUntil(cars_, "buy", [this, owned] {
      if (!owned()) return false;
      ++carsBought_;
      return true;
    }));
  t.Add(PressUntil(cars_, "use", [id, owned] { return !owned() || game::GameData::localCurrentCar() == id; }));
  t.Add(PressUntil(cars_, "close", [this] { return !cars_.IsOpen(); }));
  return t;
}

// The team: an owned buddy on each free seat (the seat's tap opens the
// selector, which lists the buddies sitting nowhere), then a level for a
// seated buddy the coins cover.
BotTask CityPlayer::TeamTask() {
  BotTask t("team");
  auto open = PressUntil(hud_, "team", [this] { return team_.IsOpen(); });
  t.Add(open.run, open.timeout);
  // The strongest buddy sitting nowhere takes the seat of a weaker one (or
  // an empty seat): the seat viewed, its buddy removed (the selector then
  // opens), the buddy picked from the selector's list.
  int32_t buddy = -1;
  const int32_t seat = SeatToChange(AvoidedGun(), buddy);
  if (seat >= 0) {
    auto view = PressUntil(team_, "seat " + std::to_string(seat), [seat] {
      game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
      return team && team->currentView == seat;
    });
    t.Add(view.run, view.timeout);
    auto freed = PressUntil(team_, "remove", [this, seat] {
      return game::TeammateViewHandler::Seated(seat) < 0 && selector_.IsOpen();
    });
    t.Add(freed.run, freed.timeout);
    // The list's boxes lie one over another under its close button: the
    // buddy's box is tapped where it shows, else (out of reach) the box that
    // shows, so the seat is not left empty.
    auto since = std::make_shared<float>(-1.0f);
    auto sit = Try(
        [this, buddy, since] {
          game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
          game::TeammateViewSelectBuddyHandler* list = team ? team->selectBuddyHandler.get() : nullptr;
          if (!list || !selector_.IsOpen()) return;
          if (*since < 0) *since = Now();
          constexpr float kFallbackAfter = 2;
          platform::Vec2 at;
          SceneObject* shown = nullptr;
          for (const auto& box : list->boxes) {
            SceneObject* o = ObjectOf(box);
            if (!o || !box->data || !BotHands::ShownPoint(o, at)) continue;
            if (box->data->getId() == buddy) {
              shown = o;
              break;
            }
            if (!shown && Now() - *since >= kFallbackAfter) shown = o;
          }
          hands_.TapShown(shown);
        },
        [seat] { return game::TeammateViewHandler::Seated(seat) >= 0; }, 6);
    t.Add(sit.run, sit.timeout);
    t.Add([this, seat] {
      if (game::TeammateViewHandler::Seated(seat) >= 0) ++buddiesSeated_;
      return true;
    });
  }
  // The seat with a level the coins cover, looked up at each try; the
  // levels are counted as they show.
  auto taps = std::make_shared<int32_t>(0);
  auto sum = std::make_shared<int32_t>(BuddyLevels());
  auto count = [this, sum] {
    const int32_t levels = BuddyLevels();
    if (levels > *sum) buddyLevelUps_ += levels - *sum;
    *sum = levels;
  };
  t.Add(
      [this, taps, count] {
        count();
        const int32_t s = SeatToLevel();
        game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
        if (s < 0 || *taps >= kLevelUpsPerVisit || !team || !team_.IsOpen()) return true;
        if (team->currentView != s) {
          team_.Press(hands_, "seat " + std::to_string(s));
          return false;
        }
        if (team_.Press(hands_, "level up")) ++*taps;
        return false;
      },
      20);
  auto close = PressUntil(team_, "close", [this, count] {
    count();
    return !team_.IsOpen();
  });
  t.Add(close.run, close.timeout);
  return t;
}

namespace {

// A tower room kind that pays coins at its collect button.
bool TowerShop(int32_t room) {
  auto row = game::GameDatabase::towerBuildingMap.find(room);
  return row != game::GameDatabase::towerBuildingMap.end() && row->second && row->second->getBuildingType() == 2;
}

// A shop room whose countdown ran out: its pay waits at its collect button.
bool ShopDue() {
  for (const auto& [id, floor] : *game::GameData::localTowerMap)
    if (floor && floor->getHasUnlocked() && TowerShop(floor->getItemId()) && floor->getCount() < 1) return true;
  return false;
}

}  // namespace

// The tower: the shop rooms collected, a room on an empty floor when
// special points allow (a casino room not built yet, else the cheapest),
// else the next floor when coins and special points do; then a stock
// trade, a sic bo roll and a slot spin where their rooms stand.
BotTask CityPlayer::TowerTask() {
  BotTask t("tower");
  // The PvP button beside the boss button enters the tower too: every
  // other visit goes in by it.
  t.Add(PressUntil(hud_, towerVisits_ % 2 == 1 ? "pvp" : "tower", [this] { return tower_.IsOpen() && !Loading(); }, 10));
  // The entering sequence ignores taps on the floors until it has ended.
  t.Add(
      [this] {
        game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
        if (!tower) return false;
        if (tower->TapBlocked()) return false;
        ++towerVisits_;
        return true;
      },
      10);
  // The shop rooms whose collect button shows (from the tower's first tick
  // on), the floor dragged into view and the button tapped, twice at most;
  // a collection counts once its revenue is booked.
  auto tries = std::make_shared<std::map<const void*, int32_t>>();
  auto revenue = std::make_shared<int64_t>(-1);
  auto since = std::make_shared<float>(-1.0f);
  t.Add(
      [this, tries, revenue, since] {
        game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
        if (!tower) return false;
        const int64_t booked = game::GameData::getCountingData(game::CountingDataType::ShopRevenus);
        if (*revenue >= 0 && booked != *revenue) ++shopsCollected_;
        *revenue = booked;
        if (*since < 0) *since = Now();
        if (!hands_.ready() || hands_.swiping()) return false;
        for (const auto& box : tower->boxes) {
          if (!box || !box->data || box->data->getItemId() < 0 || box->data->getCount() >= 1) continue;
          if (!TowerShop(box->data->getItemId()) || !Shown(box->actionButton)) continue;
          int32_t& n = (*tries)[box.get()];
          if (n >= 2) continue;
          if (DragToFloor(*box)) return false;
          ++n;
          TapFloor(*box, true);
          return false;
        }
        // The collect buttons show at the tower's first tick after it opened.
        return Now() - *since >= 1.5f || !ShopDue();
      },
      20);
  // Now and then the tower's panels are looked at.
  t.Add([this] {
    if (TowerLookWanted()) planner_.running()->Then(TowerLook());
    return true;
  });
  // Held by a boss, the fighting rooms' levels and buddies come before new
  // rooms and floors; otherwise they take the points the building leaves.
  const auto care = [this] {
    std::deque<BotTask::Step> steps = TowerRoomCare();
    if (!steps.empty()) planner_.running()->Then(std::move(steps));
    return true;
  };
  const bool held = HeldByBoss();
  if (held) t.Add(care);
  // An empty floor gets a room when its list offers one the special points
  // cover; else the next floor is bought when coins and special points do.
  t.Add([this] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower) return false;
    for (const auto& box : tower->boxes)
      if (box && box->data && box->data->getHasUnlocked() && box->data->getItemId() == -1 && tower->createRoomHandler) {
        planner_.running()->Then(TowerRoomBuild(box->data->getId()));
        return true;
      }
    planner_.running()->Then(TowerFloorPurchase());
    return true;
  });
  if (!held) t.Add(care);
  // The casino rooms: a stock trade, a sic bo roll, a slot spin.
  t.Add([this] {
    casinoCoinsBefore_ = game::GameData::coin();
    std::deque<BotTask::Step> steps;
    for (int32_t room : {3, 13, 14})
      if (TowerRoom(room))
        for (auto& s : TowerGame(room)) steps.push_back(std::move(s));
    if (!steps.empty()) planner_.running()->Then(std::move(steps));
    return true;
  });
  // Leave: the casino's result is booked, the city drives on.
  t.Add(PressUntil(tower_, "close", [this] {
    if (tower_.IsOpen()) return false;
    casinoBalance_ += game::GameData::coin() - casinoCoinsBefore_;
    return true;
  }));
  return t;
}

namespace {

// The tower's floor box showing the floor `match` picks.
template <typename Match>
game::TowerBuildingBoxData* FloorBox(Match match) {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  if (!tower) return nullptr;
  for (const auto& box : tower->boxes)
    if (box && box->data && box->data->getHasUnlocked() && match(*box->data)) return box.get();
  return nullptr;
}

game::TowerViewCreateRoomHandler* RoomList() {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  return tower ? tower->createRoomHandler.get() : nullptr;
}

int64_t TowerRooms();

// Special points the tower leaves for the next underground floor once it
// holds a few rooms (the rooms would take every point the travels bring).
int32_t UndergroundReserve() {
  constexpr int64_t kRoomsBeforeReserve = 4;
  const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
  if (TowerRooms() < kRoomsBeforeReserve || n >= CityPlayer::kUndergroundFloorsWanted) return 0;
  return game::Formula::getUndergroundPurchaseFloorBySpecialPoint(n);
}

// The next casino room not built yet (the stock market, sic bo, then the
// slot machine), -1 when all stand.
int32_t NextCasinoRoom() {
  for (int32_t room : {3, 13, 14})
    if (!TowerRoom(room)) return room;
  return -1;
}

// Special points the tower keeps for the next casino room: the slot
// machine's costs more than a travel brings, so other rooms, floors and
// (past a few levels) the fighting rooms' levels wait for it.
int32_t CasinoReserve() {
  auto row = game::GameDatabase::towerBuildingMap.find(NextCasinoRoom());
  return row == game::GameDatabase::towerBuildingMap.end() ? 0 : row->second->getUnlockValue();
}

bool EmptyTowerFloor() {
  for (const auto& [id, floor] : *game::GameData::localTowerMap)
    if (floor && floor->getHasUnlocked() && floor->getItemId() == -1) return true;
  return false;
}

// The room kind the tower still lacks that comes next: the next casino
// room, else the cheapest kind not built yet; -1 when every kind stands.
int32_t MissingRoom() {
  if (const int32_t casino = NextCasinoRoom(); casino >= 0) return casino;
  int32_t best = -1, cost = 0;
  for (const auto& [id, row] : game::GameDatabase::towerBuildingMap)
    if (row && !TowerRoom(id) && (best < 0 || row->getUnlockValue() < cost)) {
      best = id;
      cost = row->getUnlockValue();
    }
  return best;
}

// Special points for the missing room kind and, with no empty floor, the
// floor it needs (while the tower has floors left to buy).
int32_t RoomKindReserve() {
  const int32_t room = MissingRoom();
  auto row = game::GameDatabase::towerBuildingMap.find(room);
  if (row == game::GameDatabase::towerBuildingMap.end()) return 0;
  if (EmptyTowerFloor()) return row->second->getUnlockValue();
  const int32_t maxFloor = game::GameData::localCurrentTowerMaxFloor();
  if (maxFloor > 20 || maxFloor >= static_cast<int32_t>(game::GameDatabase::towerBuildingMap.size()) + 1) return 0;
  return row->second->getUnlockValue() + game::Formula::getTowerPurchaseFloorBySpecialPoint(maxFloor);
}

// What the fighting rooms' levels leave: the underground floor's points,
// the next casino room's once every fighting room has a few levels, and
// the next missing room kind's (with its floor) once they have more.
int32_t LevelReserve() {
  constexpr int32_t kLevelsBeforeSaving = 5, kLevelsBeforeRooms = 8;
  int32_t lowest = -1;
  for (int32_t room : CityPlayer::kFightingRooms)
    if (auto floor = TowerRoom(room); floor && (lowest < 0 || floor->getLevel() < lowest)) lowest = floor->getLevel();
  if (lowest >= kLevelsBeforeRooms) return UndergroundReserve() + RoomKindReserve();
  return UndergroundReserve() + (lowest >= kLevelsBeforeSaving ? CasinoReserve() : 0);
}

bool RoomListOpen() {
  game::TowerViewCreateRoomHandler* rooms = RoomList();
  return rooms && BotView::Shown(&rooms->object());
}

// The panel a casino room opens: the stock market, sic bo or the slot machine.
SceneObject* CasinoPanel(int32_t room) {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  if (!tower) return nullptr;
  if (room == 3) return ObjectOf(tower->stockViewHandler);
  if (room == 13) return ObjectOf(tower->sicBoGameHandler);
  return ObjectOf(tower->slotMachineHandler);
}

bool CasinoOpen(int32_t room) { return BotView::Shown(CasinoPanel(room)); }

SceneObject* CasinoButton(int32_t room, std::string_view name) {
  SceneObject* panel = CasinoPanel(room);
  return panel ? BotView::ButtonNamed(panel, name) : nullptr;
}

game::TowerViewBuildingInfoHandler* RoomInfo() {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  return tower ? tower->buildingInfoHandler.get() : nullptr;
}

bool RoomInfoOpen() { return RoomInfo() && BotView::Shown(RoomInfo()->group); }
bool BuddyListOpen() { return RoomInfo() && BotView::Shown(RoomInfo()->selectBuddyUI); }

std::shared_ptr<game::UserUnlockItem> TowerFloor(int32_t floor) {
  auto it = game::GameData::localTowerMap->find(floor);
  return it == game::GameData::localTowerMap->end() ? nullptr : it->second;
}

// An owned buddy no tower room holds, or -1.
int32_t FreeTowerBuddy() {
  for (const auto& [id, owned] : *game::GameData::localBuddyMap)
    if (owned && owned->getHasUnlocked() && !game::TowerViewBuildingInfoHandler::HasUsedBuddyMap(id)) return id;
  return -1;
}

// How a player ranks its buddies: the quality its stars show, then its level.
std::pair<int32_t, int32_t> BuddyRank(int32_t id) {
  auto row = game::GameDatabase::buddyMap.find(id);
  auto owned = game::GameData::localBuddyMap->find(id);
  if (row == game::GameDatabase::buddyMap.end() || !row->second || owned == game::GameData::localBuddyMap->end() ||
      !owned->second)
    return {-1, -1};
  return {row->second->getQuality(), owned->second->getLevel()};
}

// The strongest owned buddy no tower room holds, or -1.
int32_t StrongestFreeTowerBuddy() {
  int32_t best = -1;
  for (const auto& [id, owned] : *game::GameData::localBuddyMap)
    if (owned && owned->getHasUnlocked() && !game::TowerViewBuildingInfoHandler::HasUsedBuddyMap(id) &&
        (best < 0 || BuddyRank(id) > BuddyRank(best)))
      best = id;
  return best;
}

// A room's buddy that a free one outranks by a quality: swapped for it.
bool RoomBuddySwapWanted(const game::UserUnlockItem& floor) {
  const int32_t free = StrongestFreeTowerBuddy();
  return floor.getAssignId() >= 0 && free >= 0 && BuddyRank(free).first > BuddyRank(floor.getAssignId()).first;
}

// The room's next level, when the special points cover it with `keep` left over.
bool RoomLevelAffordable(const game::UserUnlockItem& floor, int32_t keep) {
  auto row = game::GameDatabase::towerBuildingMap.find(floor.getItemId());
  if (row == game::GameDatabase::towerBuildingMap.end() || floor.getLevel() >= row->second->getMaxLevel()) return false;
  return game::GameData::HasEnoughSpecialPoint(game::Formula::getTowerLevelUpBySpecialPoint(floor.getLevel()) + keep);
}

}  // namespace

bool CityPlayer::TapFloor(game::TowerBuildingBoxData& box, bool collect) {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  SceneObject* button = collect ? box.actionButton.get() : box.selectButton.get();
  if (!tower || !button) return false;
  // The collect button's collider stands in front of the floor, on its right.
  const platform::Vec3 at =
      collect ? button->transform().TransformPoint({35, 0, -25}) : button->transform().position();
  // A HUD button over that point (the underground's, beside the tower's
  // floors) would take the tap instead: the floor waits for a drag.
  if (platform::Camera* camera = tower->towerCamera.get()) {
    const platform::Vec3 screen = camera->WorldToScreenPoint(at);
    for (platform::Transform* t = platform::UiEvents::PickUi({screen.x, screen.y}) ? &platform::UiEvents::PickUi({screen.x, screen.y})->transform() : nullptr; t;
         t = t->parent())
      if (auto* b = t->object().Get<platform::Button>(); b && b->isActiveAndEnabled()) return false;
  }
  return hands_.TapWorld(at, tower->towerCamera.get());
}

BotTask::Step CityPlayer::Try(std::function<void()> act, std::function<bool()> done, float patience) {
  // A tap the screen does not answer is given up after a while, so one
  // room's panel does not end the whole visit.
  auto since = std::make_shared<float>(-1.0f);
  return {[act = std::move(act), done = std::move(done), since, patience] {
            if (done()) return true;
            const float now = Now();
            if (*since < 0) *since = now;
            if (now - *since >= patience) return true;
            act();
            return false;
          },
          patience + 2};
}

BotTask::Step CityPlayer::TryTap(ScreenAdapter::Finder button, std::function<bool()> done, float patience) {
  return Try(
      [this, button = std::move(button)] {
        if (SceneObject* b = button()) hands_.Tap(b);
      },
      std::move(done), patience);
}

BotTask::Step CityPlayer::TapFloorUntil(std::function<bool(const game::UserUnlockItem&)> match,
                                        std::function<bool()> done) {
  return Try(
      [this, match = std::move(match)] {
        if (!hands_.ready() || hands_.swiping()) return;
        game::TowerBuildingBoxData* box = FloorBox(match);
        if (box && !DragToFloor(*box)) TapFloor(*box, false);
      },
      std::move(done), 10);
}

bool CityPlayer::DragToFloor(game::TowerBuildingBoxData& box) {
  // A floor out of the tower camera's view (the view stays where the last
  // floor was built) is brought in by dragging the tower: the view moves
  // while the finger is held away from where it went down.
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  platform::Camera* camera = tower ? tower->towerCamera.get() : nullptr;
  SceneObject* button = box.selectButton.get();
  if (!camera || !button || !tower->CanDrag()) return false;
  const float h = camera->pixelHeight();
  const platform::Vec3 at = button->transform().position();
  const float y = camera->WorldToScreenPoint(at).y;
  if (y >= h * 0.2f && y <= h * 0.8f) return false;
  // A finger pushed a quarter of the screen up (for a floor below) or down
  // moves the view half a unit a physics step; it is held there about as
  // long as the floor's distance takes, then lifted (the view coasts on a
  // few units).
  const float perUnit = std::abs(camera->WorldToScreenPoint(at + platform::Vec3{0, 1, 0}).y - y);
  const float units = perUnit > 0 ? std::abs(h * 0.5f - y) / perUnit : 0;
  constexpr float kUnitsPerStep = 0.5f, kCoast = 5, kLongest = 4;
  const float hold = std::clamp((units - kCoast) / kUnitsPerStep * platform::Time::fixedStep, 0.0f, kLongest);
  return hands_.SwipeFrom({camera->pixelWidth() * 0.5f, h * 0.5f}, {0, y < h * 0.5f ? h * 0.25f : -h * 0.25f}, hold);
}

std::deque<BotTask::Step> CityPlayer::TowerFloorPurchase() {
  const int32_t maxFloor = game::GameData::localCurrentTowerMaxFloor();
  const bool floorLeft =
      maxFloor < static_cast<int32_t>(game::GameDatabase::towerBuildingMap.size()) + 1 && maxFloor <= 20;
  if (!floorLeft || !game::GameData::HasEnoughCoin(game::Formula::getTowerPurchaseFloorByCoin(maxFloor)) ||
      !game::GameData::HasEnoughSpecialPoint(game::Formula::getTowerPurchaseFloorBySpecialPoint(maxFloor) +
                                             UndergroundReserve() + (EmptyTowerFloor() ? CasinoReserve() : 0)))
    return {};
  return {PressUntil(tower_, "buy floor", [this] { return confirm_.IsOpen(); }, 3), Confirm(),
          {[this, maxFloor] {
            if (game::GameData::localCurrentTowerMaxFloor() > maxFloor) ++towerFloorsBought_;
            return true;
          }}};
}

std::deque<BotTask::Step> CityPlayer::TowerRoomBuild(int32_t floor) {
  // The empty floor's tap opens its room list; each tab is read, and the
  // best room the special points cover (a casino room not built yet, else
  // the cheapest) is picked on its tab and confirmed.
  struct Pick {
    int32_t id = -1, tab = 0, cost = 0;
  };
  auto pick = std::make_shared<Pick>();
  std::deque<BotTask::Step> steps;
  steps.push_back(TapFloorUntil([floor](const auto& d) { return d.getId() == floor; }, RoomListOpen));
  game::TowerViewCreateRoomHandler* list = RoomList();
  const int32_t tabs = list ? std::max<int32_t>(1, static_cast<int32_t>(list->switchButtons.size())) : 1;
  const auto onTab = [](int32_t tab) {
    return [tab] {
      game::TowerViewCreateRoomHandler* rooms = RoomList();
      return rooms && RoomListOpen() && rooms->currentView == tab;
    };
  };
  const auto tabButton = [](int32_t tab) {
    return [tab]() -> SceneObject* {
      game::TowerViewCreateRoomHandler* rooms = RoomList();
      if (!rooms || !RoomListOpen() || tab >= static_cast<int32_t>(rooms->switchButtons.size())) return nullptr;
      return ObjectOf(rooms->switchButtons[static_cast<size_t>(tab)]);
    };
  };
  for (int32_t tab = 0; tab < tabs; ++tab) {
    if (tabs > 1) steps.push_back(TryTap(tabButton(tab), onTab(tab), 2));
    steps.push_back({[pick, tab] {
      game::TowerViewCreateRoomHandler* rooms = RoomList();
      if (!rooms || !RoomListOpen()) return true;
      const auto casino = [](int32_t id) { return id == 3 || id == 13 || id == 14; };
      for (const auto& r : rooms->boxes) {
        if (!r || !r->data || !r->object().activeInHierarchy()) continue;
        const int32_t id = r->data->getId();
        const int32_t cost = r->data->getUnlockValue();
        // The fighting rooms (0 to 2) and the next casino room do not wait for it.
        if (!game::GameData::HasEnoughSpecialPoint(cost + UndergroundReserve() +
                                                   (id == NextCasinoRoom() || id <= 2 ? 0 : CasinoReserve())))
          continue;
        const bool better = pick->id < 0 || (casino(id) && !casino(pick->id)) ||
                            (casino(id) == casino(pick->id) && cost < pick->cost);
        if (better) *pick = {id, tab, cost};
      }
      return true;
    }});
  }
  steps.push_back({[this, pick, onTab, tabButton, tabs] {
    if (!RoomListOpen()) return true;
    if (pick->id < 0) {
      std::deque<BotTask::Step> next{TryTap(
          [] { return RoomList() ? BotView::ButtonNamed(&RoomList()->object(), "Close") : nullptr; },
          [] { return !RoomListOpen(); }, 2)};
      for (auto& s : TowerFloorPurchase()) next.push_back(std::move(s));
      planner_.running()->Then(std::move(next));
      return true;
    }
    const int32_t room = pick->id;
    std::deque<BotTask::Step> next;
    if (tabs > 1) next.push_back(TryTap(tabButton(pick->tab), onTab(pick->tab), 2));
    next.push_back(TapUntil(
        [room]() -> SceneObject* {
          game::TowerViewCreateRoomHandler* rooms = RoomList();
          if (!rooms || !RoomListOpen()) return nullptr;
          for (const auto& r : rooms->boxes)
            if (r && r->data && r->data->getId() == room && r->object().activeInHierarchy()) return &r->object();
          return nullptr;
        },
        [this] { return confirm_.IsOpen(); }, 3));
    next.push_back(Confirm());
    next.push_back({[this, room] {
      if (TowerRoom(room)) ++roomsBuilt_;
      return true;
    }});
    planner_.running()->Then(std::move(next));
    return true;
  }});
  return steps;
}

std::deque<BotTask::Step> CityPlayer::TowerGame(int32_t room) {
  // The room's floor is tapped through the tower camera to open its panel.
  std::deque<BotTask::Step> steps;
  steps.push_back(
      TapFloorUntil([room](const auto& d) { return d.getItemId() == room; }, [room] { return CasinoOpen(room); }));
  for (auto& s : CasinoGame(room)) steps.push_back(std::move(s));
  return steps;
}

std::deque<BotTask::Step> CityPlayer::CasinoGame(int32_t room) {
  // On the open panel: one game, then its close.
  std::deque<BotTask::Step> steps;
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  if (!tower) return steps;
  if (room == 3) {
    // One trade on the first stock: sold when held, else bought.
    auto had = std::make_shared<int32_t>(-1);
    const auto held = [] {
      auto it = game::GameData::localStockMap->find(0);
      return it == game::GameData::localStockMap->end() ? nullptr : it->second.get();
    };
    steps.push_back(TryTap(
        [had, held]() -> SceneObject* {
          game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
          game::StockViewHandler* stocks = tv ? tv->stockViewHandler.get() : nullptr;
          game::StockAnimationHandler* first = stocks && CasinoOpen(3) ? stocks->stockAnimations[0].get() : nullptr;
          if (!first || !held()) return nullptr;
          if (*had < 0) *had = held()->getHasBought() ? 1 : 0;
          return *had ? first->sellButton.get() : first->buyButton.get();
        },
        [this, had, held] {
          if (*had < 0 || !held() || held()->getHasBought() == (*had == 1)) return false;
          ++stockTrades_;
          return true;
        },
        2));
  } else if (room == 13) {
    // The smallest chip (picked, as it shows no pick) on the first box,
    // rolled; the game ended once the dice settle.
    auto picked = std::make_shared<bool>(false);
    steps.push_back(Try(
        [this, picked] {
          if (!*picked && hands_.Tap(CasinoButton(13, "Chip_0"))) *picked = true;
        },
        [this, picked] {
          game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
          return *picked && hands_.ready() && tv && tv->sicBoGameHandler && tv->sicBoGameHandler->_selectedCoinIndex == 0;
        },
        3));
    steps.push_back(TryTap([] { return CasinoButton(13, "Box_0"); }, [] {
      game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
      return !tv || !tv->sicBoGameHandler || tv->sicBoGameHandler->totalInvest() > 0;
    }));
    auto rolled = std::make_shared<bool>(false);
    steps.push_back(TryTap([] { return CasinoButton(13, "Roll"); }, [this, rolled] {
      game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
      if (!tv || !tv->sicBoGameHandler || tv->sicBoGameHandler->_isDone) return false;
      ++sicBoRolls_;
      *rolled = true;
      return true;
    }));
    steps.push_back(Try([] {}, [] {
      game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
      return !tv || !tv->sicBoGameHandler || tv->sicBoGameHandler->_isDone;
    }, 10));
    auto ended = std::make_shared<bool>(false);
    steps.push_back(Try(
        [this, rolled, ended] {
          SceneObject* end = *rolled ? CasinoButton(13, "EndGame") : nullptr;
          if (end && hands_.Tap(end)) *ended = true;
        },
        [rolled, ended] { return !*rolled || *ended; }, 2));
  } else {
    // The smallest bet (every third spin the next one up, when the coins
    // spare it), a spin, and each reel stopped on its button.
    const int32_t bet = slotSpins_ % 3 == 2 && game::GameData::HasEnoughCoin(kSlotRaiseCoins) ? 1 : 0;
    steps.push_back(TryTap([bet] { return CasinoButton(14, "Bet_" + std::to_string(bet)); }, [bet] {
      game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
      return tv && tv->slotMachineHandler && tv->slotMachineHandler->_selectedCoinIndex == bet;
    }));
    steps.push_back(TryTap([] { return CasinoButton(14, "Spin"); }, [this] {
      game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
      if (!tv || !tv->slotMachineHandler || tv->slotMachineHandler->_isDone) return false;
      ++slotSpins_;
      return true;
    }));
    steps.push_back(Try(
        [this] {
          game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
          game::SlotMachineHandler* slot = tv ? tv->slotMachineHandler.get() : nullptr;
          if (!slot) return;
          for (const auto& reel : slot->machineBoxes)
            if (reel && !reel->IsDone() && reel->stopButton) {
              hands_.Tap(&reel->stopButton->object());
              return;
            }
        },
        [] {
          game::TowerViewHandler* tv = game::TowerViewHandler::instance.get();
          return !tv || !tv->slotMachineHandler || tv->slotMachineHandler->_isDone;
        },
        12));
  }
  steps.push_back(TryTap([room] { return CasinoButton(room, "Close"); }, [room] { return !CasinoOpen(room); }, 3));
  return steps;
}

std::deque<BotTask::Step> CityPlayer::TowerRoomCare() {
  // The lowest room first, so the three rise together.
  std::vector<std::pair<int32_t, int32_t>> rooms;  // level, floor
  for (int32_t room : kFightingRooms) {
    auto floor = TowerRoom(room);
    if (!floor) continue;
    const bool buddy = (floor->getAssignId() < 0 && FreeTowerBuddy() >= 0) || RoomBuddySwapWanted(*floor);
    if (buddy || RoomLevelAffordable(*floor, LevelReserve())) rooms.emplace_back(floor->getLevel(), floor->getId());
  }
  std::stable_sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::deque<BotTask::Step> steps;
  for (const auto& room : rooms)
    for (auto& s : TowerRoomCare(room.second)) steps.push_back(std::move(s));
  return steps;
}

std::deque<BotTask::Step> CityPlayer::RoomBonusAndSwap(int32_t floor) {
  std::deque<BotTask::Step> steps;
  // The first room panel of a run: its bonus caption read once.
  if (!roomCaptionRead_) {
    roomCaptionRead_ = true;
    steps.push_back(Try(
        [this] {
          game::TowerViewBuildingInfoHandler* info = RoomInfo();
          SceneObject* caption = info && RoomInfoOpen() ? BotView::ButtonNamed(info->group.get(), "BonusCaption") : nullptr;
          if (caption && hands_.Tap(caption)) ++roomCaptionsRead_;
        },
        [this] { return roomCaptionsRead_ > 0 || !RoomInfoOpen(); }, 2));
  }
  // A buddy a free one outranks leaves the room by its remove button; the
  // list then gives the room the stronger one.
  auto removed = std::make_shared<bool>(false);
  steps.push_back(TryTap(
      [floor, removed]() -> SceneObject* {
        auto f = TowerFloor(floor);
        game::TowerViewBuildingInfoHandler* info = RoomInfo();
        if (!f || !info || !RoomInfoOpen() || !RoomBuddySwapWanted(*f)) return nullptr;
        *removed = true;
        return info->removeBuddyButton.get();
      },
      [this, floor, removed] {
        auto f = TowerFloor(floor);
        if (f && RoomInfoOpen() && RoomBuddySwapWanted(*f)) return false;
        if (*removed && f && f->getAssignId() < 0) ++roomBuddySwaps_;
        return true;
      },
      2));
  return steps;
}

std::deque<BotTask::Step> CityPlayer::TowerRoomCare(int32_t floor) {
  // The room's floor tapped through the tower camera opens its info panel.
  std::deque<BotTask::Step> steps;
  steps.push_back(TapFloorUntil([floor](const auto& d) { return d.getId() == floor; }, RoomInfoOpen));
  for (auto& s : RoomBonusAndSwap(floor)) steps.push_back(std::move(s));
  // A room without a buddy gets the first free one from the panel's list.
  const auto buddyWanted = [floor] {
    auto f = TowerFloor(floor);
    return RoomInfoOpen() && f && f->getAssignId() < 0 && FreeTowerBuddy() >= 0;
  };
  steps.push_back(TryTap(
      [buddyWanted]() -> SceneObject* {
        return buddyWanted() && !BuddyListOpen() ? BotView::ButtonNamed(RoomInfo()->group.get(), "SelectBuddy") : nullptr;
      },
      [buddyWanted] { return !buddyWanted() || BuddyListOpen(); }, 2));
  auto chosen = std::make_shared<bool>(false);
  steps.push_back(Try(
      [this, chosen] {
        game::TowerViewBuildingInfoHandler* info = RoomInfo();
        if (!info || !BuddyListOpen()) return;
        // The strongest the list shows.
        SceneObject* best = nullptr;
        std::pair<int32_t, int32_t> bestRank{-2, -2};
        for (const auto& box : info->boxes)
          if (box && box->data && BotView::Shown(&box->object()) && BuddyRank(box->data->getId()) > bestRank) {
            best = &box->object();
            bestRank = BuddyRank(box->data->getId());
          }
        if (best && hands_.Tap(best)) *chosen = true;
      },
      [this, floor, chosen] {
        if (BuddyListOpen()) return false;
        auto f = TowerFloor(floor);
        if (*chosen && f && f->getAssignId() >= 0) ++roomBuddies_;
        *chosen = false;
        return true;
      },
      2));
  // A list left open (no buddy in it to choose) is closed.
  steps.push_back(TryTap(
      [] { return BuddyListOpen() ? BotView::ButtonNamed(RoomInfo()->selectBuddyUI.get(), "Close") : nullptr; },
      [] { return !BuddyListOpen(); }, 2));
  // Levels while the points cover them, a few a visit; each tap waits for
  // its level to show.
  auto state = std::make_shared<std::pair<int32_t, float>>(-1, -100.0f);  // level tapped at, when
  auto taps = std::make_shared<int32_t>(0);
  steps.push_back({[this, floor, state, taps] {
                     auto f = TowerFloor(floor);
                     if (!f || !RoomInfoOpen() || BuddyListOpen()) return true;
                     const int32_t level = f->getLevel();
                     const float now = Now();
                     if (state->first >= 0) {
                       if (level > state->first) {
                         ++roomLevelUps_;
                         state->first = -1;
                       } else if (now - state->second < 2 * BotHands::kTapGap) {
                         return false;
                       } else {
                         state->first = -1;  // the tap did not land: try again
                       }
                     }
                     if (*taps >= kRoomLevelsPerVisit || !RoomLevelAffordable(*f, LevelReserve())) return true;
                     SceneObject* up = BotView::ButtonNamed(RoomInfo()->group.get(), "LevelUp");
                     if (!up || !BotHands::CanTap(up)) return true;  // hidden at the top level, or covered
                     if (!hands_.Tap(up)) return false;
                     ++*taps;
                     *state = {level, now};
                     return false;
                   },
                   10});
  steps.push_back(TryTap([] { return RoomInfoOpen() ? BotView::ButtonNamed(RoomInfo()->group.get(), "Close") : nullptr; },
                         [] { return !RoomInfoOpen(); }, 3));
  return steps;
}

namespace {

game::UndergroundViewHandler* Underground() { return game::UndergroundViewHandler::instance.get(); }

bool UndergroundListOpen() {
  game::UndergroundViewHandler* u = Underground();
  return u && u->createRoomHandler && Shown(u->createRoomHandler->group);
}

bool UndergroundInfoOpen() {
  game::UndergroundViewHandler* u = Underground();
  return u && u->buildingInfoHandler && Shown(u->buildingInfoHandler->group);
}

// The stock screen the entrance opens: the underground's, else the tower's.
bool StockOpen() {
  game::UndergroundViewHandler* u = Underground();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  if (u && u->stockViewHandler) return BotView::Shown(u->stockViewHandler);
  return tower && BotView::Shown(tower->stockViewHandler);
}

// A room kind of the underground none of whose rooms stands yet and that
// its bought floors open, or -1: a player tries each kind once.
int32_t UndergroundKindMissing() {
  const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
  for (const auto& [id, row] : game::GameDatabase::undergroundBuildingMap)
    if (row && row->getUnlockFloor() < n && game::GameData::getUndergroundBonusTypeTotalCount(id) == 0) return id;
  return -1;
}

// The slot button on a bought floor whose slot matches `want` (empty, or
// built with a room kind, or the stock market's entrance) and that a tap
// reaches where the list stands, or null.
template <typename Want>
SceneObject* UndergroundSlot(Want want) {
  game::UndergroundViewHandler* u = Underground();
  if (!u || !Shown(u->group)) return nullptr;
  for (const auto& box : u->boxes) {
    if (!box || !box->data || !box->data->getHasUnlocked() || !BotView::Shown(&box->object())) continue;
    for (const auto& [index, slot] : *box->data->getUserRoomMap()) {
      if (!slot || !want(*slot) || index < 0 || static_cast<size_t>(index) >= box->roomButtons.size()) continue;
      SceneObject* button = box->roomButtons[static_cast<size_t>(index)].get();
      if (BotHands::CanTap(button)) return button;
    }
  }
  return nullptr;
}

bool EmptySlot(const game::UserUnlockItem& slot) { return !slot.getHasUnlocked(); }
bool BuiltRoom(const game::UserUnlockItem& slot) { return slot.getHasUnlocked() && slot.getItemId() >= 0; }
bool StockEntrance(const game::UserUnlockItem& slot) { return slot.getHasUnlocked() && slot.getItemId() == -2; }

bool EmptyUndergroundSlot() {
  for (const auto& [id, floor] : *game::GameData::localUndergroundMap) {
    if (!floor || !floor->getHasUnlocked()) break;  // bought in order
    for (const auto& [index, slot] : *floor->getUserRoomMap())
      if (slot && EmptySlot(*slot)) return true;
  }
  return false;
}

}  // namespace

bool CityPlayer::CloseUndergroundPanel() {
  game::UndergroundViewHandler* u = Underground();
  if (!u || !Shown(u->group)) return false;
  SceneObject* close = nullptr;
  if (StockOpen())
    close = CasinoButton(3, "Close");
  else if (UndergroundListOpen())
    close = BotView::ButtonNamed(u->createRoomHandler->group.get(), "Close");
  else if (UndergroundInfoOpen())
    close = BotView::ButtonNamed(u->buildingInfoHandler->group.get(), "Close");
  if (!close) return false;
  hands_.Tap(close);
  return true;
}

bool CityPlayer::UndergroundRoomWanted() const {
  if (game::GameData::localTutorialIndex() < kTravelShownAt || UndergroundKindMissing() < 0 || !EmptyUndergroundSlot())
    return false;
  // A first room of a kind costs a few points, and adds nothing to a fight:
  // the points the tower's next casino room and missing room kind want are
  // kept back.
  return game::GameData::HasEnoughSpecialPoint(game::Formula::getUndergroundPurchaseRoomBySpecialPoint(0) +
                                               CasinoReserve() + RoomKindReserve());
}

BotTask CityPlayer::UndergroundTask() {
  BotTask t("underground");
  const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
  const bool floor = n < kUndergroundFloorsWanted &&
                     game::GameData::HasEnoughCoin(game::Formula::getUndergroundPurchaseFloorByCoin(n)) &&
                     game::GameData::HasEnoughSpecialPoint(game::Formula::getUndergroundPurchaseFloorBySpecialPoint(n));
  if (!floor && !UndergroundRoomWanted()) return t;
  t.Add(TapUntil([] { return BotView::ButtonNamed(Hud() ? &Hud()->object() : nullptr, CityTapTargets::kUndergroundOpen); },
                 [this] { return underground_.IsOpen(); }));
  if (floor) {
    t.Add(PressUntil(underground_, "buy floor", [this] { return confirm_.IsOpen(); }, 3));
    t.Add(Confirm());
  }
  t.Add([this] {
    std::deque<BotTask::Step> steps = UndergroundRooms();
    if (!steps.empty()) planner_.running()->Then(std::move(steps));
    return true;
  });
  // A panel a step left open lies over the screen's close.
  t.Add(Try([this] { CloseUndergroundPanel(); }, [] { return !StockOpen() && !UndergroundListOpen() && !UndergroundInfoOpen(); }, 3));
  t.Add(PressUntil(underground_, "close", [this, n] {
    if (underground_.IsOpen()) return false;
    if (game::GameData::localCurrentUndergroundMaxFloor() > n) ++undergroundFloorsBought_;
    return true;
  }));
  return t;
}

std::deque<BotTask::Step> CityPlayer::UndergroundRooms() {
  std::deque<BotTask::Step> steps;
  // Each kind not built yet that the floors open, in the first empty slot:
  // the slot's tap opens the room list, the kind's purchase builds it (the
  // list then closes). The first room of a kind costs the same few points.
  const int32_t price = game::Formula::getUndergroundPurchaseRoomBySpecialPoint(0);
  int32_t points = game::GameData::specialPoint() - CasinoReserve() - RoomKindReserve();
  const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
  int32_t slots = 0;
  for (const auto& [id, floor] : *game::GameData::localUndergroundMap) {
    if (!floor || !floor->getHasUnlocked()) break;
    for (const auto& [index, slot] : *floor->getUserRoomMap()) slots += slot && EmptySlot(*slot) ? 1 : 0;
  }
  for (const auto& [id, row] : game::GameDatabase::undergroundBuildingMap) {
    const int32_t kind = id;
    if (!row || row->getUnlockFloor() >= n || game::GameData::getUndergroundBonusTypeTotalCount(kind) > 0) continue;
    if (points < price || slots < 1 || game::GameData::localTutorialIndex() < kTravelShownAt) break;
    points -= price;
    --slots;
    steps.push_back(TryTap([] { return UndergroundSlot(EmptySlot); }, UndergroundListOpen, 3));
    steps.push_back(TryTap(
        [kind]() -> SceneObject* {
          game::UndergroundViewHandler* u = Underground();
          if (!UndergroundListOpen()) return nullptr;
          for (const auto& box : u->createRoomHandler->boxes)
            if (box && box->data && box->data->getId() == kind) return box->purchaseButton.get();
          return nullptr;
        },
        [this, kind] {
          if (game::GameData::getUndergroundBonusTypeTotalCount(kind) < 1) return false;
          ++undergroundRoomsBuilt_;
          return true;
        },
        3));
    // A list the purchase did not close (nothing bought) is closed.
    steps.push_back(TryTap(
        [] { return UndergroundListOpen() ? BotView::ButtonNamed(Underground()->createRoomHandler->group.get(), "Close") : nullptr; },
        [] { return !UndergroundListOpen(); }, 2));
  }
  // A built room's info looked at and closed.
  steps.push_back(TryTap([] { return UndergroundInfoOpen() ? nullptr : UndergroundSlot(BuiltRoom); },
                         [this] {
                           if (!UndergroundInfoOpen()) return !UndergroundSlot(BuiltRoom);
                           ++undergroundRoomsViewed_;
                           return true;
                         },
                         2));
  steps.push_back(TryTap(
      [] { return UndergroundInfoOpen() ? BotView::ButtonNamed(Underground()->buildingInfoHandler->group.get(), "Close") : nullptr; },
      [] { return !UndergroundInfoOpen(); }, 2));
  // While the tower has no stock room, the stock market is played from the
  // underground's entrance.
  if (!TowerRoom(3)) {
    steps.push_back(TryTap([] { return StockOpen() ? nullptr : UndergroundSlot(StockEntrance); }, StockOpen, 2));
    steps.push_back({[this] {
      if (StockOpen()) planner_.running()->Then(CasinoGame(3));
      return true;
    }});
  }
  return steps;
}

BotTask CityPlayer::WheelTask() {
  BotTask t("wheel");
  // The wheel opens from its notice on the notice bar.
  t.Add(TapUntil(
      [] {
        game::NoticeManager* bar = game::NoticeManager::instance.get();
        if (!bar) return static_cast<SceneObject*>(nullptr);
        for (size_t i = 0; i < bar->currentNotices.size() && i < bar->noticeButtons.size(); ++i)
          if (bar->currentNotices[i].type == game::NoticeType::SpinWheel) return ObjectOf(bar->noticeButtons[i]);
        return static_cast<SceneObject*>(nullptr);
      },
      [this] { return wheel_.IsOpen(); }));
  if (!wheelHelpSeen_)
    for (BotTask::Step& step : WheelHelp()) t.Add(std::move(step));
  // The free turn, then paid turns while the diamonds cover one with both
  // potions' prices left over (a few a visit: the wheel opens only from its
  // daily notice).
  auto spun = std::make_shared<bool>(false);
  auto paid = std::make_shared<int32_t>(0);
  t.Add(
      [this, spun, paid] {
        game::SpinDrawHandler* w = game::SpinDrawHandler::instance.get();
        if (!w) return true;
        // A spin takes its price or the free turn at once; the wheel then turns until done.
        if (!w->_wheelIsDone) {
          *spun = true;
          return false;
        }
        if (*spun) {
          *spun = false;
          ++wheelSpins_;
          if (!w->_currentIsFreeSpin) {
            ++*paid;
            ++paidWheelSpins_;
          }
        }
        const int32_t keep = game::ShopViewHandler::getPurchaseItemDiamondValue(kPotionShopItems[0]) +
                             game::ShopViewHandler::getPurchaseItemDiamondValue(kPotionShopItems[1]);
        if (!w->_isFree && (*paid >= kPaidSpinsPerVisit ||
                            !game::GameData::HasEnoughDiamond(game::Formula::getSpinWheelByDiamond() + keep)))
          return true;
        wheel_.Press(hands_, "spin");
        return false;
      },
      60);
  t.Add(PressUntil(wheel_, "close", [this] { return !wheel_.IsOpen(); }));
  return t;
}

BotTask CityPlayer::RankingTask() {
  BotTask t("leaderboards");
  auto panel = [] {
    game::SettingViewHandler* settings = game::SettingViewHandler::instance.get();
    return settings ? settings->rankHandler.get() : nullptr;
  };
  auto settingsOpen = [] {
    game::SettingViewHandler* s = game::SettingViewHandler::instance.get();
    return s && Shown(s->group);
  };
  auto panelOpen = [panel] {
    game::SettingViewRankHandler* p = panel();
    return p && BotView::Shown(&p->object());
  };
  // The settings screen from the HUD, the leaderboards from it.
  t.Add(TapUntil([] { return BotView::ButtonNamed(Hud() ? &Hud()->object() : nullptr, CityTapTargets::kSettingsOpen); },
                 settingsOpen));
  t.Add(TapUntil(
      [] {
        game::SettingViewHandler* s = game::SettingViewHandler::instance.get();
        return s ? BotView::ButtonNamed(s->group.get(), "OpenLeaderboards") : nullptr;
      },
      panelOpen));
  // Each board: its tab submits and lists (the panel does both), then the rank is read.
  for (int32_t board = 0; board < 4; ++board) {
    if (board > 0)
      t.Add(TapUntil(
          [panel, board] {
            game::SettingViewRankHandler* p = panel();
            return p ? BotView::ButtonNamed(p->group.get(), "Board_" + std::to_string(board)) : nullptr;
          },
          [panel, board] {
            game::SettingViewRankHandler* p = panel();
            return p && p->currentSubView == board;
          }));
    t.Add(
        [this, panel, board] {
          game::SettingViewRankHandler* p = panel();
          if (!p || p->IsLoading()) return false;
          ++rankSubmits_;
          if (p->playerData && p->playerData->rankText) ranks_[board] = BotView::Number(p->playerData->rankText.get());
          return true;
        },
        10);
  }
  // The local view of the last board and back to the world's, each list
  // waited out.
  for (int32_t view : {1, 0}) {
    t.Add(TapUntil(
        [panel, view] {
          game::SettingViewRankHandler* p = panel();
          return p && !p->IsLoading() ? BotView::ButtonNamed(p->group.get(), "View_" + std::to_string(view)) : nullptr;
        },
        [panel, view] {
          game::SettingViewRankHandler* p = panel();
          return p && p->currentView == view;
        }));
    t.Add(
        [panel] {
          game::SettingViewRankHandler* p = panel();
          return p && !p->IsLoading();
        },
        10);
  }
  // Once a run, an icon of its own on the boards (another than the one it has).
  if (!boardIconChosen_) {
    auto iconsOpen = [panel] {
      game::SettingViewRankHandler* p = panel();
      return p && BotView::Shown(p->selectCharacterIconView.get());
    };
    t.Add(TapUntil(
        [panel] {
          game::SettingViewRankHandler* p = panel();
          return p ? BotView::ButtonNamed(p->group.get(), "ChooseIcon") : nullptr;
        },
        iconsOpen));
    t.Add(TapUntil(
        [panel, iconsOpen] {
          game::SettingViewRankHandler* p = panel();
          const std::string icon = game::PvpPanelParts::OwnIcon() == 3 ? "Icon_4" : "Icon_3";
          return p && iconsOpen() ? BotView::ButtonNamed(p->selectCharacterIconGroup.get(), icon) : nullptr;
        },
        [this, iconsOpen] {
          if (iconsOpen()) return false;
          boardIconChosen_ = true;
          return true;
        }));
  }
  t.Add(TapUntil(
      [panel] {
        game::SettingViewRankHandler* p = panel();
        return p ? BotView::ButtonNamed(p->group.get(), "Close") : nullptr;
      },
      [panelOpen] { return !panelOpen(); }));
  t.Add(TapUntil(
      [] {
        game::SettingViewHandler* s = game::SettingViewHandler::instance.get();
        return s ? BotView::ButtonNamed(s->group.get(), CityTapTargets::kSettingsClose) : nullptr;
      },
      [settingsOpen] { return !settingsOpen(); }));
  return t;
}

namespace {

game::CaptureViewHandler* CaptureMap() { return game::CaptureViewHandler::instance.get(); }

game::CaptureViewTeamHandler* CaptureTeam() {
  game::CaptureViewHandler* map = CaptureMap();
  return map ? map->teamHandler.get() : nullptr;
}

game::CaptureViewTeamSelectHandler* CaptureSelector() {
  game::CaptureViewTeamHandler* team = CaptureTeam();
  return team ? team->selectHandler.get() : nullptr;
}

bool CaptureTeamOpen() { return CaptureTeam() && BotView::Shown(&CaptureTeam()->object()); }
bool CaptureSelectorOpen() { return CaptureSelector() && BotView::Shown(&CaptureSelector()->object()); }

// The next unlocked defender, in id order, the selector still takes.
SceneObject* NextDefender() {
  game::CaptureViewTeamSelectHandler* select = CaptureSelector();
  if (!select || !CaptureSelectorOpen() || !select->CanSelect()) return nullptr;
  for (const auto& [id, defender] : *game::GameData::localCaptureDefenderMap) {
    if (!defender || !defender->getHasUnlocked() || select->hasSelected(id)) continue;
    for (const auto& box : select->boxes)
      if (box && box->index == id) return box->selectButton.get();
  }
  return nullptr;
}

// A panel of the capture map, shown.
bool PanelOpen(const SceneObject* group) { return BotView::Shown(group); }

SceneObject* MapPanelButton(std::string_view name) {
  game::CaptureViewHandler* map = CaptureMap();
  return map && Shown(map->group) ? BotView::ButtonNamed(map->group.get(), name) : nullptr;
}

game::CaptureViewBattleLogHandler* BattleLog() { return CaptureMap() ? CaptureMap()->battleLogHandler.get() : nullptr; }
game::CaptureViewDefenderHandler* Roster() { return CaptureMap() ? CaptureMap()->defenderHandler.get() : nullptr; }
game::CaptureViewRankHandler* CaptureRanks() { return CaptureMap() ? CaptureMap()->rankHandler.get() : nullptr; }
bool BattleLogOpen() { return BattleLog() && PanelOpen(BattleLog()->group.get()); }
bool RosterOpen() { return Roster() && PanelOpen(Roster()->group.get()); }
bool CaptureRanksOpen() { return CaptureRanks() && PanelOpen(CaptureRanks()->group.get()); }
bool IconsOpen() { return CaptureRanks() && PanelOpen(CaptureRanks()->selectCharacterIconView.get()); }

// The roster's first defender its lock cover still hides: the next one to
// unlock (they unlock in order), or -1.
int32_t NextLockedDefender() {
  game::CaptureViewDefenderHandler* roster = Roster();
  if (!roster) return -1;
  for (size_t i = 0; i < roster->boxes.size(); ++i)
    if (roster->boxes[i] && BotView::Shown(roster->boxes[i]->lockedGroup)) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

// Now and then on the capture map: the battle log read (and cleared once
// long), the next defender looked at and unlocked when it sells for coins
// the other purchases can spare, the capture leaderboards' views and boards
// with their loading waited out, and once an icon of its own chosen.
std::deque<BotTask::Step> CityPlayer::CaptureLook() {
  constexpr size_t kLogKept = 20;
  std::deque<BotTask::Step> steps;
  steps.push_back(TryTap([] { return MapPanelButton("Log"); }, BattleLogOpen, 2));
  steps.push_back(TryTap(
      [] {
        return BattleLogOpen() && game::GameData::localUserBattleLogMap->size() > kLogKept
                   ? BotView::ButtonNamed(BattleLog()->group.get(), "Clear")
                   : nullptr;
      },
      [] { return !BattleLogOpen() || game::GameData::localUserBattleLogMap->size() <= kLogKept; }, 2));
  steps.push_back(TryTap([] { return BattleLogOpen() ? BotView::ButtonNamed(BattleLog()->group.get(), "Close") : nullptr; },
                         [] { return !BattleLogOpen(); }, 2));
  steps.push_back(TryTap([] { return CaptureMap() ? CaptureMap()->defenderButton.get() : nullptr; }, RosterOpen, 2));
  // The next locked defender's box, or the first one when all are open.
  steps.push_back(TryTap(
      []() -> SceneObject* {
        game::CaptureViewDefenderHandler* roster = Roster();
        if (!RosterOpen() || roster->boxes.empty()) return nullptr;
        const int32_t next = std::max(0, NextLockedDefender());
        return roster->boxes[static_cast<size_t>(next)] ? roster->boxes[static_cast<size_t>(next)]->selectButton.get()
                                                        : nullptr;
      },
      [] { return RosterOpen() && Roster()->selectedBoxIndex == std::max(0, NextLockedDefender()); }, 2));
  // Its unlock, when it sells for coins the other purchases spare; counted
  // once its record is unlocked.
  auto target = std::make_shared<int32_t>(-1);
  steps.push_back(TryTap(
      [this, target]() -> SceneObject* {
        game::CaptureViewDefenderHandler* roster = Roster();
        game::CaptureViewDefenderDetailBox* detail = roster ? roster->detailBox.get() : nullptr;
        if (!RosterOpen() || !detail || !detail->defenderDatabase || !detail->userData || HeldByBoss()) return nullptr;
        if (detail->userData->getHasUnlocked() || detail->defenderDatabase->getId() != NextLockedDefender()) return nullptr;
        if (detail->defenderDatabase->getUnlockType() != 0 || !CoinsSpare(detail->defenderDatabase->getUnlockValue()))
          return nullptr;
        *target = detail->defenderDatabase->getId();
        return detail->unlockButton.get();
      },
      [this, target] {
        auto it = *target >= 0 ? game::GameData::localCaptureDefenderMap->find(*target)
                               : game::GameData::localCaptureDefenderMap->end();
        if (it == game::GameData::localCaptureDefenderMap->end() || !it->second || !it->second->getHasUnlocked())
          return false;
        ++defendersUnlocked_;
        return true;
      },
      2));
  // The team's weakest defender levelled for coins the other purchases
  // spare: its box looked at, then a few level-ups at its button.
  auto levelled = std::make_shared<int32_t>(-1);
  steps.push_back({[this, levelled] {
                     *levelled = RosterOpen() && !HeldByBoss() ? DefenderToLevel() : -1;
                     return true;
                   },
                   1});
  steps.push_back(TryTap(
      [levelled]() -> SceneObject* {
        game::CaptureViewDefenderHandler* roster = Roster();
        if (*levelled < 0 || !RosterOpen() || static_cast<size_t>(*levelled) >= roster->boxes.size()) return nullptr;
        const auto& box = roster->boxes[static_cast<size_t>(*levelled)];
        return box ? box->selectButton.get() : nullptr;
      },
      [levelled] { return *levelled < 0 || !RosterOpen() || Roster()->selectedBoxIndex == *levelled; }, 2));
  auto levels = std::make_shared<int32_t>(0);
  auto levelBefore = std::make_shared<int32_t>(-1);
  steps.push_back(TryTap(
      [levelled, levels]() -> SceneObject* {
        game::CaptureViewDefenderHandler* roster = Roster();
        game::CaptureViewDefenderDetailBox* detail = roster ? roster->detailBox.get() : nullptr;
        if (*levelled < 0 || !RosterOpen() || !detail || !detail->defenderDatabase || !detail->userData) return nullptr;
        if (detail->defenderDatabase->getId() != *levelled || *levels >= kDefenderLevelsPerVisit) return nullptr;
        return DefenderLevelAffordable(*levelled) ? detail->unlockButton.get() : nullptr;
      },
      [this, levelled, levels, levelBefore] {
        auto it = *levelled >= 0 ? game::GameData::localCaptureDefenderMap->find(*levelled)
                                 : game::GameData::localCaptureDefenderMap->end();
        if (it == game::GameData::localCaptureDefenderMap->end() || !it->second || !RosterOpen()) return true;
        const int32_t level = it->second->getLevel();
        if (*levelBefore >= 0 && level > *levelBefore) {
          ++*levels;
          ++defenderLevelUps_;
        }
        *levelBefore = level;
        return *levels >= kDefenderLevelsPerVisit || !DefenderLevelAffordable(*levelled);
      },
      3));
  steps.push_back(TryTap([] { return RosterOpen() ? BotView::ButtonNamed(Roster()->group.get(), "Close") : nullptr; },
                         [] { return !RosterOpen(); }, 2));
  steps.push_back(TryTap([] { return CaptureMap() ? CaptureMap()->rankButton.get() : nullptr; }, CaptureRanksOpen, 2));
  const auto loaded = [] { return !CaptureRanksOpen() || !CaptureRanks()->IsLoading(); };
  steps.push_back(Try([] {}, loaded, 10));
  for (const char* button : {"View_1", "Board_1", "View_0", "Board_0"}) {
    const std::string name = button;
    const int32_t index = name.back() - '0';
    const bool view = name[0] == 'V';
    steps.push_back(TryTap([name] { return CaptureRanksOpen() ? BotView::ButtonNamed(CaptureRanks()->group.get(), name) : nullptr; },
                           [index, view] {
                             game::CaptureViewRankHandler* r = CaptureRanks();
                             return !CaptureRanksOpen() || (view ? r->currentView : r->currentSubView) == index;
                           },
                           2));
    steps.push_back(Try([] {}, loaded, 10));
  }
  if (!iconChosen_) {
    steps.push_back(TryTap([] { return CaptureRanksOpen() ? BotView::ButtonNamed(CaptureRanks()->group.get(), "ChooseIcon") : nullptr; },
                           IconsOpen, 2));
    steps.push_back(TryTap(
        [] {
          // Another icon than the one it has.
          const std::string icon = game::PvpPanelParts::OwnIcon() == 1 ? "Icon_2" : "Icon_1";
          return IconsOpen() ? BotView::ButtonNamed(CaptureRanks()->selectCharacterIconGroup.get(), icon) : nullptr;
        },
        [this] {
          if (IconsOpen()) return false;
          iconChosen_ = true;
          return true;
        },
        2));
    steps.push_back(TryTap(
        [] { return IconsOpen() ? BotView::ButtonNamed(CaptureRanks()->selectCharacterIconGroup.get(), "CloseIcon") : nullptr; },
        [] { return !IconsOpen(); }, 2));
  } else {
    // A later look opens the icons again and keeps the one it has.
    steps.push_back(TryTap([] { return CaptureRanksOpen() ? BotView::ButtonNamed(CaptureRanks()->group.get(), "ChooseIcon") : nullptr; },
                           IconsOpen, 2));
    steps.push_back(TryTap(
        [] { return IconsOpen() ? BotView::ButtonNamed(CaptureRanks()->selectCharacterIconGroup.get(), "CloseIcon") : nullptr; },
        [] { return !IconsOpen(); }, 2));
  }
  steps.push_back(TryTap([] { return CaptureRanksOpen() ? BotView::ButtonNamed(CaptureRanks()->group.get(), "Close") : nullptr; },
                         [] { return !CaptureRanksOpen(); }, 2));
  return steps;
}

int32_t CityPlayer::DefenderToLevel() {
  // The lowest level among the team's defenders below the cap, the first
  // slot on a tie.
  int32_t best = -1, bestLevel = game::Formula::maxCaptureDefenderLevel;
  for (const auto& [slot, entry] : *game::GameData::localCaptureDefenderTeamMap) {
    if (!entry || entry->getAssignId() < 0) continue;
    auto it = game::GameData::localCaptureDefenderMap->find(entry->getAssignId());
    if (it == game::GameData::localCaptureDefenderMap->end() || !it->second || !it->second->getHasUnlocked()) continue;
    if (it->second->getLevel() < bestLevel) {
      best = entry->getAssignId();
      bestLevel = it->second->getLevel();
    }
  }
  return best >= 0 && DefenderLevelAffordable(best) ? best : -1;
}

bool CityPlayer::DefenderLevelAffordable(int32_t defender) {
  auto row = game::GameDatabase::captureDefenderMap.find(defender);
  auto owned = game::GameData::localCaptureDefenderMap->find(defender);
  if (row == game::GameDatabase::captureDefenderMap.end() || !row->second ||
      owned == game::GameData::localCaptureDefenderMap->end() || !owned->second)
    return false;
  return owned->second->getHasUnlocked() &&
         owned->second->getLevel() < game::Formula::maxCaptureDefenderLevel &&
         CoinsSpare(row->second->getLevelUpCost());
}

bool CityPlayer::CaptureBossLevelWanted(int32_t boughtThisVisit) const {
  const int32_t level = game::GameData::captureBossLevel();
  return boughtThisVisit < kCaptureBossLevelsPerVisit && level < game::GameData::captureBossMaxLevel() &&
         !HeldByBoss() && CoinsSpare(game::Formula::getCaptureBossLevelupByCoin(level));
}

bool CityPlayer::CaptureBossCapWanted() const {
  // Diamonds beyond the potions' (the coins' levels wait while a boss holds
  // the player; these diamonds do not help against it).
  return game::GameData::captureBossLevel() >= game::GameData::captureBossMaxLevel() &&
         game::GameData::captureBossMaxLevel() < game::Formula::maxCaptureBossLevel &&
         game::GameData::HasEnoughDiamond(kCaptureBossCapDiamonds + PotionDiamonds());
}

BotTask CityPlayer::CaptureTask() {
  BotTask t("capture");
  // The HUD's capture button opens the map.
  t.Add([this] { return hands_.TapPath(kCaptureButton); });
  // Loaded: the map shows its four locations.
  t.Add(
      [] {
        game::CaptureViewHandler* map = CaptureMap();
        return map && Shown(map->group) && !Loading();
      },
      15);
  // The defender team: a slot's tap opens the selector, every unlocked
  // defender (up to four, in id order) is tapped on, the choice confirmed
  // and the team closed.
  t.Add(TryTap([] { return CaptureMap() ? CaptureMap()->teamButton.get() : nullptr; }, CaptureTeamOpen));
  t.Add(TryTap(
      []() -> SceneObject* {
        game::CaptureViewTeamHandler* team = CaptureTeam();
        if (!team || !CaptureTeamOpen()) return nullptr;
        for (const auto& box : team->boxes)
          if (box && box->selectButton && BotHands::CanTap(box->selectButton.get())) return box->selectButton.get();
        return nullptr;
      },
      [] { return !CaptureTeamOpen() || CaptureSelectorOpen(); }));
  t.Add(Try(
      [this] {
        if (SceneObject* b = NextDefender()) hands_.Tap(b);
      },
      [this] { return hands_.ready() && !NextDefender(); }, 5));
  t.Add(TryTap([] { return CaptureSelector() ? BotView::ButtonNamed(CaptureSelector()->group.get(), "Confirm") : nullptr; },
               [] { return !CaptureSelectorOpen(); }));
  // The team's boss: a few levels a visit for coins the other purchases
  // spare, and at its cap the cap raised for diamonds the potions spare.
  auto bossAt = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);  // level and cap on arrival
  t.Add([bossAt] {
    *bossAt = {game::GameData::captureBossLevel(), game::GameData::captureBossMaxLevel()};
    return true;
  });
  t.Add(TryTap(
      [this, bossAt]() -> SceneObject* {
        game::CaptureViewTeamHandler* team = CaptureTeam();
        const int32_t bought = game::GameData::captureBossLevel() - bossAt->first;
        return team && CaptureTeamOpen() && CaptureBossLevelWanted(bought) ? team->levelupBossButton.get() : nullptr;
      },
      [this, bossAt] {
        return !CaptureTeamOpen() || !CaptureBossLevelWanted(game::GameData::captureBossLevel() - bossAt->first);
      },
      3));
  t.Add(TryTap(
      [this]() -> SceneObject* {
        game::CaptureViewTeamHandler* team = CaptureTeam();
        return team && CaptureTeamOpen() && CaptureBossCapWanted() ? team->upgradeMaxBossButton.get() : nullptr;
      },
      [this] { return !CaptureTeamOpen() || !CaptureBossCapWanted() || confirm_.IsOpen(); }, 2));
  t.Add({[this, bossAt] {
           // The box the cap's button opened, confirmed.
           if (confirm_.IsOpen()) {
             confirm_.Press(hands_, "confirm");
             return false;
           }
           captureBossLevelUps_ += game::GameData::captureBossLevel() - bossAt->first;
           if (game::GameData::captureBossMaxLevel() > bossAt->second) ++captureBossCaps_;
           return true;
         },
         3});
  t.Add(TryTap([] { return CaptureTeam() ? BotView::ButtonNamed(CaptureTeam()->group.get(), "Close") : nullptr; },
               [] { return !CaptureTeamOpen(); }));
  t.Add([this] {
    defendersSet_ = 0;
    for (const auto& [slot, entry] : *game::GameData::localCaptureDefenderTeamMap)
      if (entry && entry->getAssignId() >= 0) ++defendersSet_;
    return true;
  });
  // Own locations with their reward ready pay a diamond each, one tap each.
  auto tapped = std::make_shared<std::vector<const void*>>();
  auto diamonds = std::make_shared<int32_t>(-1);
  t.Add(
      [this, tapped, diamonds] {
        const int32_t now = game::GameData::diamond();
        if (*diamonds >= 0) captureDiamonds_ += now - *diamonds;
        *diamonds = now;
        game::CaptureViewHandler* map = CaptureMap();
        if (!map) return false;
        if (!hands_.ready()) return false;
        for (const auto& box : map->boxes) {
          if (!box || !box->data || !game::CaptureViewHandler::IsOwn(*box->data)) continue;
          if (box->status != game::CaptureViewMapDataBox::Status::Owner || box->data->getRewardTime() > 0) continue;
          if (std::find(tapped->begin(), tapped->end(), box.get()) != tapped->end()) continue;
          tapped->push_back(box.get());
          hands_.Tap(box->actionButtonDiamond.get());
          return false;
        }
        return true;
      },
      10);
  if (++captureVisits_ % kCaptureLookEvery == 1)
    t.Add([this] {
      planner_.running()->Then(CaptureLook());
      return true;
    });
  // The attack once its confirm is asked for.
  std::deque<BotTask::Step> attack;
  attack.push_back(Confirm());
  // The attack: the capture map loads and the car drives on it.
  attack.push_back({
      [] {
        game::BattleManager* battle = game::BattleManager::instance.get();
        return battle && battle->gameMode == game::GameModeStatus::CaptureMap_PvpEmemy && !Loading();
      },
      10});
  // The result: won on the capture boss, or lost when the player gives up;
  // counted when shown, closed on its button.
  auto counted = std::make_shared<bool>(false);
  attack.push_back({
      [this, counted] {
        game::CapturePvpResultHandler* result = game::CapturePvpResultHandler::instance.get();
        if (!result || !Shown(result->group) || !result->_isDone) return *counted;
        if (!*counted) {
          const bool won = Shown(result->winGroup);
          (won ? captureWon_ : captureLost_) += 1;
          if (captureTryingStronger_) ++captureStrongerTried_;
          captureWinsInRow_ = won ? captureWinsInRow_ + 1 : 0;
        }
        *counted = true;
        if (SceneObject* close = BotView::ButtonNamed(&result->object(), "Close")) hands_.Tap(close);
        return false;
      },
      600});
  // Back on the city map behind the capture screen, which closes on its button.
  attack.push_back({
      [this] {
        game::BattleManager* battle = game::BattleManager::instance.get();
        game::CaptureViewHandler* map = CaptureMap();
        if (!battle || battle->gameMode != game::GameModeStatus::Normal_SinglePlayer || Loading() || !map) return false;
        if (!Shown(map->group)) return true;
        if (SceneObject* close = BotView::ButtonNamed(map->group.get(), "Close")) hands_.Tap(close);
        return false;
      },
      15});
  // The weakest location held by someone else is attacked; after a few won
  // in a row the strongest one above the player's own team is tried (a
  // player testing its luck). With none, the map closes.
  t.Add([this, attack] {
    game::CaptureViewHandler* map = CaptureMap();
    if (!map) return false;
    game::CaptureViewMapDataBox *weakest = nullptr, *strongest = nullptr;
    for (const auto& box : map->boxes) {
      if (!box || !box->data || game::CaptureViewHandler::IsOwn(*box->data)) continue;
      if (box->data->getNextAttackTime() > 0 || box->data->getPlayerId() == 0) continue;
      if (!weakest || box->data->getDefensePower() < weakest->data->getDefensePower()) weakest = box.get();
      if (!strongest || box->data->getDefensePower() > strongest->data->getDefensePower()) strongest = box.get();
    }
    const int32_t own = game::GameData::TotalCaptureTeamDp();
    // Nothing to attack, or every opponent above the player's own team: new
    // opponents for a video (once in a while).
    if ((!weakest || weakest->data->getDefensePower() > own) && CaptureRefreshWanted()) {
      planner_.running()->Then(CaptureRefresh());
      return true;
    }
    captureTryingStronger_ = false;
    if (strongest && captureWinsInRow_ >= kCaptureWinsBeforeTry && strongest->data->getDefensePower() > own) {
      weakest = strongest;
      captureTryingStronger_ = true;
    }
    if (!weakest) {
      planner_.running()->Then(
          {TryTap([] { return CaptureMap() ? BotView::ButtonNamed(CaptureMap()->group.get(), "Close") : nullptr; },
                  [] { return !CaptureMap() || !Shown(CaptureMap()->group); }, 3)});
      return true;
    }
    captureTarget_ = weakest->data->getId();
    planner_.running()->Then({TapUntil(
        [target = captureTarget_]() -> SceneObject* {
          game::CaptureViewHandler* m = CaptureMap();
          if (!m) return nullptr;
          for (const auto& box : m->boxes)
            if (box && box->data && box->data->getId() == target) return box->actionButtonAttack.get();
          return nullptr;
        },
        [this] { return confirm_.IsOpen(); }, 3)});
    planner_.running()->Then(attack);
    return true;
  });
  return t;
}

bool CityPlayer::PotionWanted() const {
  // Only once the boss it lost may be called again, so the buff lasts the fight.
  if (!bossLost_ || !accountDone_ || game::GameData::localTutorialIndex() < kShopOpenAt || !BossRetryDue(Now()))
    return false;
  if (!game::Formula::getIsBossStage(game::GameData::currentFloor()) || game::GameData::targetShopCount() >= 1)
    return false;
  for (size_t i = 0; i < std::size(kPotionKinds); ++i) {
    const int32_t kind = kPotionKinds[i];
    if (PotionLeft(kind) > 0) continue;
    if (game::GameData::getConsumeItemValue(kind) >= 1 ||
        game::GameData::HasEnoughDiamond(game::ShopViewHandler::getPurchaseItemDiamondValue(kPotionShopItems[i])))
      return true;
  }
  return false;
}

// The potions for the boss it lost: each one not running is bought in the
// shop when none is left (its item tapped, the price confirmed), then drunk
// on the equipment menu's item tab.
int32_t CityPlayer::VideoOffer() {
  // The offer boxes dim and take no taps once watched, until the shop's timer renews them.
  game::ShopViewHandler* shop = game::ShopViewHandler::instance.get();
  if (!shop) return -1;
  for (size_t i = 0; i < shop->adsItems.size(); ++i) {
    game::BaseBoxData* box = shop->adsItems[i].get();
    if (box && box->canavsGroup && box->canavsGroup->interactable) return static_cast<int32_t>(i);
  }
  return -1;
}

BotTask CityPlayer::VideoTask() {
  BotTask t("videos");
  t.Add(PressUntil(hud_, "shop", [this] { return shop_.IsOpen() && shop_.Offers("close"); }));
  for (int32_t offer = 0; offer < 2; ++offer) {
    auto before = std::make_shared<int64_t>(-1);
    t.Add(Try(
        [this, offer, before] {
          game::ShopViewHandler* shop = game::ShopViewHandler::instance.get();
          game::BaseBoxData* box = shop ? shop->adsItems[static_cast<size_t>(offer)].get() : nullptr;
          if (!box || !box->canavsGroup || !box->canavsGroup->interactable) return;
          if (shop_.Press(hands_, "offer " + std::to_string(offer))) *before = 1;
        },
        [this, offer, before] {
          game::ShopViewHandler* shop = game::ShopViewHandler::instance.get();
          game::BaseBoxData* box = shop ? shop->adsItems[static_cast<size_t>(offer)].get() : nullptr;
          const bool watched = !box || !box->canavsGroup || !box->canavsGroup->interactable;
          if (watched && *before > 0) {
            ++videosWatched_;
            *before = -1;
          }
          return watched;
        },
        5));
  }
  t.Add(PressUntil(shop_, "close", [this] { return !shop_.IsOpen(); }));
  return t;
}

BotTask CityPlayer::PotionTask() {
  BotTask t("potions");
  std::vector<size_t> buy;
  int32_t diamonds = game::GameData::diamond();
  for (size_t i = 0; i < std::size(kPotionKinds); ++i) {
    const int32_t price = game::ShopViewHandler::getPurchaseItemDiamondValue(kPotionShopItems[i]);
    if (PotionLeft(kPotionKinds[i]) > 0 || game::GameData::getConsumeItemValue(kPotionKinds[i]) >= 1 || diamonds < price)
      continue;
    diamonds -= price;
    buy.push_back(i);
  }
  if (!buy.empty()) {
    t.Add(PressUntil(hud_, "shop", [this] { return shop_.IsOpen() && shop_.Offers("close"); }));
    for (size_t i : buy) {
      const int32_t kind = kPotionKinds[i];
      auto owned = std::make_shared<int32_t>(game::GameData::getConsumeItemValue(kind));
      t.Add(PressUntil(shop_, "item " + std::to_string(kPotionShopItems[i]), [this] { return confirm_.IsOpen(); }, 3));
      t.Add(Confirm());
      t.Add([this, kind, owned] {
        if (game::GameData::getConsumeItemValue(kind) > *owned) ++potionsBought_;
        return true;
      });
    }
    t.Add(PressUntil(shop_, "close", [this] { return !shop_.IsOpen(); }));
  }
  t.Add(PressUntil(hud_, "equipment", [this] { return menu_.IsOpen() && menu_.Offers("tab 3"); }));
  t.Add(PressUntil(menu_, "tab 3", [] {
    game::MenuManager* m = game::MenuManager::instance.get();
    return m && m->currentView == 3;
  }));
  for (int32_t kind : kPotionKinds) {
    auto owned = std::make_shared<int32_t>(-1);
    t.Add([kind, owned] {
      *owned = game::GameData::getConsumeItemValue(kind);
      return true;
    });
    t.Add(
        [this, kind, owned] {
          game::MenuManager* m = game::MenuManager::instance.get();
          if (!m || !menu_.IsOpen()) return true;
          if (PotionLeft(kind) > 0) {
            if (game::GameData::getConsumeItemValue(kind) < *owned) ++potionsDrunk_;
            return true;
          }
          if (game::GameData::getConsumeItemValue(kind) < 1) return true;
          if (static_cast<size_t>(kind) >= m->boxes.size() || !m->boxes[static_cast<size_t>(kind)]) return true;
          // The list may stand where an equipment tab was dragged: its use
          // button is dragged back into the window first.
          SceneObject* use = m->boxes[static_cast<size_t>(kind)]->viewButton2.get();
          if (!hands_.swiping() && !hands_.Tap(use) && !BotHands::CanTap(use)) ScrollToward(*m, use);
          return false;
        },
        10);
  }
  t.Add(PressUntil(menu_, "close", [this] { return !menu_.IsOpen(); }));
  return t;
}

// The talent slots hold the latest talents the level has unlocked: a slot
// is picked at the top, then the talent in the list below.
BotTask CityPlayer::TalentTask() {
  BotTask t("talents");
  auto before = std::make_shared<std::vector<int32_t>>();
  for (int32_t s = 0; s < game::TalentViewHandler::kSlots; ++s) before->push_back(SlotTalent(s));
  t.Add(PressUntil(hud_, "talents", [this] { return talents_.IsOpen() && talents_.Offers("slot 0"); }));
  t.Add(
      [this] {
        game::TalentViewHandler* screen = game::TalentViewHandler::instance.get();
        if (!screen || !talents_.IsOpen()) return true;
        const int32_t slot = SlotToChange(), talent = TalentToSlot();
        if (slot < 0 || talent < 0) return true;
        if (screen->currentView != slot) {
          talents_.Press(hands_, "slot " + std::to_string(slot));
          return false;
        }
        for (const auto& box : screen->boxes)
          if (box && box->data && box->data->getId() == talent && BotView::Shown(&box->object())) {
            hands_.Tap(&box->object());
            break;
          }
        return false;
      },
      15);
  t.Add(PressUntil(talents_, "close", [this, before] {
    if (talents_.IsOpen()) return false;
    for (int32_t s = 0; s < game::TalentViewHandler::kSlots; ++s)
      if (SlotTalent(s) != (*before)[static_cast<size_t>(s)]) ++talentsSet_;
    return true;
  }));
  return t;
}

namespace {

// The HUD's map button where some of it shows (the capture map's button
// stands over its lower edge once it unlocks), or null.
SceneObject* MapButton() {
  SceneObject* button = BotView::ButtonNamed(Hud() ? &Hud()->object() : nullptr, kMapButton);
  platform::Vec2 at;
  return button && BotView::Usable(button) && BotHands::ShownPoint(button, at) ? button : nullptr;
}

}  // namespace

bool CityPlayer::MapUsable() const { return MapButton() != nullptr; }

bool CityPlayer::TravelWanted() const {
  if (!accountDone_ || game::GameData::localTutorialIndex() < kTravelShownAt || !bossLost_) return false;
  if (travelFailedAt_ >= 0 && Now() - travelFailedAt_ < kTravelRetryAfter) return false;
  const int32_t floor = game::GameData::currentFloor();
  if (floor != lossFloor_ || lossesOnFloor_ < kTravelAfterLosses || floor < game::Formula::travelLevel) return false;
  // Only from the highest floor reached: below it the pay is smaller and the
  // boss fell before with upgrades the coins will buy again.
  if (floor < highestFloor_) return false;
  game::InterfaceManager* hud = Hud();
  const bool map = MapUsable();
  if (!map && !(hud && HudUsable(ObjectOf(hud->towerButton)))) return false;
  // A boss that kept most of its hit points in every fight (twice the
  // losses, so the cheap levels had their turn) is beyond what
  // the coins can buy before the travel takes them and the items' levels:
  // the travel's points (the tower's rooms) are the way on.
  if (lossesOnFloor_ >= 2 * kTravelAfterLosses && bestBossHpLeft_ >= kHopelessBossHp && !PotionWanted()) return true;
  // Nothing bought for a long while (no coins come in while the boss
  // waits): waiting longer only loses the fights again.
  if (Now() - lastProgressAt_ >= kIdleBeforeTravel && !PotionWanted()) return true;
  // Only once the coins make it no stronger: nothing to level now, no
  // potion to drink, and either every worn item at its cap with none better
  // to wear or the boss held out for a long while.
  bool capped = true;
  for (int32_t tab = 0; tab < 3; ++tab) {
    if (game::GameData::localTutorialIndex() < kTabOpenedAt[tab]) continue;
    if (WornLevelAffordable(tab) || BetterItem(tab, AvoidedGun()) >= 0) return false;
    auto worn = WornItem(tab);
    capped = capped && worn && worn->getLevel() >= game::Formula::getEquipmentMaxLevel(worn->getQuality());
  }
  if (PotionWanted()) return false;
  // The map's reset keeps the items' levels and the coins: nothing is lost
  // by going now. The tower's travel takes both, so it waits for the caps.
  return map || capped || Now() - firstLossAt_ >= kTravelAfter;
}

BotTask::Step CityPlayer::MapRewardBoxLook() {
  // The map's first reset of a run: its first reward box tapped to see what
  // it gives (the boxes hold nothing yet; the tap is answered by nothing),
  // once the next-day fade is over.
  return Try(
      [this] {
        game::MapViewHandler* map = game::MapViewHandler::instance.get();
        SceneObject* box =
            map && map_.IsOpen() && !Loading() ? BotView::ButtonNamed(map->group.get(), "RewardBox0") : nullptr;
        if (box && hands_.Tap(box)) mapBoxLooked_ = true;
      },
      [this] { return mapBoxLooked_ || !map_.IsOpen(); }, 5);
}

// Back to the first city from the map screen: the reward it shows (the
// floors' sum, more than the tower's travel pays) is granted at its reset,
// which leaves the items' levels and the coins as they are. One tap: the
// next-day fade then takes the city back to its first floor.
BotTask CityPlayer::MapResetTask() {
  BotTask t("map reset");
  const int32_t from = game::GameData::currentFloor();
  const int32_t points = game::GameData::specialPoint();
  t.Add([this] {
    if (map_.IsOpen() && map_.Offers("reset")) return true;
    hands_.TapShown(MapButton());
    return false;
  });
  auto tapped = std::make_shared<bool>(false);
  t.Add(Try(
      [this, tapped] {
        game::MapViewHandler* map = game::MapViewHandler::instance.get();
        if (*tapped || !map || !map_.IsOpen()) return;
        // Nothing shown (floor 1): nothing to go back for.
        if (BotView::Number(map->specialPointReward.get()) <= 0) return;
        *tapped = map_.Press(hands_, "reset");
      },
      [this, from, points] {
        if (game::GameData::currentFloor() >= from) return false;
        ++travels_;
        ++mapResets_;
        travelPoints_ += game::GameData::specialPoint() - points;
        bossLost_ = false;
        lossesOnFloor_ = 0;
        lossFloor_ = -1;
        return true;
      },
      12));
  // Back in the first city, before the close: the reset's timing stays the
  // same whether or not the box takes its look.
  if (!mapBoxLooked_) t.Add(MapRewardBoxLook());
  // The screen stays open over the first city until its own close.
  t.Add(Try(
      [this] {
        if (!Loading()) map_.Press(hands_, "close");
      },
      [this, from] {
        if (map_.IsOpen()) return false;
        if (game::GameData::currentFloor() >= from) travelFailedAt_ = Now();
        return true;
      },
      15));
  return t;
}

// Back to the first city from the tower's ground floor: its travel button
// (shown from the travel floor on) opens the panel, whose button travels.
BotTask CityPlayer::TravelTask() {
  if (MapUsable()) return MapResetTask();
  BotTask t("travel");
  const int32_t from = game::GameData::currentFloor();
  const int32_t points = game::GameData::specialPoint();
  t.Add(PressUntil(hud_, "tower", [this] { return tower_.IsOpen() && !Loading(); }, 10));
  t.Add(
      [] {
        game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
        return tower && !tower->TapBlocked();
      },
      10);
  const auto panelOpen = [] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    return tower && tower->travelHandler && Shown(tower->travelHandler->group);
  };
  // The ground floor's button takes the tap wherever the view stands (a
  // drag to bring it to the middle of the view cannot go below the ground).
  t.Add(Try(
      [this] {
        game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
        if (tower && tower->groundTower && hands_.ready()) TapFloor(*tower->groundTower, true);
      },
      panelOpen, 3));
  t.Add(TapUntil(
      [panelOpen] {
        game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
        return panelOpen() ? tower->travelHandler->travelButton.get() : nullptr;
      },
      [this, from, points, panelOpen] {
        if (game::GameData::currentFloor() >= from || panelOpen()) return false;
        ++travels_;
        travelPoints_ += game::GameData::specialPoint() - points;
        bossLost_ = false;
        lossesOnFloor_ = 0;
        lossFloor_ = -1;
        return true;
      },
      15));
  // The tower closes itself on the way; anything left open is closed. A
  // travel that did not happen waits a while, so the other errands and the
  // boss get their turns.
  t.Add(PressUntil(tower_, "close", [this, from] {
    if (tower_.IsOpen()) return false;
    if (game::GameData::currentFloor() >= from) travelFailedAt_ = Now();
    return true;
  }));
  return t;
}

void CityPlayer::AfterFrame() {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return;
  const auto now = static_cast<int32_t>(battle->status);
  if (now != lastStatus_) {
    const auto s = static_cast<Status>(now);
    if (s == Status::EndBattle || s == Status::EndBossBattle || s == Status::EndPoliceBattle) ++battlesWon_;
    if (s == Status::EndBossBattle) bossLost_ = false;
    if (s == Status::StopBattle || s == Status::StopBossBattle) {
      const auto was = static_cast<Status>(lastStatus_);
      // A fight the city stopped (a screen opened over it) ends the same
      // way, with the player's fighter still standing: no loss. A fall in
      // the frame a boss begins its change ends the fight from Waiting.
      if ((game::BattleManager::IsFighting(was) || was == Status::Waiting) && PlayerFell(*battle)) {
        ++battlesLost_;
        ++deaths_;
        if (s == Status::StopBossBattle && battle->gameMode == game::GameModeStatus::Normal_SinglePlayer) {
          // Back to errands before the next call: spending comes first.
          ++bossFightsLost_;
          bossLost_ = true;
          bossLostAt_ = Now();
          progressAtLoss_ = Progress();
          bossReadySince_ = -1;
          const int32_t floor = game::GameData::currentFloor();
          if (floor != lossFloor_) {
            lossFloor_ = floor;
            lossesOnFloor_ = 0;
            firstLossAt_ = Now();
            bestBossHpLeft_ = 1;
          }
          if (battle->enemyMaxHp() > 0) bestBossHpLeft_ = std::min(bestBossHpLeft_, battle->enemyHp() / battle->enemyMaxHp());
          ++lossesOnFloor_;
          if (floor >= highestFloor_) wallFloor_ = floor;
          for (const char* goal : {"upgrades", "buddies", "team"}) planner_.Due(goal);
        }
      }
    }
    lastStatus_ = now;
  }
  LearnBossStrength(*battle);
  if (accountDone_) {
    const int32_t floor = game::GameData::currentFloor();
    if (lastFloor_ > 0 && floor > lastFloor_) floorsClimbed_ += floor - lastFloor_;
    lastFloor_ = floor;
    highestFloor_ = std::max(highestFloor_, floor);
    if (highestFloor_ > wallFloor_) wallFloor_ = 0;
    highestCity_ = std::max(highestCity_, game::Formula::getCityModelIndex());
    if (goalFloor_ > 0 && highestFloor_ >= goalFloor_) watchdog_.Finish();
  }
}

bool CityPlayer::PlayerFell(const game::BattleManager& battle) {
  return !battle.players.empty() && battle.players[0] && battle.players[0]->currentHp() <= 0;
}

void CityPlayer::LearnBossStrength(const game::BattleManager& battle) {
  // The boss bar names the gun kind the boss resists ("strong against ...").
  if (battle.status != Status::StartBossBattle || battle.gameMode != game::GameModeStatus::Normal_SinglePlayer) return;
  game::InterfaceManager* hud = Hud();
  game::InterfaceInfoData* info = hud ? hud->bossInfo.get() : nullptr;
  platform::Label* text = info ? info->strengthTypeText.get() : nullptr;
  if (!text || !BotView::Shown(&info->object())) return;
  int32_t gun = -1;
  for (int32_t strength = 1; strength <= 4; ++strength)
    if (!text->text().empty() && text->text() == game::InterfaceManager::getBossStrengthText(strength)) gun = strength - 1;
  const int32_t floor = game::Formula::getDatabaseCurrentFloor();
  bossResists_[floor] = gun;
}

int32_t CityPlayer::AvoidedGun() const {
  // The gun kind the boss of the floor ahead resists, once a fight showed it.
  const int32_t f = game::GameData::currentFloor();
  auto it = bossResists_.find(game::Formula::getDatabaseCurrentFloor((f + 2) / 3 * 3));
  return it == bossResists_.end() ? -1 : it->second;
}

bool CityPlayer::done() const { return goalFloor_ > 0 && accountDone_ && game::GameData::currentFloor() >= goalFloor_; }

bool CityPlayer::SetGoal(std::string_view goal, std::string& why) {
  constexpr std::string_view kFloor = "floor=";
  if (goal.substr(0, kFloor.size()) == kFloor) {
    const std::string_view n = goal.substr(kFloor.size());
    int32_t v = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec == std::errc() && end == n.data() + n.size() && v >= 1) {
      goalFloor_ = v;
      return true;
    }
    why = "floor=N needs a whole number N of at least 1";
    return false;
  }
  return WorldPlayer::SetGoal(goal, why);
}

namespace {

int64_t TowerRooms() {
  int64_t n = 0;
  if (game::GameData::localTowerMap)
    for (const auto& [id, floor] : *game::GameData::localTowerMap)
      if (floor && floor->getHasUnlocked() && floor->getItemId() >= 0) ++n;
  return n;
}

}  // namespace

std::string CityPlayer::ProgressLine() const {
  // What the player fights with and what it holds unspent.
  std::string fighter, rooms;
  for (int32_t room : kFightingRooms) {
    auto floor = TowerRoom(room);
    rooms += fmt::format("{}{}", rooms.empty() ? "" : "/", floor ? floor->getLevel() : 0);
  }
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (const game::HumanController* p = battle ? battle->player.get() : nullptr)
    fighter = fmt::format(" attack {:.0f} defence {:.0f} hp {:.0f} gun kind {}", p->currentAttack(), p->currentDefense(),
                          p->maxHp(), p->equipmentData().weaponIndex);
  // The seats' buddies (id:level) and, held by a boss, the least share of
  // its hit points it kept in a fight on that floor.
  std::string seats, held;
  for (int32_t s = 0; s < game::TeammateViewHandler::SeatSize(); ++s) {
    const int32_t id = game::TeammateViewHandler::Seated(s);
    auto owned = game::GameData::localBuddyMap->find(id);
    const int32_t level = owned == game::GameData::localBuddyMap->end() || !owned->second ? 0 : owned->second->getLevel();
    seats += id < 0 ? fmt::format("{}-", seats.empty() ? "" : "/") : fmt::format("{}{}:{}", seats.empty() ? "" : "/", id, level);
  }
  if (bossLost_ && lossFloor_ == game::GameData::currentFloor())
    held = fmt::format(" boss {} kept {:.0f}%", lossFloor_, bestBossHpLeft_ * 100);
  // What the city and the player are at: the battle's and the car's state, the errand.
  game::CarController* car = game::CarController::instance.get();
  held += fmt::format(" battle {} car {} errand {}", battle ? static_cast<int32_t>(battle->status) : -1,
                      car ? static_cast<int32_t>(car->status) : -1,
                      planner_.running() ? planner_.running()->name() : std::string("-"));
  return fmt::format(
      "city {} floor {} (now {}) level {} tutorial {} travels {} tower rooms {} underground {} casino {} capture {}{} "
      "coins {} diamonds {} points {} fighting rooms {} buddies {}{}",
      highestCity_, highestFloor_, game::GameData::currentFloor(), game::GameData::level(),
      game::GameData::localTutorialIndex(), travels_, TowerRooms(), game::GameData::localCurrentUndergroundMaxFloor() - 1,
      stockTrades_ + sicBoRolls_ + slotSpins_ + wheelSpins_, captureWon_ + captureLost_, fighter, game::GameData::coin(),
      game::GameData::diamond(), game::GameData::specialPoint(), rooms, seats.empty() ? "-" : seats, held);
}

std::vector<WorldPlayer::SummaryLine> CityPlayer::SummaryLines() const {
  int64_t held = 0;
  if (game::GameData::localCaptureLocation)
    for (const auto& [id, loc] : *game::GameData::localCaptureLocation)
      if (loc && game::CaptureViewHandler::IsOwn(*loc)) ++held;
  return {{"floorsReached", int64_t{highestFloor_}},
          {"citiesReached", int64_t{highestCity_}},
          {"cityLevel", game::GameData::getCountingData(game::CountingDataType::HighestCityLevel)},
          {"battlesWon", battlesWon_},
          {"battlesLost", battlesLost_},
          {"deaths", deaths_},
          {"respawns", respawns_},
          {"paidRespawns", paidRespawns_},
          {"bossFightsLost", bossFightsLost_},
          {"floorsClimbed", floorsClimbed_},
          {"travels", travels_},
          {"travelPoints", travelPoints_},
          {"mapResets", mapResets_},
          {"potionsBought", potionsBought_},
          {"potionsDrunk", potionsDrunk_},
          {"videosWatched", videosWatched_},
          {"videoOffersWatched", videoOffersWatched_},
          {"talentsSet", talentsSet_},
          {"itemsEquipped", itemsEquipped_},
          {"itemsSold", itemsSold_},
          {"fastLevelUps", fastLevelUps_},
          {"bonusRerolls", bonusRerolls_},
          {"towerRoomLevelUps", roomLevelUps_},
          {"towerRoomBuddies", roomBuddies_},
          {"towerRoomBuddySwaps", roomBuddySwaps_},
          {"stalledAt", watchdog_.stalledAt()},
          {"stalls", watchdog_.stalls()},
          {"taps", hands_.taps()},
          {"talentPresses", talentPresses_},
          {"aimTaps", aimTaps_},
          {"screenShots", screenShots_},
          {"reloadPresses", reloadPresses_},
          {"policeCalls", policeCalled_ ? 1 : 0},
          {"tutorialIndex", int64_t{game::GameData::localTutorialIndex()}},
          {"tutorialPresses", tutorialPresses_},
          {"coins", game::GameData::coin()},
          {"diamonds", int64_t{game::GameData::diamond()}},
          {"level", int64_t{game::GameData::level()}},
          {"towerVisits", towerVisits_},
          {"towerFloors", int64_t{game::GameData::localCurrentTowerMaxFloor() - 1}},
          {"towerFloorsBought", towerFloorsBought_},
          {"towerRooms", TowerRooms()},
          {"towerRoomsBuilt", roomsBuilt_},
          {"towerShopsCollected", shopsCollected_},
          {"undergroundFloors", int64_t{game::GameData::localCurrentUndergroundMaxFloor() - 1}},
          {"undergroundFloorsBought", undergroundFloorsBought_},
          {"undergroundRoomsBuilt", undergroundRoomsBuilt_},
          {"undergroundRoomsViewed", undergroundRoomsViewed_},
          {"casinoGames", stockTrades_ + sicBoRolls_ + slotSpins_ + wheelSpins_},
          {"stockTrades", stockTrades_},
          {"sicBoRolls", sicBoRolls_},
          {"slotSpins", slotSpins_},
          {"wheelSpins", wheelSpins_},
          {"paidWheelSpins", paidWheelSpins_},
          {"noticesTaken", noticesTaken_},
          {"casinoBalance", casinoBalance_},
          {"captureBattles", captureWon_ + captureLost_},
          {"captureBattlesWon", captureWon_},
          {"captureBattlesLost", captureLost_},
          {"captureStrongerTried", captureStrongerTried_},
          {"captureLocationsHeld", held},
          {"captureDiamonds", captureDiamonds_},
          {"captureDefenders", defendersSet_},
          {"captureDefendersUnlocked", defendersUnlocked_},
          {"captureDefenderLevelUps", defenderLevelUps_},
          {"captureBossLevelUps", captureBossLevelUps_},
          {"captureBossCaps", captureBossCaps_},
          {"captureRefreshes", captureRefreshes_},
          {"towerLooks", towerLooks_},
          {"carouselDrags", carouselDrags_},
          {"equipmentLevelUps", equipmentLevelUps_},
          {"carsBought", carsBought_},
          {"buddiesBought", buddiesBought_},
          {"buddiesSeated", buddiesSeated_},
          {"buddyLevelUps", buddyLevelUps_},
          {"leaderboardSubmits", rankSubmits_},
          {"rankCityLevel", ranks_[0]},
          {"rankPlayerLevel", ranks_[1]},
          {"rankGambler", ranks_[2]},
          {"rankMaxDamage", ranks_[3]}};
}

}  // namespace content
