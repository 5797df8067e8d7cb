/*
 * Plans which profile records the open page offers and in what order, and serves them in columns
 * of two to the recycled list. planList must run before buildList, since the reload there has the
 * list ask this object for its cells, which are filled from theList. Setup and Refresh both go
 * that way and then show the first entry in the detail pane.
 */
#include "shooter/base/AllItemController.h"

#include <algorithm>

#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/base/OneShopScript.h"

namespace game {
namespace {

using List = std::vector<std::shared_ptr<UserWeapon>>;
constexpr int32_t kNeverOffered = 999;

bool Holds(const List& l, const std::shared_ptr<UserWeapon>& w) { return std::find(l.begin(), l.end(), w) != l.end(); }

}  // namespace

// Insertion sort, ascending; equal levels keep their order because an entry goes in front of the
// first strictly higher one. Levels 3, 1, 3, 2 come out as 1, 2, 3, 3.
List AllItemController::sortByUnlockLv(const List& list) {
  if (list.empty()) return list;
  List out{list.front()};
  for (size_t i = 1; i < list.size(); ++i) {
    auto at = std::find_if(out.begin(), out.end(),
                           [&](const auto& w) { return w->getUnlockLevel() > list[i]->getUnlockLevel(); });
    out.insert(at, list[i]);
  }
  return out;
}

void AllItemController::planList() {
  theList.clear();
  List a, b;
  const UserProfile& up = *StaticHelper::GetUserProfile();
  auto offered = [](const UserWeapon& w) { return w.getUnlockLevel() <= kNeverOffered; };
  if (pageId == UserKey::ItemType::Gun) {
    const auto& slots = *up.getUserEquiped();
    // Worn guns lead the list, slot 1 before slot 2, because the cell's SpecialTreatment marks
    // column 0 by slot.
    for (int32_t s : {1, 2}) {
      auto it = slots.find(s);
      if (it != slots.end() && it->second && offered(*it->second)) theList.push_back(it->second);
    }
    for (const auto& [id, w] : *up.getUserWeaponMap()) {
      if (w->getType() != UserKey::ItemType::Gun || !offered(*w)) continue;
      // Keeps a worn gun from being listed a second time among the owned ones.
      if (Holds(theList, w) || Holds(a, w) || Holds(b, w)) continue;
      if (w->getLevel() >= 1) a.push_back(w);
      else if (w->getLevel() == 0) b.push_back(w);
    }
  } else if (pageId == UserKey::ItemType::Medicine || pageId == UserKey::ItemType::Bomb) {
    for (const auto& [id, w] : *up.getUserWeaponMap())
      if (w->getType() == pageId && offered(*w)) a.push_back(w);
  } else if (pageId == UserKey::ItemType::Car) {
    for (const auto& [id, w] : *up.getUserVehicleMap())
      if (w->getType() == UserKey::ItemType::Car && offered(*w)) b.push_back(w);
  }
  for (auto& w : sortByUnlockLv(a)) theList.push_back(w);
  for (auto& w : sortByUnlockLv(b)) theList.push_back(w);
  const int32_t n = static_cast<int32_t>(theList.size());
  // Half the entries, rounded up: 5 entries give 2 + 1 = 3 columns.
  listSize = n / 2 + n % 2;
}

void AllItemController::buildList() {
  cellList.clear();
  AllItemCell* tpl = Cell.get();
  if (tpl) tpl->object().SetActive(true);
  if (auto* list = myScroller.get()) {
    list->SetDelegate(*this);
    list->ReloadData(0);
  }
  // The template stays active and is parked out of the way at x 3000 instead of being switched
  // off.
  if (tpl)
    if (auto* r = tpl->object().Get<platform::UiRect>()) r->SetAnchoredPosition({3000, 0});
}

void AllItemController::ShowFirst() {
  // An empty page (coffee) leaves the detail pane as it was.
  if (theList.empty()) return;
  if (auto* shop = OneShopScript::GetInstance().get()) shop->DisplayWeapon(theList[0]);
}

void AllItemController::Setup() {
  planList();
  buildList();
  ShowFirst();
}

void AllItemController::Refresh(bool keepHeight) {
  auto* list = myScroller.get();
  // Read before the rebuild, because ReloadData(0) starts the list over.
  const float at = keepHeight && list ? list->scrollPosition() : 0.0f;
  planList();
  buildList();
  ShowFirst();
  if (keepHeight && list) list->SetScrollPosition(at);
}

void AllItemController::UnselectAll() {
  for (auto& c : cellList) {
    if (auto* p = c.get()) {
      p->Unselecte_1st();
      p->Unselecte_2nd();
    }
  }
}

void AllItemController::SetTutorHand1(bool on) {
  if (!cellList.empty())
    if (auto* c = cellList[0].get()) c->SetTutorHand(on);
}

float AllItemController::GetCellSize(platform::RecycledList&, int32_t) {
  auto* r = Cell ? Cell->object().Get<platform::UiRect>() : nullptr;
  return r ? r->size().x : 0.0f;
}

platform::Component& AllItemController::GetCell(platform::RecycledList& list, int32_t d, int32_t cellIndex) {
  AllItemCell& cell = list.MakeCell(*Cell);
  cell.controller = *this;
  // An index past the end gives null, which makes the cell hide its lower box: with 5 entries
  // column 2 asks for 4 and 5, and 5 does not exist.
  auto entry = [this](size_t i) { return i < theList.size() ? theList[i] : nullptr; };
  platform::Ref<AllItemCell> ref(cell);
  // A recycled cell comes back here for another column and must stay in cellList just once.
  if (std::find(cellList.begin(), cellList.end(), ref) == cellList.end()) cellList.push_back(ref);
  cell.Setup(d, cellIndex, pageId, entry(2 * static_cast<size_t>(d)), entry(2 * static_cast<size_t>(d) + 1));
  return cell;
}

}  // namespace game
