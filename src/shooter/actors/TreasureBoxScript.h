#pragma once
// A treasure box on the map. The player picks it up by standing at it for
// 3 s (the player's hold); the box then hands itself to the player, which
// counts one progress, and shrinks away. Its object's name must contain
// "TreasureBox": that is how the player knows it.
#include <cstdint>

#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace game {

class TreasureBoxScript : public platform::Component {
 public:
  // The box created last.
  inline static platform::Ref<TreasureBoxScript> instance;
  static platform::Ref<TreasureBoxScript> GetInstance() { return instance; }

  platform::Ref<platform::AnimationController> boxAni;
  platform::Ref<platform::BoxCollider> boxColl;
  platform::Ref<platform::SceneObject> theBox;
  int32_t star = 1;
  bool isOpened = false;

  void OnCreate() override { instance = *this; }
  void OnStart() override;
  void Setup(int32_t _star);
  // Loads model "ItemBox_<star>"; a missing model leaves theBox null.
  void dataInput(int32_t _star);
  // Hands itself to the player, switches its collider off, shrinks to
  // nothing in 0.6 seconds and is destroyed.
  void Exit();
  void Open();
};

}  // namespace game
