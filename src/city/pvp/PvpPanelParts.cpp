/*
 * Provides stateless helpers for panel animation, the player's icon and defender models. Each
 * animation helper cancels the tweens on its target before it goes on, so repeated calls do not
 * pile up.
 */
#include "city/pvp/PvpPanelParts.h"

#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserPlayerInfo.h"

namespace game {

void PvpPanelParts::Punch(platform::SceneObject& target, float strength, float seconds) {
  platform::Tweens::KillTarget(target);
  // A punch cut short can leave the scale part way, and the next one would start from there.
  target.transform().SetLocalScale({1, 1, 1});
  platform::Tweens::Scale(target.transform(), strength, seconds).SetEase(platform::Ease::Punch).BindTo(target);
}

void PvpPanelParts::StartSpinner(platform::Image& image) {
  image.object().SetActive(true);
  // Starting twice therefore still leaves one rotation running.
  platform::Tweens::KillTarget(image.object());
  platform::SceneObject* obj = &image.object();
  platform::Tweens::Value(0.0f, 360.0f, 1.0f, [obj](float v) { obj->transform().SetLocalEulerAngles({0, 0, v}); })
      .SetLoops(-1, platform::LoopType::Restart)
      .BindTo(image.object());
}

void PvpPanelParts::StopSpinner(platform::Image& image) {
  platform::Tweens::KillTarget(image.object());
  image.object().SetActive(false);
}

// Key 0 of the player info map is the player; a missing or null entry reads as icon 0.
int32_t PvpPanelParts::OwnIcon() {
  auto it = GameData::localPlayerInfoMap->find(0);
  return it != GameData::localPlayerInfoMap->end() && it->second ? it->second->getUserIcon() : 0;
}

void PvpPanelParts::SetOwnIcon(int32_t icon) {
  auto it = GameData::localPlayerInfoMap->find(0);
  if (it != GameData::localPlayerInfoMap->end() && it->second) it->second->setUserIcon(icon);
}

platform::Ref<platform::SceneObject> PvpPanelParts::DefenderModel(int32_t id, platform::SceneObject* parent,
                                                                  std::string_view layer) {
  auto model = platform::Assets::LoadTemplate("Prefabs/Character/Enemy/defender_" + std::to_string(id));
  if (!model) return {};
  platform::SceneObject& copy = platform::Clone(*model, parent ? &parent->transform() : nullptr);
  // The copy brings the template's own transform, so it is set to rest under its new parent.
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.transform().SetLocalEulerAngles({0, 0, 0});
  copy.transform().SetLocalScale({1, 1, 1});
  // An unknown layer name gives a negative number, and the copy then keeps its template's layers.
  if (int n = platform::Physics::NameToLayer(layer); n >= 0) copy.SetLayerDeep(n);
  return platform::Ref<platform::SceneObject>(&copy);
}

}  // namespace game
