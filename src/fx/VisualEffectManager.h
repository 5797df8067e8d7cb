#pragma once
// The city world's effect manager: pooled texts over the city (damage,
// healing, "Miss", floating money texts), reward fly-ins to the HUD counters,
// speech bubbles, particle bursts, bullets, shell casings and talent effects.
//
// Every element comes from a pool: the first inactive element, or a copy of
// the template when all are busy. An element ends its effect by deactivating
// its object; pools grow on demand and never shrink. Hides are tweens bound
// to the element's object, so cancelling its tweens cancels its pending hide.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SceneWiring.h"
#include "fx/BaseBoxData.h"
#include "fx/BulletBoxData.h"
#include "fx/BulletShellData.h"
#include "fx/TextEffectBoxData.h"
#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

enum class UIParticleSystemType : int32_t { SmallSuccess = 0, BigSuccess = 1, BossChangeStage = 2 };

class VisualEffectManager : public platform::Component {
 public:
  // The bubble kinds; each name is its sprite's name.
  enum class Dialog : int32_t { Founded = 0, Reloading = 1, MsgBox = 2 };
  static const char* DialogName(Dialog d);

  // What the fly-ins need of the HUD, which sits above the effects: the
  // counters they fly to, their punches, the notice bar's first button and
  // the world-to-UI projection. Asked for at the moment of use: the city HUD
  // fills them in, so they stay empty while no HUD exists.
  struct HudLinks {
    platform::Ref<platform::SceneObject> coinText, diamondText, specialPointText, expText;
    platform::Ref<platform::SceneObject> noticeButton;
    std::function<void()> punchCoin, punchDiamond, punchSpecialPoint, punchExp;
    std::function<void(int32_t noticeType)> addNotice;
    std::function<platform::Vec3(platform::Vec3)> worldToUi;
  };
  inline static platform::Event<HudLinks&> hudLinks;
  static HudLinks CurrentHud() {
    HudLinks l;
    hudLinks.Raise(l);
    return l;
  }

  inline static platform::Ref<VisualEffectManager> instance;
  // The scene's one VisualEffectManager; null, with the wiring error logged, when it has none.
  static VisualEffectManager* Required() { return SceneWiring::Need(instance, "VisualEffectManager"); }

  void OnCreate() override {
    instance = platform::Ref<VisualEffectManager>(this);
    ProfileNotices::levelReached.Subscribe(*this, [this](int32_t) {
      if (instance.get() == this) LevelUpPSEffect();
    });
  }

  // ---- pool getters (null when the template is missing)
  TextEffectBoxData* CreateBox();
  TextEffectBoxData* CreateBox(platform::SceneObject& layer);
  // A text cell under textGroup (alpha 1, font size 20); without a template
  // a plain cell is made, so texts never fail.
  BaseBoxData& CreateText();
  platform::SceneObject* CreateHit();
  BaseBoxData* CreateMsgDialogPlayer();
  platform::Image* CreateImage();
  BulletShellData* CreateBulletShell();
  BulletBoxData* CreateBullet(int32_t gunType);
  platform::SceneObject* CreateTalentEffect(const std::string& name);

  // ---- texts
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

  // ---- reward fly-ins. With isUpdate the profile is paid at once; the
  // shown amount rises by each box's share when the box lands.
  void BigCoinReward(bool isUpdate, platform::Vec3 position, int64_t amount);
  void BigCoinReward(bool isUpdate, platform::Vec3 position, int64_t amount, platform::SceneObject& layer);
  void BigCoinReward(bool isUpdate, platform::Vec3 position, int32_t boxes, int64_t amount);
  void BigCoinShopReward(bool isUpdate, platform::Vec3 position, int64_t amount);
  void BigCoinShopReward(bool isUpdate, platform::Vec3 position, int64_t amount, platform::SceneObject& layer);
  void BigDiamondReward(bool isUpdate, platform::Vec3 position, int32_t amount);
  void BigDiamondReward(bool isUpdate, platform::Vec3 position, int32_t amount, platform::SceneObject& layer);
  void BigSpecialPointReward(bool isUpdate, platform::Vec3 position, int32_t amount);
  void BigSpecialPointReward(bool isUpdate, platform::Vec3 position, int32_t amount, platform::SceneObject& layer);
  void BigExpReward(platform::Vec3 position, int32_t amount);
  void BigExpMoreReward(platform::Vec3 position, int32_t amount, int32_t count);
  void BigExpMoreReward(platform::Vec3 position, int32_t amount, int32_t count, platform::SceneObject& layer);
  TextEffectBoxData* CoinReward(platform::Vec3 position, int64_t amount);
  TextEffectBoxData* CoinReward(platform::Vec3 position, int64_t amount, platform::SceneObject& layer);
  TextEffectBoxData* DiamondReward(platform::Vec3 position, int32_t amount);
  TextEffectBoxData* DiamondReward(platform::Vec3 position, int32_t amount, platform::SceneObject& layer);
  TextEffectBoxData* ExpReward(platform::Vec3 position, int32_t amount);
  TextEffectBoxData* ExpReward(platform::Vec3 position, int32_t amount, platform::SceneObject& layer);
  TextEffectBoxData* SpecialPointReward(platform::Vec3 position, int32_t amount);
  TextEffectBoxData* SpecialPointReward(platform::Vec3 position, int32_t amount, platform::SceneObject& layer);
  void TreasureBoxReward(platform::Vec3 position, int32_t noticeType);
  void DelayCall() {}

  // ---- bubbles and bursts
  BaseBoxData* MsgDialogImage(platform::Vec3 position);
  void MsgDialog(Dialog kind, platform::SceneObject& target);
  void MsgDialog(Dialog kind, const std::string& message, platform::SceneObject& target);
  void PSVisualEffect(UIParticleSystemType type, platform::Vec3 position) { PSVisualEffect(type, position, 1.0f); }
  void PSVisualEffect(UIParticleSystemType type, platform::Vec3 position, float time);
  void LevelUpPSEffect();
  void WinPSEffect();
  void EnablePaperFirework();
  void DisablePaperFirework();
  void AttackHit(platform::Vec3 position);
  platform::Image* Image(platform::Vec3 position);

  // ---- battle objects
  void DeadEffect(platform::Vec3 position);
  BulletBoxData* ShootBullet(platform::Vec3 start, int32_t gunType);
  void AddBulletShell(platform::Vec3 position, platform::Vec3 direction, platform::Vec3 angles);

  // The HUD icons ("Coin", "Diamond", ...) and bubble pictures, by name.
  static std::shared_ptr<platform::Sprite> AtlasSprite(const char* atlas, const std::string& name);

  platform::Ref<platform::SceneObject> centerPoint;
  platform::Ref<platform::SceneObject> boxGroup;
  platform::Ref<platform::SceneObject> textGroup;
  platform::Ref<platform::SceneObject> hitGroup;
  platform::Ref<platform::SceneObject> msgDialogGroup;
  platform::Ref<platform::SceneObject> imageGroup;
  platform::Ref<platform::SceneObject> bulletGroup;
  platform::Ref<platform::SceneObject> talentEffectGroup;
  platform::Ref<platform::SceneObject> bulletShallGroup;
  platform::Ref<TextEffectBoxData> box;
  std::vector<platform::Ref<TextEffectBoxData>> boxes;
  platform::Ref<BaseBoxData> text;
  std::vector<platform::Ref<BaseBoxData>> texts;
  platform::Ref<platform::SceneObject> hit;
  std::vector<platform::Ref<platform::SceneObject>> hitParticles;
  platform::Ref<BaseBoxData> msgDialog;
  std::vector<platform::Ref<BaseBoxData>> msgDialogs;
  platform::Ref<platform::Image> image;
  std::vector<platform::Ref<platform::Image>> images;
  std::vector<platform::Ref<BulletBoxData>> baseBullets;
  std::vector<platform::Ref<BulletBoxData>> bullets;
  platform::Color talentAttackTextColor{1, 0.5f, 0, 1};
  platform::Color critAttackTextColor{1, 0.2f, 0.2f, 1};
  std::vector<platform::Ref<platform::SceneObject>> talentEffectDatabase;
  platform::Ref<platform::SceneObject> smallSuccess;
  platform::Ref<platform::SceneObject> bigSuccess;
  platform::Ref<platform::SceneObject> paperFirework;
  platform::Ref<platform::SceneObject> bossChangeStage;
  platform::Ref<BulletShellData> bulletShell;
  std::vector<platform::Ref<BulletShellData>> bulletShells;
  platform::Ref<platform::SceneObject> psWinFirework;
  platform::Ref<platform::Label> psWinText;
  platform::Ref<platform::SceneObject> psLevelUp;
  platform::Ref<platform::Label> psLevelUpText;

 private:
  enum class Currency { Coin, Diamond, SpecialPoint };
  // One counted box: counts 0 -> share in 0.5 s, punches, flies to the counter.
  void CountedBox(TextEffectBoxData& b, Currency c, int64_t share, bool sound);
  void CountedFlyIn(Currency c, bool isUpdate, platform::Vec3 position, int64_t amount, int32_t n, bool sound,
                    platform::SceneObject* layer);
  void Scatter(TextEffectBoxData& b, std::function<void()> afterScatter);
  void SetSibling(TextEffectBoxData& b);
  void HideAfter(platform::SceneObject& obj, float seconds);
  void CaptionBurst(platform::SceneObject* particles, platform::Label* caption, float punch, float hide);
  TextEffectBoxData* BuildBox(platform::SceneObject* layer, const char* icon, platform::Vec3 position,
                              const std::string& text, platform::Color colour);
  HudLinks Hud() const { return CurrentHud(); }
};

}  // namespace game
