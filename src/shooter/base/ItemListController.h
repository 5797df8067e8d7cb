#pragma once
// The strip of entries beside the detail panel: what a base shop makes or
// sells up to a few levels ahead of the player, or (menu -1) every owned
// item that can be equipped. Feeds a recycled list; holds the entries by
// reference to the profile's records.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/UiRect.h"
#include "shooter/base/ItemListCell.h"

namespace game {

class UserWeapon;

class ItemListController : public platform::Component, public platform::IRecycledListDelegate {
 public:
  static constexpr int32_t kEquipmentMenu = -1;
  inline static platform::Ref<ItemListController> instance;
  static platform::Ref<ItemListController> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::RecycledList> myScroller;
  platform::Ref<ItemListCell> Cell;
  std::vector<platform::Ref<platform::SceneObject>> TutorFinger;
  platform::Ref<platform::UiRect> container;
  std::vector<std::shared_ptr<UserWeapon>> theList;
  std::vector<platform::Ref<ItemListCell>> cellList;
  int32_t menuId = 0;
  int32_t listSize = 10;

  void Setup(int32_t menu);
  // Null past the end: a menu can plan no entries (the office always does).
  std::shared_ptr<UserWeapon> GetListItem(int32_t i) const;
  int32_t GetMenuId() const { return menuId; }
  void SetUIFinger(int32_t id);
  void DeSelectAll();
  void getAllCell();
  void SelectTheWeapon(const UserWeapon& w);
  void BackToZero() {}

  void planList();
  void buildList();

  int32_t GetCellCount(platform::RecycledList& list) override;
  float GetCellSize(platform::RecycledList& list, int32_t dataIndex) override;
  platform::Component& GetCell(platform::RecycledList& list, int32_t dataIndex, int32_t cellIndex) override;

 private:
  platform::UiRect* Container();
  void LightAllOf(int32_t id);
};

}  // namespace game
