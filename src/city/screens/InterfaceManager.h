#pragma once
// The city HUD: currency counters and the level bar, the battle controls,
// the police stars, the top buttons' tips, and the city's once-a-second tick
// with the autosave.
#include <array>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

#include "data/SceneWiring.h"
#include "city/screens/CatalogueTypes.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/TopUIViewType.h"
#include "city/world/TalentButtonData.h"
#include "fx/BaseBoxData.h"
#include "fx/VisualEffectManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "profile/EquipmentType.h"
#include "profile/ProfileNotices.h"
#include "profile/ShopAdsItem.h"
#include "tables/ConsumeItemType.h"

namespace game {

class AimHandler;

enum class InterfaceType : int32_t { Battle = 0, Tower = 1 };

class InterfaceManager : public platform::Component {
 public:
  inline static platform::Ref<InterfaceManager> instance;
  // The HUD's canvas, for mapping screen points onto the HUD.
  inline static platform::Ref<platform::UiCanvas> uiCanvas;
  // The scene's one InterfaceManager; null, with the wiring error logged, when it has none.
  static InterfaceManager* Required() { return SceneWiring::Need(instance, "InterfaceManager"); }

  void OnCreate() override {
    instance = platform::Ref<InterfaceManager>(this);
    // A scene that names no canvas: the one the HUD sits in.
    if (!canvas)
      if (auto* parent = object().GetInParent<platform::UiCanvas>(true)) canvas = platform::Ref<platform::UiCanvas>(*parent);
    uiCanvas = canvas;
    ProfileNotices::unlockReached.Subscribe(*this, [this](ProfileNotices::Unlock kind, int32_t) {
      if (instance.get() != this) return;
      switch (kind) {
        case ProfileNotices::Unlock::Car: EnableTopButtonTips(TopUIViewType::Car); break;
        case ProfileNotices::Unlock::Buddy: EnableTopButtonTips(TopUIViewType::Buddy); break;
        case ProfileNotices::Unlock::Talent: EnableTopButtonTips(TopUIViewType::Talent); break;
      }
    });
    ProfileNotices::cityExpBar.Subscribe(*this, [this](ProfileNotices::ExpBarWidgets& w) {
      if (instance.get() == this) w = {expBar.get(), expText.get(), levelText.get()};
    });
    VisualEffectManager::hudLinks.Subscribe(*this, [this](VisualEffectManager::HudLinks& l) {
      if (instance.get() == this) l = EffectHudLinks();
    });
  }
  // What the effects' fly-ins reach of the HUD.
  static VisualEffectManager::HudLinks EffectHudLinks();

  // ---- the resource catalogue: sprites, models and texts by name. A
  // missing atlas, sprite, model or text id is logged and gives nothing.
  using SpritePtr = std::shared_ptr<platform::Sprite>;
  static SpritePtr getSpritePackerAtlasTexture(const std::string& atlas, const std::string& name);
  static SpritePtr getCoinSprite();
  static SpritePtr getDiamondSprite();
  static SpritePtr getExpSprite();
  static SpritePtr getSpecialPointSprite();
  static SpritePtr getTreasureBoxSprite();
  static SpritePtr getGunTypeSprite(int32_t gunType);
  static SpritePtr getEnoughButtonSprite(bool enough);
  static SpritePtr getMainMenuSprite(const std::string& name);
  static SpritePtr getMainMenu2Sprite(const std::string& name);
  static SpritePtr getOtherIconSprite(const std::string& name);
  static SpritePtr getCharacterDialog(const std::string& name);
  static SpritePtr getCountryFlagSprite(int32_t flag);
  static SpritePtr getStarsIcon(int32_t stars);
  static SpritePtr getTowerIcon(int32_t icon);
  static SpritePtr getPotionBuffIcon(int32_t type);
  static SpritePtr getPotionBuffIcon(ConsumeItemType type) { return getPotionBuffIcon(static_cast<int32_t>(type)); }
  static SpritePtr getTalentIcon(int32_t index);
  static SpritePtr getBuddyIconSprite(int32_t index);
  static SpritePtr getCarIconSprite(int32_t index);
  static SpritePtr getDefenderIconSprite(int32_t index);
  static SpritePtr getCharacterIconSprite(int32_t index);
  static SpritePtr getTowerBonusIcon(TowerBounsType type);
  static SpritePtr getCarBonusIcon(CarBounsType type);
  static SpritePtr getCostTypeSprite(CostType type);
  static SpritePtr getShopAdsItemSprite(ShopAdsItem item);
  static SpritePtr getEquipmentIconSprite(EquipmentType type, int32_t gunType, int32_t index);
  static SpritePtr getEquipmentTypeIconSprite(EquipmentType type, int32_t gunType);
  static SpritePtr getEquipmentEffectTypeIconSprite(EquipmentType type);
  static SpritePtr getEmptyItemSprite() { return nullptr; }
  static SpritePtr getUndergroundRoomIcon(const std::string& roomIcon, int32_t index);
  static SpritePtr getCollectionItemSprite(const std::string& type);
  static std::string getBossStrengthText(int32_t strength);
  static std::string getGunTypeName(int32_t gunType);
  static std::string getGunRecommendText(int32_t gunType);
  static std::string getEquipmentTypeText(EquipmentType type, int32_t gunType);
  static std::string getTowerBonusRewardText(TowerBounsType type);
  static std::string getCarBonusRewardText(CarBounsType type);
  static std::string getDayOfWeekText(int32_t day);
  static std::string getShopAdsItemText(ShopAdsItem item);
  static std::string getCountryFlagText(int32_t flag);
  static platform::Color getNumberValueColor(int64_t value);
  // A new copy of the model on the named layer, or null; the caller owns it.
  static platform::SceneObject* getEquipmentModel(EquipmentType type, int32_t gunType, int32_t index,
                                                  const std::string& layerName);
  static void Change3DModelLayerMask(platform::SceneObject& object, const std::string& layerName);
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override;
  void OnUpdate() override;

  void PunchCoinText();
  void PunchDiamondText();
  void PunchSpecialPointText();
  void PunchExpText();
  void SwitchInterface(InterfaceType type);
  // From tutorial step 12 on, shows the tip of that top button with a
  // looping punch; types without a tip show nothing.
  void EnableTopButtonTips(TopUIViewType type);
  void DiableTopButtonTips(int32_t index);
  // The star row; five stars held with the car driving call the police.
  void RefreshPoliceStars();
  void RefreshNumberOfBullet(int32_t total, int32_t current);
  void RefreshReloadingTime(float total, float current);
  void PlayerReloadingButton();
  void AutoCallBossButton();
  void SetAutoCallBoss(bool value);
  void FinishedTargetShop();
  void FinishedBoss(bool isRefresh);
  // The cracked-screen flash after a police battle is won: the sound, the
  // overlay at full alpha, fading out after a second.
  void BrokenGlassEffect();
  // Developer buttons of the scene: a large dose of experience, a random item.
  void AddExpButton();
  void AddEquipment();
  // The tutorial hides the popups' tutorial groups while a step runs
  // (spin wheel, reward popup, video offer) and shows them again after.
  void EnablePopMessageCanvas();
  void DisablePopMessageCanvas();
  // A point of the city world on the HUD plane (depth 0): the city camera's
  // screen point, which is the HUD's own space on its screen canvas.
  static platform::Vec3 WorldPositionToUIPosition(platform::Vec3 p);
  // Its twin for the tower view: the tower camera's screen point, on the HUD
  // plane.
  static platform::Vec3 TowerWorldPositionToUIPosition(platform::Vec3 p);
  void ResetAutoVideoOffer() { ResetAutoVideoOffer(300); }
  void ResetAutoVideoOffer(int32_t sec) {
    onVideoOffer = false;
    _autoVideoOffer = sec;
  }
  // Redraws the floor panel: floor boxes, title, progress bar and marks, the
  // challenge button and the auto-call switch.
  void RefreshTargetShopInterface();
  // One step of the progress bar's tween (the bar is 190 wide when full).
  void SetProgress(float v);
  // The once-a-second tick (the clock's second event).
  void OnRefreshSec();
  // Every talent button's cooldown ended, in slot order (with the flash
  // when asked); and their icons, frames and names redrawn from the slots.
  void ResetTalentCdTime(bool hasEffect) {
    for (auto& b : talentButtons)
      if (b) b->ResetTalentTime(hasEffect);
  }
  void RefreshTalentButtonIcon() {
    for (auto& b : talentButtons)
      if (b) b->RefreshTalent();
  }
  // ---- the top screens, one registry keyed by their type. Each screen is
  // its singleton's `group`; the settings, the map, the underground and the
  // tower have no close of their own here.
  static platform::SceneObject* TopScreenGroup(TopUIViewType type);
  static bool IsTopScreenOpen(TopUIViewType type);
  // Whether the scene holds that top screen.
  static bool HasTopScreen(TopUIViewType type);
  // Every top screen's opening calls this with its own type: the buddy, car,
  // talent, shop and settings screens other than it are hidden at once, an
  // open equipment menu or teammate screen other than it closes through its
  // own slide, and the empty-screen catcher shows.
  void CloseTopUIInterface(TopUIViewType type);
  // Closes the shop, car, buddy, teammate, equipment-menu and talent screens
  // through their own slides and hides the catcher; the settings stay.
  void CloseTopUIInterface();
  // The buddy, car, talent, shop or settings screen is shown.
  static bool IsOpenedTopUI();
  // A top screen, the teammate screen or the equipment menu is shown.
  static bool IsOpenedUI();
  // The catcher shows exactly while a screen of IsOpenedUI is open; each
  // screen calls it when its closing slide ends.
  void EnableDisableEmptyScreenButton();
  // The HUD's talent button k (0 to 2), or null.
  TalentButtonData* TalentButton(int32_t k) const;
  // The city-only HUD buttons (tower, boss call, police stars): hidden for
  // a capture battle, shown again on the way back.
  void ShowCityExtras(bool shown);

  platform::Ref<platform::UiCanvas> canvas;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::Label> coinText;
  platform::Ref<platform::Label> diamondText;
  platform::Ref<platform::Label> specialPointText;
  platform::Ref<platform::Image> expBar;
  platform::Ref<platform::Label> expText;
  platform::Ref<platform::SceneObject> expGroup;
  float _lerpScale = 15;
  int64_t _coin = -1;
  int32_t _diamond = -1;
  int32_t _specialPoint = -1;
  std::vector<platform::Ref<platform::Image>> gunBullets;
  platform::Ref<platform::Image> reloadingBar;
  // The player's gun type; the player's fighter sets it.
  platform::Ref<platform::Image> weaponTypeIcon;
  std::vector<platform::Ref<BaseBoxData>> potionBuffBoxes;
  std::array<bool, 5> _needRefreshPotion{};
  // The base HUD's root; other screens put effects under it.
  platform::Ref<platform::SceneObject> uiBase;
  platform::Ref<platform::SceneObject> uiBattle;
  platform::Ref<platform::SceneObject> uiTower;
  int32_t _refreshStockTime = 1;
  std::vector<platform::Ref<platform::Image>> policeStars;
  int32_t _currentStars = 0;
  std::array<platform::Ref<platform::SceneObject>, 6> topButtonTips;
  std::array<platform::Ref<TalentButtonData>, 3> talentButtons;
  platform::Ref<InterfaceInfoData> playerInfo;
  platform::Ref<InterfaceInfoData> bossInfo;
  // The boss's strength text colour per StrengthType; filled by the scene.
  std::vector<platform::Color> strengthTypeColors;
  platform::Ref<platform::SceneObject> topGroupPvp;
  platform::Ref<platform::SceneObject> topGroupBase;
  std::vector<platform::Ref<BaseBoxData>> floorGroups;
  platform::Ref<platform::Label> floorCountryName;
  platform::Ref<platform::Label> vsText;
  platform::Ref<platform::SceneObject> progressGroup;
  platform::Ref<platform::UiRect> progressBar;
  platform::Ref<platform::Label> progressText;
  // The three progress marks (each plays "ProgressSlot" when it lights).
  std::array<platform::Ref<platform::SceneObject>, 3> prgressImages;
  platform::Ref<platform::SceneObject> challengeButton;
  platform::Ref<platform::SceneObject> maxFloorComingSoonText;
  platform::Ref<platform::SceneObject> autoCallBossGroup;
  platform::Ref<platform::Image> autoCallBossFrame;
  platform::Ref<platform::SceneObject> autoCallBossOn;
  platform::Ref<platform::SceneObject> autoCallBossOff;
  // The controls the city tutorial points at.
  platform::Ref<platform::SceneObject> uiBossButton;
  platform::Ref<platform::UiGroup> shopButton;
  platform::Ref<platform::UiGroup> talentButton;
  platform::Ref<platform::UiGroup> carButton;
  platform::Ref<platform::UiGroup> towerButton;
  platform::Ref<platform::SceneObject> characterButton;
  platform::Ref<platform::SceneObject> buddyButton;
  platform::Ref<platform::SceneObject> teamButton;
  platform::Ref<AimHandler> aimHandler;
  // The full-screen catcher under the top screens, shown while one is open.
  platform::Ref<platform::SceneObject> emptyScreenButton;
  platform::Ref<platform::SceneObject> policeStarsGroup;
  bool onVideoOffer = false;
  int32_t _autoVideoOffer = 120;
  // Layer roots the screens use as parents for floating rewards.
  platform::Ref<platform::SceneObject> uiLayer5;
  platform::Ref<platform::SceneObject> uiLayer6;
  platform::Ref<platform::UiGroup> brokenGlassCanvasGroup;
  int32_t _countSaveTimes = 120;

 private:
  void Blink(platform::Image& star, int32_t stars);
  void Mark(size_t i, bool on);
  uint64_t _tickListener = 0;
  bool _subscribed = false;
};

}  // namespace game
