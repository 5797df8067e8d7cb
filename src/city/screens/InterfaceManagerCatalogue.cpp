// The city resource catalogue of InterfaceManager, and what the effects'
// fly-ins reach of the HUD.
#include <string>

#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "data/ResourcePaths.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

using SpritePtr = InterfaceManager::SpritePtr;

SpritePtr Atlas(const char* atlas, const std::string& name) {
  return InterfaceManager::getSpritePackerAtlasTexture(atlas, name);
}

// Joins the prefix and the plain decimal number, without padding or a range check: ("car_", 3)
// looks up "car_3". A number the atlas has no sprite for ends as a logged miss and a null sprite.
SpritePtr Numbered(const char* atlas, const char* prefix, int32_t n) { return Atlas(atlas, prefix + std::to_string(n)); }

// A text by id; a missing id is logged and shows the empty text.
std::string Text(int32_t id) {
  // Uses find rather than operator[], so asking for an unknown id does not add an empty entry to
  // the shared map.
  auto it = GameLanguageManager::languageMap.find(id);
  if (it == GameLanguageManager::languageMap.end()) {
    platform::Log::Errorf("InterfaceManager: missing text {}", id);
    return {};
  }
  return it->second;
}

// For sprites stored as assets of their own, looked up by full path instead of by name inside an
// atlas. Logs and returns null when the load fails, so callers must accept null.
SpritePtr Single(const std::string& path) {
  auto s = platform::Assets::TryLoad<platform::Sprite>(path);
  if (!s) platform::Log::Errorf("InterfaceManager: missing sprite '{}'", path);
  return s;
}

}  // namespace

// Collects what the effects need as handles and callbacks, so they need not reach into the HUD
// themselves. Without a HUD, every link stays at its default, the notice links included, even if a
// NoticeManager exists.
VisualEffectManager::HudLinks InterfaceManager::EffectHudLinks() {
  VisualEffectManager::HudLinks l;
  InterfaceManager* hud = instance.get();
  if (!hud) return l;
  auto objectOf = [](platform::Label* label) {
    // A label that is not wired gives an empty Ref instead of a dereferenced null pointer.
    return label ? platform::Ref<platform::SceneObject>(label->object()) : platform::Ref<platform::SceneObject>();
  };
  l.coinText = objectOf(hud->coinText.get());
  l.diamondText = objectOf(hud->diamondText.get());
  l.specialPointText = objectOf(hud->specialPointText.get());
  l.expText = objectOf(hud->expText.get());
  // The links are made anew for every frame of a dialog's follow, so the
  // punches hold the bare handle: a Ref capture (not trivially copyable) put
  // each function on the heap.
  const platform::ObjectId self = hud->objectId();
  // Resolves the id at the moment a punch runs, not when the links are built. Once the id no
  // longer leads to a HUD, the punch does nothing.
  auto alive = [](platform::ObjectId id) { return platform::Ref<InterfaceManager>::FromId(id).get(); };
  l.punchCoin = [self, alive] { if (InterfaceManager* m = alive(self)) m->PunchCoinText(); };
  l.punchDiamond = [self, alive] { if (InterfaceManager* m = alive(self)) m->PunchDiamondText(); };
  l.punchSpecialPoint = [self, alive] { if (InterfaceManager* m = alive(self)) m->PunchSpecialPointText(); };
  l.punchExp = [self, alive] { if (InterfaceManager* m = alive(self)) m->PunchExpText(); };
  // The treasure fly-in lands on the first notice button.
  if (NoticeManager* notices = NoticeManager::instance.get())
    if (platform::Image* first = notices->noticeButtons[0].get())
      l.noticeButton = platform::Ref<platform::SceneObject>(first->object());
  // Set whether or not a NoticeManager exists now, because the manager is looked up at each call;
  // with none, the notice is dropped. The int is cast to NoticeType unchecked, so the caller must
  // pass a valid value.
  l.addNotice = [](int32_t type) {
    if (NoticeManager* n = NoticeManager::instance.get()) n->AddNoticeList(static_cast<NoticeType>(type), 0);
  };
  return l;
}

// The atlas lookups in this catalogue all end here. A failed atlas load and a name absent from the
// atlas give different log lines, which tells a wrong path from a wrong sprite name; both return
// null.
SpritePtr InterfaceManager::getSpritePackerAtlasTexture(const std::string& atlas, const std::string& name) {
  const std::string path = std::string(ResourcePaths::kSpriteFolder) + atlas;
  auto found = platform::Assets::TryLoad<platform::SpriteAtlas>(path);
  if (!found) {
    platform::Log::Errorf("InterfaceManager: missing atlas '{}'", path);
    return nullptr;
  }
  // Compares the sprite's own name and ignores the map key, so the two may differ. This is a
  // linear scan on each call, and the first match wins; keep the result when the same sprite is
  // needed repeatedly.
  for (const auto& [key, sprite] : found->sprites)
    if (sprite && sprite->name == name) return sprite;
  platform::Log::Errorf("InterfaceManager: atlas '{}' has no sprite '{}'", path, name);
  return nullptr;
}

SpritePtr InterfaceManager::getCoinSprite() { return Atlas(ResourcePaths::kAtlasMainMenu, "Coin"); }
SpritePtr InterfaceManager::getDiamondSprite() { return Atlas(ResourcePaths::kAtlasMainMenu, "Diamond"); }
SpritePtr InterfaceManager::getExpSprite() { return Atlas(ResourcePaths::kAtlasMainMenu, "EXP_green"); }
SpritePtr InterfaceManager::getSpecialPointSprite() { return Atlas(ResourcePaths::kAtlasMainMenu, "SpecialPoint"); }
SpritePtr InterfaceManager::getTreasureBoxSprite() { return Atlas(ResourcePaths::kAtlasMainMenu, "TreasureBox"); }
SpritePtr InterfaceManager::getGunTypeSprite(int32_t gunType) { return Numbered(ResourcePaths::kAtlasMainMenu, "gun_", gunType); }
SpritePtr InterfaceManager::getEnoughButtonSprite(bool enough) {
  return Atlas(ResourcePaths::kAtlasMainMenu, enough ? "Button_yellow" : "Button_gray");
}
SpritePtr InterfaceManager::getMainMenuSprite(const std::string& name) { return Atlas(ResourcePaths::kAtlasMainMenu, name); }
SpritePtr InterfaceManager::getMainMenu2Sprite(const std::string& name) { return Atlas(ResourcePaths::kAtlasMainMenu2, name); }
SpritePtr InterfaceManager::getOtherIconSprite(const std::string& name) { return Atlas(ResourcePaths::kAtlasOtherIcon, name); }
SpritePtr InterfaceManager::getCharacterDialog(const std::string& name) { return Atlas(ResourcePaths::kAtlasOtherIcon, name); }
SpritePtr InterfaceManager::getCountryFlagSprite(int32_t flag) { return Numbered(ResourcePaths::kAtlasOtherIcon, "flag_", flag); }
// The number comes before the word here, as in "3stars", so Numbered, which puts it last, does not
// fit.
SpritePtr InterfaceManager::getStarsIcon(int32_t stars) {
  return Atlas(ResourcePaths::kAtlasOtherIcon, std::to_string(stars) + "stars");
}
SpritePtr InterfaceManager::getTowerIcon(int32_t icon) { return Numbered(ResourcePaths::kAtlasOtherIcon, "tower_", icon); }
SpritePtr InterfaceManager::getPotionBuffIcon(int32_t type) {
  return Numbered(ResourcePaths::kAtlasOtherIcon, "potionBuff_", type);
}
SpritePtr InterfaceManager::getTalentIcon(int32_t index) { return Numbered(ResourcePaths::kAtlasTalentIcon, "talent_", index); }
SpritePtr InterfaceManager::getBuddyIconSprite(int32_t index) { return Numbered(ResourcePaths::kAtlasBuddyIcon, "buddy_", index); }
SpritePtr InterfaceManager::getCarIconSprite(int32_t index) { return Numbered(ResourcePaths::kAtlasCarIcon, "car_", index); }
SpritePtr InterfaceManager::getDefenderIconSprite(int32_t index) {
  return Numbered(ResourcePaths::kAtlasDefenderIcon, "defender_", index);
}
// An index outside 0 to 11 falls back to icon 0 rather than null: 12 and -1 both give
// "character_icon_0". Adding icons means raising the upper bound too.
SpritePtr InterfaceManager::getCharacterIconSprite(int32_t index) {
  return Numbered(ResourcePaths::kAtlasCharacterIcon, "character_icon_", index >= 0 && index <= 11 ? index : 0);
}

SpritePtr InterfaceManager::getTowerBonusIcon(TowerBounsType type) {
  // Type 3 has no icon, marked by -1, and the types after it shift down by one: type 4 shows
  // "towerBonus_3" and type 8 "towerBonus_7". The range test below must come before the table is
  // indexed.
  static constexpr int32_t kIcon[] = {0, 1, 2, -1, 3, 4, 5, 6, 7};
  const auto t = static_cast<int32_t>(type);
  if (t < 0 || t > 8 || kIcon[t] < 0) return nullptr;
  return Numbered(ResourcePaths::kAtlasOtherIcon, "towerBonus_", kIcon[t]);
}

// Car bonuses share the tower bonus pictures but have no gap in their numbering, so the value is
// used directly: car type 3 shows "towerBonus_3", the picture of tower type 4.
SpritePtr InterfaceManager::getCarBonusIcon(CarBounsType type) {
  const auto t = static_cast<int32_t>(type);
  if (t < 0 || t > 7) return nullptr;
  return Numbered(ResourcePaths::kAtlasOtherIcon, "towerBonus_", t);
}

SpritePtr InterfaceManager::getCostTypeSprite(CostType type) {
  switch (type) {
    case CostType::Coin: return getCoinSprite();
    case CostType::Diamond: return getDiamondSprite();
    case CostType::SpecialPoint: return getSpecialPointSprite();
  }
  // Reached only by a value outside the named cost types, such as one cast from a bad number.
  return nullptr;
}

SpritePtr InterfaceManager::getShopAdsItemSprite(ShopAdsItem item) {
  const auto t = static_cast<int32_t>(item);
  if (item == ShopAdsItem::Coin) return getCoinSprite();
  if (item == ShopAdsItem::Diamond) return getDiamondSprite();
  // Items 2 to 6 map onto equipment items 0 to 4, so 4 gives "Item_2". The gun type passed as 0
  // has no effect for EquipmentType::Item.
  if (t >= 2 && t <= 6) return getEquipmentIconSprite(EquipmentType::Item, 0, t - 2);
  return nullptr;
}

// gunType matters for guns only and is checked before it indexes the prefix table. The index is
// not checked: one without a sprite is logged and gives null, while a bad gun type gives null
// silently.
SpritePtr InterfaceManager::getEquipmentIconSprite(EquipmentType type, int32_t gunType, int32_t index) {
  const char* prefix = nullptr;
  switch (type) {
    case EquipmentType::Gun: {
      static constexpr const char* kGun[] = {"HandGun_", "MachineGun_", "Sniper_", "Shotgun_"};
      if (gunType < 0 || gunType > 3) return nullptr;
      prefix = kGun[gunType];
      break;
    }
    case EquipmentType::Mask: prefix = "Mask_"; break;
    case EquipmentType::Bag: prefix = "Bag_"; break;
    case EquipmentType::Item: prefix = "Item_"; break;
  }
  if (!prefix) return nullptr;
  return Numbered(ResourcePaths::kAtlasEquipmentIcon, prefix, index);
}

SpritePtr InterfaceManager::getEquipmentTypeIconSprite(EquipmentType type, int32_t gunType) {
  switch (type) {
    // The gun type is passed on unchecked here, unlike in getEquipmentIconSprite, so an unknown
    // one ends as a logged atlas miss.
    case EquipmentType::Gun: return getGunTypeSprite(gunType);
    case EquipmentType::Mask: return Atlas(ResourcePaths::kAtlasMainMenu, "Mask");
    case EquipmentType::Bag: return Atlas(ResourcePaths::kAtlasMainMenu, "Bag");
    default: return nullptr;
  }
}

SpritePtr InterfaceManager::getEquipmentEffectTypeIconSprite(EquipmentType type) {
  switch (type) {
    case EquipmentType::Gun: return Atlas(ResourcePaths::kAtlasMainMenu, "Attack");
    case EquipmentType::Mask: return Atlas(ResourcePaths::kAtlasMainMenu, "Defense");
    case EquipmentType::Bag: return Atlas(ResourcePaths::kAtlasMainMenu, "itemDamage");
    default: return nullptr;
  }
}

// Builds folder, name, underscore and index into one path: "room" with 2 loads "room_2" from the
// folder.
SpritePtr InterfaceManager::getUndergroundRoomIcon(const std::string& roomIcon, int32_t index) {
  return Single(ResourcePaths::kUndergroundRoomIconFolder + roomIcon + "_" + std::to_string(index));
}

SpritePtr InterfaceManager::getCollectionItemSprite(const std::string& type) {
  return Single(ResourcePaths::kCollectionItemIconFolder + type);
}

std::string InterfaceManager::getBossStrengthText(int32_t strength) {
  // Strengths 1 to 4 give texts 60002 to 60005. Anything else gives an empty string without a log
  // line, since Text is not called.
  return strength >= 1 && strength <= 4 ? Text(60001 + strength) : std::string();
}

std::string InterfaceManager::getGunTypeName(int32_t gunType) {
  return gunType >= 0 && gunType <= 3 ? Text(100001 + gunType) : std::string();
}

std::string InterfaceManager::getGunRecommendText(int32_t gunType) {
  // Indexed by gun type; types 1 and 3 share text 2048 on purpose of the table's layout, so the
  // ids cannot be computed from the type.
  static constexpr int32_t kText[] = {2046, 2048, 2047, 2048};
  return gunType >= 0 && gunType <= 3 ? Text(kText[gunType]) : std::string();
}

std::string InterfaceManager::getEquipmentTypeText(EquipmentType type, int32_t gunType) {
  switch (type) {
    case EquipmentType::Gun: return getGunTypeName(gunType);
    case EquipmentType::Mask: return Text(1011);
    case EquipmentType::Bag: return Text(1012);
    default: return {};
  }
}

std::string InterfaceManager::getTowerBonusRewardText(TowerBounsType type) {
  // The 0 at index 3 marks the type without a text, the same type that has no icon in
  // getTowerBonusIcon. Keep both tables in step when adding a type.
  static constexpr int32_t kText[] = {90001, 90002, 90003, 0, 90005, 90006, 90007, 90008, 90009};
  const auto t = static_cast<int32_t>(type);
  if (t < 0 || t > 8 || kText[t] == 0) return {};
  return Text(kText[t]);
}

std::string InterfaceManager::getCarBonusRewardText(CarBounsType type) {
  // Leaves out the tower table's gap, so car type 3 gives 90005, the text of tower type 4. This
  // matches the picture getCarBonusIcon picks for it.
  static constexpr int32_t kText[] = {90001, 90002, 90003, 90005, 90006, 90007, 90008, 90009};
  const auto t = static_cast<int32_t>(type);
  return t >= 0 && t <= 7 ? Text(kText[t]) : std::string();
}

std::string InterfaceManager::getDayOfWeekText(int32_t day) {
  // Day 0 takes the last id, 1025, and days 1 to 6 run from 1019 to 1024, so an offset from the
  // day alone would not work.
  static constexpr int32_t kText[] = {1025, 1019, 1020, 1021, 1022, 1023, 1024};
  return day >= 0 && day <= 6 ? Text(kText[day]) : std::string();
}

std::string InterfaceManager::getShopAdsItemText(ShopAdsItem item) {
  // Follows the order getShopAdsItemSprite relies on: 0 and 1 are coin and diamond, and 2 to 6 are
  // the items, so 2 pairs text 7001 with "Item_0".
  static constexpr int32_t kText[] = {1001, 1002, 7001, 7002, 7003, 7004, 7005};
  const auto t = static_cast<int32_t>(item);
  return t >= 0 && t <= 6 ? Text(kText[t]) : std::string();
}

std::string InterfaceManager::getCountryFlagText(int32_t flag) {
  // Flags count from 1: flag 1 gives 50001 and flag 10 gives 50010, while 0 gives an empty string.
  return flag >= 1 && flag <= 10 ? Text(50000 + flag) : std::string();
}

platform::Color InterfaceManager::getNumberValueColor(int64_t value) {
  if (value > 0) return platform::Color{0, 1, 0, 1};
  if (value < 0) return platform::Color{1, 0, 0, 1};
  return platform::Color::white();
}

// Loads the model as a template and returns a fresh clone, so each call adds another object that
// the caller has to keep track of. Returns null for an unknown type or gun type, or when the load
// yields nothing.
platform::SceneObject* InterfaceManager::getEquipmentModel(EquipmentType type, int32_t gunType, int32_t index,
                                                           const std::string& layerName) {
  std::string path;
  const std::string n = std::to_string(index);
  switch (type) {
    case EquipmentType::Gun:
      switch (gunType) {
        case 0: path = ResourcePaths::kEquipmentHandGun + n; break;
        case 1: path = ResourcePaths::kEquipmentMachineGun + n; break;
        case 2: path = ResourcePaths::kEquipmentSniper + n; break;
        case 3: path = ResourcePaths::kEquipmentShotgun + n; break;
        // This gun type has a single model, so the index is ignored. The name, icon and
        // recommendation lookups for equipment accept only 0 to 3.
        case 10: path = ResourcePaths::kEquipmentRpg; break;
        default: return nullptr;
      }
      break;
    case EquipmentType::Mask: path = ResourcePaths::kEquipmentMask + n; break;
    case EquipmentType::Bag: path = ResourcePaths::kEquipmentBag + n; break;
    case EquipmentType::Item: path = ResourcePaths::kEquipmentItem + n; break;
    default: return nullptr;
  }
  platform::Ref<platform::SceneObject> tmpl = platform::Assets::Load<platform::SceneObject>(path);
  if (!tmpl) return nullptr;
  platform::SceneObject& copy = platform::Clone(*tmpl);
  // The layer goes on the clone, leaving the loaded template as it was. With an unknown layer name
  // the clone is still returned, on the layer it already had.
  Change3DModelLayerMask(copy, layerName);
  return &copy;
}

void InterfaceManager::Change3DModelLayerMask(platform::SceneObject& object, const std::string& layerName) {
  const int layer = platform::Physics::NameToLayer(layerName);
  // A negative number means the name is not a known layer; returning here keeps it from being set
  // on the object.
  if (layer < 0) {
    platform::Log::Errorf("InterfaceManager: unknown layer '{}'", layerName);
    return;
  }
  object.SetLayerDeep(layer);
}

}  // namespace game
