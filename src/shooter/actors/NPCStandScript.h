#pragma once
// A standing town figure or a door spot. For now the kind it was set up as
// and the tag its kind and mission give its object; the figure itself, its
// ring and its zone come with the stands.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "profile/UserKey.h"

namespace game {

class NPCStandScript : public platform::Component {
 public:
  using StandNPCType = UserKey::StandNPCType::Value;

  StandNPCType npcType = UserKey::StandNPCType::Talker;

  void Setup_Enterance(StandNPCType type) {
    npcType = type;
    using T = UserKey::StandNPCType;
    switch (type) {
      case T::MissionNPC: object().SetTag(std::string(UserKey::Tag_Mission_Rob)); break;
      case T::MeatNPC: object().SetTag(std::string(UserKey::Tag_Food)); break;
      case T::WeaponShop: object().SetTag(std::string(UserKey::Tag_Weapon)); break;
      case T::CarShop: object().SetTag(std::string(UserKey::Tag_Garage)); break;
      case T::Casino: object().SetTag(std::string(UserKey::Tag_Casino)); break;
      case T::Motel: object().SetTag(std::string(UserKey::Tag_Hotel)); break;
      case T::Weed: object().SetTag(std::string(UserKey::Tag_Weed)); break;
      case T::Salon: object().SetTag(std::string(UserKey::Tag_Salon)); break;
      case T::LandScape: object().SetTag(std::string(UserKey::Tag_LandScape)); break;
      default: break;
    }
  }
  void SetMission(int32_t missionType) {
    if (missionType == 1)
      object().SetTag(std::string(UserKey::Tag_Mission_Rob));
    else if (missionType == 2)
      object().SetTag(std::string(UserKey::Tag_Mission_Car));
    else if (missionType == 3)
      object().SetTag(std::string(UserKey::Tag_Mission_Kill));
    else if (missionType >= 10000)
      object().SetTag(std::string(UserKey::Tag_Boss_Fight));
  }
};

}  // namespace game
