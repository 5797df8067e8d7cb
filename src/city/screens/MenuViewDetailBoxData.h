#pragma once
// The equipment menu's detail box: one owned gun, mask or bag in full, with
// its special effects and turning model, and its ten-level raise, sale,
// effect re-roll and equip actions.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "profile/EquipmentType.h"
#include "profile/UserItemEquipment.h"

namespace game {

class MenuViewDetailBoxData : public platform::Component {
 public:
  // The layer the box draws the item's model on.
  static constexpr const char* kModelLayer = "UI3Dmodel_MainMenuDetail";

  // The line of one special effect: percent kinds 0 to 6 in cyan, flat kinds
  // 7 to 9 in yellow; any other kind gives nothing.
  static bool EffectLine(int32_t kind, int32_t value, std::string& line);

  // Opens the box on owned item `id` of slot `type` (0 gun, 1 mask, 2 bag).
  void StartDetail(int32_t type, int32_t id);
  void Refresh();
  // True when `id` is not the equipped gun, bag or mask.
  static bool Checking(int32_t id);
  void LevelUp10Button();
  // An equipped item is refused (5030); from quality 6 up the sale asks first.
  void SellButton();
  void SellAction();
  void ResetBonusButton();
  // Refused (5031) for an item equipped already.
  void EquirpButton();
  void CloseButton();

  bool isOpen() const { return object().activeSelf(); }

  platform::Ref<platform::Label> titleText;
  platform::Ref<platform::UiRect> titleFrame;
  platform::Ref<platform::Label> itemName;
  platform::Ref<platform::Label> itemLevel;
  platform::Ref<platform::Image> itemType;
  platform::Ref<platform::Label> itemValue;
  platform::Ref<platform::SceneObject> modelGroup;
  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::Image> starIcon;
  platform::Ref<platform::SceneObject> bonusGroup;
  std::vector<platform::Ref<platform::Image>> bonusFrame;
  std::vector<platform::Ref<platform::Label>> bonusText;
  platform::Ref<platform::Label> sellCoinText;
  platform::Ref<platform::Image> sellButton;
  platform::Ref<platform::Label> resetBonusText;
  platform::Ref<platform::Image> resetBonusButton;
  platform::Ref<platform::Image> equipButton;
  platform::Ref<platform::SceneObject> closeButton;
  platform::Ref<platform::SceneObject> levelUpButton;
  std::shared_ptr<UserItemEquipment> _userTemp;
  EquipmentType _equipmentType = EquipmentType::Gun;
  platform::Ref<platform::SceneObject> gunGroup;
  platform::Ref<platform::Label> gunNameText, speedText, reloadText, bulletText, targetText;
  platform::Ref<platform::SceneObject> fastLevelupGroup;
  platform::Ref<platform::Label> fastLevelUpText;
  platform::Ref<platform::Label> fastLevelUpCostText;
  platform::Ref<platform::Image> fastLevelUpButton;
  int64_t _fastCost = 0;
  // Whether the re-roll button takes presses.
  bool resetBonusPressable = false;

 private:
  void RefreshModel();
  void RefreshPlayer(bool weapon) const;
};

}  // namespace game
