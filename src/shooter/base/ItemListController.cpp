/*
 * Turns the player's profile records into the strip's entries and keeps the chosen one lit. Setup
 * stores the menu, planList gathers the matching records into theList, and buildList starts a
 * reload, which the recycled list answers by calling GetCellCount, GetCellSize and GetCell.
 * Selection compares weapon ids over the cells under the container, and scrolls when the wanted
 * entry has no cell yet.
 */
#include "shooter/base/ItemListController.h"

#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"

namespace game {

// The order matters: planList reads menuId, and buildList's reload relies on the theList and
// listSize that planList has just filled.
void ItemListController::Setup(int32_t menu) {
  SetUIFinger(-1);
  menuId = menu;
  planList();
  buildList();
}

std::shared_ptr<UserWeapon> ItemListController::GetListItem(int32_t i) const {
  return i >= 0 && static_cast<size_t>(i) < theList.size() ? theList[static_cast<size_t>(i)] : nullptr;
}

// The id is a position in TutorFinger; one outside the range, such as -1, switches them all off.
void ItemListController::SetUIFinger(int32_t id) {
  for (size_t i = 0; i < TutorFinger.size(); ++i)
    if (auto* f = TutorFinger[i].get()) f->SetActive(static_cast<int32_t>(i) == id);
}

void ItemListController::planList() {
  theList.clear();
  const UserProfile& up = *StaticHelper::GetUserProfile();
  // With a WeaponShowPreLv of 2, a level 5 player would see entries that unlock at level 7 or
  // below.
  const int32_t reach = up.getUserLevel() + UserKey::WeaponShowPreLv;
  // Owned means level 1 or more here, so the unlock level is not tested. Vehicles have a map of
  // their own and do not enter this menu.
  if (menuId == kEquipmentMenu) {
    for (const auto& [id, w] : *up.getUserWeaponMap())
      if (w->getLevel() >= 1 && w->getType() != UserKey::ItemType::Coffee) theList.push_back(w);
  } else if (menuId == UserKey::ItemType::Car) {
    for (const auto& [id, w] : *up.getUserVehicleMap())
      if (w->getType() == UserKey::ItemType::Car && reach >= w->getUnlockLevel()) theList.push_back(w);
  } else {
    for (const auto& [id, w] : *up.getUserWeaponMap())
      if (w->getType() == menuId && reach >= w->getUnlockLevel()) theList.push_back(w);
  }
  // The reload takes its count from listSize, so it must change together with theList.
  listSize = static_cast<int32_t>(theList.size());
}

void ItemListController::buildList() {
  cellList.clear();
  ItemListCell* tpl = Cell.get();
  if (tpl) tpl->object().SetActive(true);
  if (auto* list = myScroller.get()) {
    list->SetDelegate(*this);
    list->ReloadData(0);
  }
  // The template stays active for later MakeCell calls and is parked far to the side instead of
  // being switched off.
  if (tpl) {
    if (auto* r = tpl->object().Get<platform::UiRect>()) r->SetAnchoredPosition({3000, 0});
  }
}

// Looked up until something is found, then cached. The result is null when there is neither a
// "Container" beside the template nor a list to supply its content.
platform::UiRect* ItemListController::Container() {
  if (!container) {
    ItemListCell* tpl = Cell.get();
    platform::Transform* parent = tpl ? tpl->transform().parent() : nullptr;
    if (parent)
      if (platform::Transform* c = parent->Find("Container")) container = platform::Ref<platform::UiRect>(c->object().Get<platform::UiRect>());
    // The recycled list keeps its cells in a content child of its own.
    if (!container)
      if (auto* list = myScroller.get()) container = list->content();
  }
  return container.get();
}

void ItemListController::getAllCell() {
  cellList.clear();
  platform::UiRect* c = Container();
  if (!c) return;
  platform::Transform& t = c->transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* cell = t.GetChild(i).object().Get<ItemListCell>()) cellList.emplace_back(*cell);
}

void ItemListController::DeSelectAll() {
  getAllCell();
  for (auto& c : cellList)
    if (auto* p = c.get()) p->DeSelected();
}

// Works on cellList as it stands, so callers refresh it with getAllCell first.
void ItemListController::LightAllOf(int32_t id) {
  for (auto& c : cellList) {
    ItemListCell* p = c.get();
    if (p && p->userWeapon && p->userWeapon->getId() == id) {
      p->Selected();
      p->LightTheIcon();
    }
  }
}

void ItemListController::SelectTheWeapon(const UserWeapon& w) {
  Container();
  DeSelectAll();
  const int32_t id = w.getId();
  bool found = false;
  for (auto& c : cellList) {
    ItemListCell* p = c.get();
    if (p && p->userWeapon && p->userWeapon->getId() == id) {
      p->Selected();
      p->LightTheIcon();
      found = true;
    }
  }
  // An entry that already has a cell is lit without scrolling.
  if (found) return;
  int32_t i = -1;
  for (size_t k = 0; k < theList.size(); ++k)
    if (theList[k]->getId() == id) {
      i = static_cast<int32_t>(k);
      break;
    }
  // A weapon outside the current plan leaves every gathered cell deselected.
  if (i < 0) return;
  const float h = Cell ? Cell->object().Get<platform::UiRect>()->size().y : 0.0f;
  const float gap = myScroller ? myScroller->spacing() : 0.0f;
  // Entry 3 with cells 120 high and a gap of 10 starts at 3 * 130 = 390.
  const float offset = static_cast<float>(i) * (h + gap);
  platform::RecycledList* list = myScroller.get();
  if (platform::UiRect* c = Container()) {
    // The recycled list places its own content: the offset is a scroll
    // along the list, which also makes the entry's cell. Moving that content
    // sideways would carry every entry out of the view.
    if (list && c == list->content().get())
      list->SetScrollPosition(offset);
    else
      c->SetAnchoredPosition({offset, c->anchoredPosition().y});
  }
  getAllCell();
  platform::Ref<ItemListController> self(*this);
  // The cells are gathered and lit again shortly after the scroll. The callback holds the id by
  // value, because the reference w may be gone by then, and checks that the controller still
  // exists.
  platform::Tweens::DelayedCall(0.05f, [self, id] {
    if (auto* me = self.get()) {
      me->getAllCell();
      me->LightAllOf(id);
    }
  }).BindTo(*this);
}

int32_t ItemListController::GetCellCount(platform::RecycledList&) { return listSize; }

float ItemListController::GetCellSize(platform::RecycledList&, int32_t) {
  auto* r = Cell ? Cell->object().Get<platform::UiRect>() : nullptr;
  return r ? r->size().y : 0.0f;
}

platform::Component& ItemListController::GetCell(platform::RecycledList& list, int32_t dataIndex, int32_t) {
  ItemListCell& cell = list.MakeCell(*Cell);
  cell.controller = *this;
  cell.dataIndex_x = dataIndex;
  cell.userWeapon = GetListItem(dataIndex);
  if (cell.userWeapon) cell.dataInput(*cell.userWeapon);
  platform::Ref<ItemListCell> ref(cell);
  // A recycled cell can come back for another index, so it is added to cellList only once.
  bool have = false;
  for (auto& c : cellList) have = have || c == ref;
  if (!have) cellList.push_back(ref);
  return cell;
}

}  // namespace game
