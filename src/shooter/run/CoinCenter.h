#pragma once
// The dropped coins of a run. For now: the clear on exit.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CoinCenter : public platform::Component {
 public:
  inline static platform::Ref<CoinCenter> instance;
  static platform::Ref<CoinCenter> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  std::vector<platform::Ref<platform::SceneObject>> coinList;

  // Every dropped coin is removed.
  void ClearCoin() {
    for (auto& c : coinList) platform::Destroy(c);
    coinList.clear();
  }
};

}  // namespace game
