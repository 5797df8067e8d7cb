/*
 * Builds an atlas of placeholder sprites and a template whose lookup component is filled from it.
 * One table of array names and lengths drives both, so the sprite names made for the atlas are the
 * ones asked for when the template is filled. The item lengths come from the weapon table, the
 * others are fixed numbers.
 */
#include "SpriteContent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "tables/shooter/VelkDatabase.h"
#include "fx/texts/SpriteDataBase.h"

namespace content {

namespace {

using game::SpriteDataBase;
using game::UserKey;

// Entries per array the game reaches; the item arrays follow the weapon table.
struct Lengths {
  // Sniper starts at 6, so that array has at least six entries even if the weapon table holds
  // fewer; the others may stay empty.
  int handGun = 0, smg = 0, sniper = 6, shotgun = 0, bomb = 0, medicine = 0, coffee = 0, car = 0;
};

// Each length ends as the highest index found for its kind plus one, so gaps in the indices still
// get a sprite.
Lengths ItemLengths() {
  game::VelkDatabase::Init();
  Lengths n;
  // Index 4 raises a length of 0 to 5; a lower index met later leaves it at 5.
  auto grow = [](int& length, int32_t index) { length = std::max(length, index + 1); };
  for (auto& [id, row] : game::VelkDatabase::WeaponInformationMap) {
    int32_t i = row->getIndex();
    switch (row->getType()) {
      case UserKey::ItemType::Gun:
        switch (row->getGunType()) {
          case UserKey::GunType::HG: grow(n.handGun, i); break;
          case UserKey::GunType::SMG: grow(n.smg, i); break;
          case UserKey::GunType::Sniper: grow(n.sniper, i); break;
          case UserKey::GunType::SG: grow(n.shotgun, i); break;
          // Guns of another class, and items of another type below, add to no array.
          default: break;
        }
        break;
      case UserKey::ItemType::Medicine: grow(n.medicine, i); break;
      case UserKey::ItemType::Bomb: grow(n.bomb, i); break;
      case UserKey::ItemType::Coffee: grow(n.coffee, i); break;
      case UserKey::ItemType::Car: grow(n.car, i); break;
      default: break;
    }
  }
  return n;
}

// Every array of the lookup with its length, in field order.
std::vector<std::pair<std::string, int>> ArrayLengths() {
  // Counted afresh on each call, so the weapon table must stay the same between building the atlas
  // and filling a template.
  Lengths n = ItemLengths();
  return {
      {"HandGun_Sp", n.handGun},   {"SubMacGun_Sp", n.smg},     {"SnipreRifle_Sp", n.sniper},
      {"ShotGun_Sp", n.shotgun},   {"Bomb_Sp", n.bomb},         {"Medicine_Sp", n.medicine},
      {"Coffee_Sp", n.coffee},     {"Car_Sp", n.car},           {"Shop_Sp", 7},
      {"Stage_Sp", 54},            {"Challenge_Sp", 3},         {"RepeatM_Sp", 10},
      {"BuildType_Sp", 5},         {"CityIconOn_Sp", 11},       {"CityIconOff_Sp", 11},
      {"SkillIcon_HG_Sp", 8},      {"SkillIcon_SMG_Sp", 8},     {"SkillIcon_SNI_Sp", 8},
      {"SkillIcon_SG_Sp", 8},      {"SkillIcon_ETC_Sp", 13},    {"CityViewPic_Sp", 100},
  };
}

// All sprites share the one texture object and have the same size; they differ only by name.
std::shared_ptr<platform::SpriteAtlas> BuildAtlas() {
  auto atlas = std::make_shared<platform::SpriteAtlas>();
  atlas->name = "SpriteDataBase";
  auto texture = std::make_shared<platform::Texture>();
  texture->name = "SpriteDataBase";
  texture->width = texture->height = 2048;
  for (auto& [array, length] : ArrayLengths()) {
    for (int i = 0; i < length; ++i) {
      auto sprite = std::make_shared<platform::Sprite>();
      // This name format must stay the same as the one FillSpriteDataBase looks up.
      sprite->name = fmt::format("{}_{}", array, i);
      sprite->size = {128, 128};
      sprite->texture = texture;
      atlas->sprites[sprite->name] = sprite;
    }
  }
  return atlas;
}

void FillSpriteDataBase(SpriteDataBase& db, const platform::SpriteAtlas& atlas) {
  std::map<std::string, SpriteDataBase::SpriteList*> arrays{
      {"HandGun_Sp", &db.HandGun_Sp},           {"SubMacGun_Sp", &db.SubMacGun_Sp},
      {"SnipreRifle_Sp", &db.SnipreRifle_Sp},   {"ShotGun_Sp", &db.ShotGun_Sp},
      {"Bomb_Sp", &db.Bomb_Sp},                 {"Medicine_Sp", &db.Medicine_Sp},
      {"Coffee_Sp", &db.Coffee_Sp},             {"Car_Sp", &db.Car_Sp},
      {"Shop_Sp", &db.Shop_Sp},                 {"Stage_Sp", &db.Stage_Sp},
      {"Challenge_Sp", &db.Challenge_Sp},       {"RepeatM_Sp", &db.RepeatM_Sp},
      {"BuildType_Sp", &db.BuildType_Sp},       {"CityIconOn_Sp", &db.CityIconOn_Sp},
      {"CityIconOff_Sp", &db.CityIconOff_Sp},   {"SkillIcon_HG_Sp", &db.SkillIcon_HG_Sp},
      {"SkillIcon_SMG_Sp", &db.SkillIcon_SMG_Sp}, {"SkillIcon_SNI_Sp", &db.SkillIcon_SNI_Sp},
      {"SkillIcon_SG_Sp", &db.SkillIcon_SG_Sp}, {"SkillIcon_ETC_Sp", &db.SkillIcon_ETC_Sp},
      {"CityViewPic_Sp", &db.CityViewPic_Sp},
  };
  for (auto& [array, length] : ArrayLengths()) {
    // `at` throws for a name missing from the map above, so an array added to ArrayLengths needs
    // an entry there too.
    auto& list = *arrays.at(array);
    // Emptied first, so filling the same component twice does not double its entries.
    list.clear();
    for (int i = 0; i < length; ++i) list.push_back(atlas.GetSprite(fmt::format("{}_{}", array, i)));
  }
  // A hue step per boss so neighbouring bosses differ.
  db.BossBgColor.clear();
  for (int boss = 0; boss < 30; ++boss) {
    float t = static_cast<float>(boss) / 30.0f;
    // Red rises while blue falls: boss 0 gets (0.4, 0.2, 1.0), boss 15 gets (0.7, 0.2, 0.7).
    db.BossBgColor.push_back(platform::Color(0.4f + 0.6f * t, 0.2f, 1.0f - 0.6f * t, 1.0f));
  }
}

}  // namespace

void RegisterSprites() {
  platform::Assets::Register<platform::SpriteAtlas>(kSpriteDataBaseAtlas, BuildAtlas());
  // The builder captures nothing and loads the atlas by its key when it runs, so the atlas has to
  // be registered by then.
  platform::Assets::RegisterTemplate(kSpriteDataBaseTemplate, [](platform::SceneObject& root) {
    auto atlas = platform::Assets::Load<platform::SpriteAtlas>(kSpriteDataBaseAtlas);
    if (!atlas) return;  // logged by Load
    FillSpriteDataBase(root.Add<SpriteDataBase>(), *atlas);
  });
}

}  // namespace content
