#pragma once
// The city battle director. For now: the player's fighter, whose bonus
// values it hands to GameData's bonus getters.
#include <optional>

#include "city/world/HumanController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "profile/ProfileNotices.h"

namespace game {

class BattleManager : public platform::Component {
 public:
  inline static platform::Ref<BattleManager> instance;

  void OnCreate() override {
    instance = platform::Ref<BattleManager>(this);
    ProfileNotices::battleBonuses = []() -> std::optional<ProfileNotices::BattleBonuses> {
      BattleManager* battle = instance.get();
      if (!battle) return std::nullopt;
      HumanController* p = battle->player.get();
      if (!p) return ProfileNotices::BattleBonuses{};
      const AbilityData& a = p->abilityData;
      return ProfileNotices::BattleBonuses{a.currnetCoinBonus, a.currentOfflineCoinBonus, a.currentExpBonus,
                                           a.currentSpecialPointBonus};
    };
  }

  // The first of the player-side fighters.
  platform::Ref<HumanController> player;
};

}  // namespace game
