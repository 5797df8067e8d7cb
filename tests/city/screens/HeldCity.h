#pragma once
// The city director held at a bare new-account screen (its own start waits
// there), over a bare battle director: only the screens under test start the
// city's run, and GameStart turns the battle to NonBattle.
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "platform/core/SceneObject.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"

namespace game::testing {

struct HeldCity {
  HeldCity() {
    StaticHelper::GetUserProfile()->setUserNewPlayer(true);
    auto& setup = platform::SceneObject::Create("SetupNewAccount").Add<SetupNewAccountHandler>();
    setup.group = platform::SceneObject::Create("group");
    setup.group->SetActive(false);
    battle = &platform::SceneObject::Create("BattleManager").Add<BattleManager>();
    battle->status = BattleManager::Status::Waiting;
    city = &platform::SceneObject::Create("GameController").Add<GameController>();
  }
  bool Started() const { return battle->status == BattleManager::Status::NonBattle; }

  BattleManager* battle = nullptr;
  GameController* city = nullptr;
};

}  // namespace game::testing
