#pragma once
// The coins dropped by dying actors: made from the coin template, tracked
// while they lie in the world, and cleared when a run is left.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TheCoinScript;

class CoinCenter : public platform::Component {
 public:
  inline static platform::Ref<CoinCenter> instance;
  static platform::Ref<CoinCenter> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::SceneObject> Coin_pf;
  std::vector<platform::Ref<TheCoinScript>> coin_list;

  // A copy of the template under this object; inactive when the template is.
  TheCoinScript* MakeACoin();
  void RemoveCoin(const TheCoinScript& coin);
  // Every lying coin is destroyed unpaid.
  void ClearCoin();

 private:
  bool missingTemplateLogged_ = false;
};

}  // namespace game
