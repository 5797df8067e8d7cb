#pragma once
// The town shop page's grid: plans the open page's entries (guns by slot,
// owned, to buy; medicine; bombs; cars) and feeds them two to a column to a
// horizontal recycled list. Entries are the profile's own records.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RecycledList.h"
#include "shooter/base/AllItemCell.h"

namespace game {

class UserWeapon;

class AllItemController : public platform::Component, public platform::IRecycledListDelegate {
 public:
  platform::Ref<platform::RecycledList> myScroller;
  platform::Ref<AllItemCell> Cell;
  std::vector<std::shared_ptr<UserWeapon>> theList;
  std::vector<platform::Ref<AllItemCell>> cellList;
  int32_t listSize = 10;
  int32_t pageId = 0;

  void Setup();
  void ChangePage(int32_t page) {
    pageId = page;
    Setup();
  }
  void Refresh(bool keepHeight);
  void UnselectAll();
  void SetTutorHand1(bool on);
  void planList();
  void buildList();
  static std::vector<std::shared_ptr<UserWeapon>> sortByUnlockLv(const std::vector<std::shared_ptr<UserWeapon>>& list);

  int32_t GetCellCount(platform::RecycledList&) override { return listSize; }
  float GetCellSize(platform::RecycledList&, int32_t) override;
  platform::Component& GetCell(platform::RecycledList& list, int32_t dataIndex, int32_t cellIndex) override;

 private:
  void ShowFirst();
};

}  // namespace game
