#pragma once
// The city world's effect manager: the level-up effect and the pooled
// texts over the city (damage, healing and "Miss" over fighters, floating
// money texts).
#include <string>
#include <vector>

#include "fx/BaseBoxData.h"
#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "profile/ProfileNotices.h"

namespace game {

class VisualEffectManager : public platform::Component {
 public:
  inline static platform::Ref<VisualEffectManager> instance;

  void OnCreate() override {
    instance = platform::Ref<VisualEffectManager>(this);
    ProfileNotices::levelReached.Subscribe(*this, [this](int32_t) {
      if (instance.get() == this) LevelUpPSEffect();
    });
  }

  // Plays the level-up particles and punches the level-up text; the
  // particles are hidden again 1.2 s later. Changes no game state.
  void LevelUpPSEffect();

  // A free text cell of the pool under textGroup (alpha 1, font size 20).
  BaseBoxData& CreateText();
  BaseBoxData& AttackText(platform::Vec3 position, const std::string& text);
  // A hit text that pops, rises 0.6 and is gone after 1.1 s; nothing while
  // effects are off.
  void AttackEffectText(platform::Vec3 position, const std::string& text, platform::Color color, float rise);
  // A text that rises by `rise` in the layer's units over 1.2 s and fades.
  void TextEffect(platform::Vec3 position, const std::string& text, platform::Color color,
                  platform::SceneObject& layer, float rise);
  void TextEffect(platform::Vec3 position, const std::string& text, platform::Color color,
                  platform::SceneObject& layer, float rise, int32_t fontSize);
  void ClearAttackText();
  static bool SameColor(platform::Color a, platform::Color b);

  platform::Ref<platform::SceneObject> levelUpParticle;
  platform::Ref<platform::SceneObject> levelUpText;
  platform::Ref<platform::SceneObject> textGroup;
  std::vector<platform::Ref<BaseBoxData>> texts;
  platform::Color talentAttackTextColor{1, 0.5f, 0, 1};
  platform::Color critAttackTextColor{1, 0.2f, 0.2f, 1};
};

}  // namespace game
