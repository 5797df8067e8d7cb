/*
 * Builds the town page from a city record and keeps its picture moving while it is open. init
 * makes one cell per building slot once; Setup then writes the texts, moves the cells to the
 * town's layout, fills them, starts the car and photo timers and finally plays the black cover
 * that reveals the page. Cars, clouds and tweens are recorded in lists as they are made, so that
 * stopTraffic can clear them when the page is deactivated. Callbacks that outlive a call hold a
 * Ref to the page and stop if it is gone.
 */
#include "shooter/town/CityInfoPageScript.h"

#include <string>

#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/worldmap/UguiContainer.h"

namespace game {
namespace {

std::string FloatText(float f) { return platform::TextFormat::Format("{0}", {f}); }

// A SceneObject is switched directly, a component through the object it sits on. An empty
// reference is ignored.
template <class T>
void Show(const platform::Ref<T>& r, bool on) {
  if constexpr (std::is_same_v<T, platform::SceneObject>) {
    if (auto* o = r.get()) o->SetActive(on);
  } else {
    if (auto* c = r.get()) c->object().SetActive(on);
  }
}

// An index past the end is ignored, so a cell or page may carry fewer parts than the code asks
// for.
template <class T>
void ShowAt(const std::vector<platform::Ref<T>>& list, size_t i, bool on) {
  if (i < list.size()) Show(list[i], on);
}

// With nothing to scale, the follow-up runs at once. open and PressExit rely on this: without
// Black the page still appears or closes, just without the cover.
void ScaleTo(platform::UiRect* r, float to, float seconds, std::function<void()> then) {
  if (!r) {
    if (then) then();
    return;
  }
  auto t = platform::Tweens::Scale(r->object().transform(), to, seconds);
  if (then) t.OnComplete(std::move(then));
}

}  // namespace

void CityInfoPageScript::OnCreate() {
  instance = *this;
  init();
}

void CityInfoPageScript::init() {
  build_List.clear();
  auto* pf = Build_pf.get();
  auto* parent = Build_parent.get();
  if (pf && parent) {
    // Cells are keyed by building slot, 0 to 4, the same numbers that key the city's building map
    // and name the layout's children. A copy without a UguiContainer gets no entry, and later
    // lookups pass over that slot.
    for (int32_t slot = 0; slot < 5; ++slot) {
      auto& copy = platform::Clone(pf->object(), &parent->object().transform());
      copy.transform().SetLocalScale({1, 1, 1});
      copy.SetActive(true);
      auto* cell = copy.Get<UguiContainer>();
      if (!cell) continue;
      build_List[slot] = *cell;
      // Entry 0 is left alone. Entries 1 to 5 belong to one slot each and only the cell's own
      // stays on: slot 2 shows entry 3.
      for (size_t i = 0; i < 5; ++i) ShowAt(cell->SpriteC_List, i + 1, static_cast<int32_t>(i) == slot);
    }
    pf->object().SetActive(false);
  }
  // The layouts are hidden as a whole; setBuildToPos still reads the positions of their children.
  Show(City_BPos, false);
  isInit = true;
}

void CityInfoPageScript::Test() {
  const auto& cities = *StaticHelper::GetUserProfile()->getUserCityMap();
  auto it = cities.find(1);
  if (it != cities.end()) Setup(it->second);
}

void CityInfoPageScript::Setup(const std::shared_ptr<UserCity>& _uc) {
  if (!_uc) return;
  // The cells must exist before they are placed and filled below, even if Setup is called ahead of
  // OnCreate.
  if (!isInit) init();
  casheCity = _uc;
  // p is the grid position, used for the profile's cities and sums. t is the town at that
  // position, used for its name, picture and layout. The two must not be swapped in the calls
  // below.
  const int32_t p = _uc->getRegionId();
  const int32_t t = BigMapCenter::PosToMapId(p);
  if (auto* l = Name_CityName.get()) l->SetText(GameText::GetCityName(t));
  if (auto* l = Name_TotalProfit.get())
    l->SetText(GameText::LangMap(kTotalProfitText) + ": " + FloatText(StaticHelper::GetTotalIncomePerHour(p)));
  if (auto* l = Name_Income.get())
    l->SetText(GameText::LangMap(kIncomeText) + ": " + FloatText(VelkUtils::floatGetDp(StaticHelper::getTotalProfit(p), 0)));
  // A town has five buildings, so 3 owned ones give 60% and a fill of 0.6.
  const float owned = StaticHelper::getOwnBuildingNum(p);
  if (auto* l = Progress_Percent.get()) l->SetText(FloatText(owned * 20) + "%");
  if (auto* f = Progress_Fill.get()) f->SetFillAmount(owned / 5);
  if (auto* l = Event_Title.get()) l->SetText(kNoNewsTitle);
  if (auto* l = Event_Des.get()) l->SetText(kNoNewsLine);
  // Town ids count from 1 and the sprites from 0.
  if (auto* c = City_city.get()) c->ChangeSpriteWithSize_2D(t - 1);
  ShowAt(CityParts, 0, t == 7);
  ShowAt(CityParts, 1, t == 10);
  setBuildToPos(t);
  setBuildInfo(p);
  object().SetActive(true);
  // The old timer is dropped first, so a second Setup on an open page does not leave two of them
  // making cars. The first car comes without delay, the next ones every 3 seconds.
  if (IsScheduled("makeCar")) Unschedule("makeCar");
  ScheduleRepeating("makeCar", 0, kCarEvery, [this] { makeCar(); });
  makeCloud();
  setVarurAdar();
  if (IsScheduled("changeVarurAdar")) Unschedule("changeVarurAdar");
  // The first change waits the full 10 seconds, because setVarurAdar has just set the photo.
  ScheduleRepeating("changeVarurAdar", kPhotoEvery, kPhotoEvery, [this] { changeVarurAdar(); });
  const bool day = StaticHelper::GetIsDayTime();
  if (auto* bg = bgColor.get()) bg->SetColor(day ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 1});
  Show(City_Sun, day);
  Show(City_Moon, !day);
  // Sprite 1 is the rare look of the sun or moon and needs a throw above 96; otherwise sprite 0 is
  // used.
  if (auto* sky = (day ? City_Sun : City_Moon).get()) sky->ChangeSprite(VelkUtils::Throw100D() > 96 ? 1 : 0);
  open();
}

// Moves the cells to the places drawn for this town. The layout is picked by the names of the
// children under City_BPos, with the one containing "city_d" as the fallback, and each child of
// the layout is named after the slot it places.
void CityInfoPageScript::setBuildToPos(int32_t townId) {
  auto* layouts = City_BPos.get();
  if (!layouts) {
    platform::Log::Error("CityInfoPageScript: no City_BPos");
    return;
  }
  const std::string id = platform::TextFormat::Format("{0}", {townId});
  platform::Transform* chosen = nullptr;
  platform::Transform* fallback = nullptr;
  for (auto* c : layouts->transform().children()) {
    const std::string& n = c->object().name();
    if (n.find("city") != std::string::npos && n.find(id) != std::string::npos) chosen = c;
    if (n.find("city_d") != std::string::npos) fallback = c;
  }
  if (!chosen) chosen = fallback;
  if (!chosen) {
    // The cells stay where they were rather than piling up at one spot.
    platform::Log::Errorf("CityInfoPageScript: no building layout for town {} and no \"city_d\"", townId);
    return;
  }
  for (auto* slot : chosen->children()) {
    auto* at = slot->object().Get<platform::UiRect>();
    int32_t key = -1;
    try {
      // A child whose name does not begin with a number makes stoi throw and is skipped, so a
      // layout may hold other objects too. A name such as "3 (1)" still reads as slot 3.
      key = std::stoi(slot->object().name());
    } catch (const std::exception&) {
      continue;
    }
    auto it = build_List.find(key);
    if (it == build_List.end() || !at) continue;
    if (auto* cell = it->second.get())
      if (auto* rect = cell->Rect.get()) rect->SetAnchoredPosition(at->anchoredPosition());
  }
}

// Fills the cells from the profile's record of the city at this grid position. A slot without a
// cell or without a building record is passed over and keeps what it showed before.
void CityInfoPageScript::setBuildInfo(int32_t gridPos) {
  const auto& cities = *StaticHelper::GetUserProfile()->getUserCityMap();
  auto c = cities.find(gridPos);
  if (c == cities.end() || !c->second) return;
  const auto& buildings = *c->second->getBuildingMap();
  auto* sprites = SpriteDataBase::GetInstance().get();
  for (int32_t slot = 0; slot < 5; ++slot) {
    auto cellIt = build_List.find(slot);
    auto* cell = cellIt == build_List.end() ? nullptr : cellIt->second.get();
    auto b = buildings.find(slot);
    if (!cell || b == buildings.end() || !b->second) continue;
    const UserShop& shop = *b->second;
    Show(cell->Scaler, true);
    cell->SetText(0, GameText::GetCityBuildTypeName(slot));
    if (sprites) cell->SetSpriteWithSize(0, sprites->GetBuildTypeSprite(slot));
    // A level below 0 is a locked building: it gets its name, picture and the locked part, and the
    // price and ownership steps below are skipped.
    if (shop.getLevel() < 0) {
      ShowAt(cell->RectT_List, 1, false);
      ShowAt(cell->RectT_List, 2, true);
      continue;
    }
    ShowAt(cell->RectT_List, 1, true);
    ShowAt(cell->RectT_List, 2, false);
    const bool owned = shop.getLevel() >= 1;
    // An owned building shows its stored coins. One at level 0 shows its price, together with part
    // 0 and the second sprite of every chooser.
    cell->SetText(1, owned ? FloatText(VelkUtils::floatGetDp(shop.getStoredCoin(), 0)) : FloatText(VelkFormula::GetBuildingPrice(shop)));
    ShowAt(cell->RectT_List, 0, !owned);
    for (auto& chooser : cell->SpriteC_List)
      if (auto* ch = chooser.get()) ch->ChangeSprite(owned ? 0 : 1);
  }
}

// Sends one car along a random lane, 0 to 3. The lane index picks the parent line, the start and
// the end together, and a lane lacking one of these makes no car this time.
void CityInfoPageScript::makeCar() {
  auto* pf = Traffic_CarPf.get();
  if (!pf) return;
  const int32_t lane = platform::Random::IntRange(0, 4);
  auto* line = Traffic_CarLine[static_cast<size_t>(lane)].get();
  auto* from = Traffic_Start[static_cast<size_t>(lane)].get();
  auto* to = Traffic_End[static_cast<size_t>(lane)].get();
  if (!line || !from || !to) return;
  auto& car = platform::Clone(pf->object(), &line->object().transform());
  car.SetActive(true);
  if (auto* look = car.Get<SpriteChooser>(); look && !look->item.empty())
    look->ChangeSpriteWithSize_2D(platform::Random::IntRange(0, static_cast<int32_t>(look->item.size())));
  car_List.emplace_back(car);
  // Lanes 2 and 3 mirror the car by negating its x scale, so that it faces the other way.
  if (lane >= 2) {
    platform::Vec3 s = car.transform().localScale();
    car.transform().SetLocalScale({-s.x, s.y, s.z});
  }
  auto* rect = car.Get<platform::UiRect>();
  if (!rect) return;
  rect->SetAnchoredPosition(from->anchoredPosition());
  platform::Ref<CityInfoPageScript> self(*this);
  platform::Ref<platform::SceneObject> carRef(car);
  auto tween = platform::Tweens::MoveAnchored(*rect, to->anchoredPosition(), platform::Random::FloatRange(3, 15));
  // The id is taken before the callback is attached, since the callback needs it to remove its own
  // entry from tweenId.
  const platform::TweenId id = tween.id();
  // On arrival the car removes its tween id and its list entry before it is destroyed, so both
  // lists hold just the cars still on the road.
  tween.OnComplete([self, carRef, id] {
    auto* s = self.get();
    if (!s) return;
    std::erase(s->tweenId, id);
    std::erase_if(s->car_List, [&](const auto& r) { return r.get() == carRef.get(); });
    if (auto* c = carRef.get()) platform::Destroy(*c);
  });
  tweenId.push_back(id);
}

void CityInfoPageScript::makeCloud() {
  auto* pf = Traffic_CloudPf.get();
  auto* parent = Traffic_CloudParent.get();
  if (!pf || !parent) return;
  const int32_t count = platform::Random::IntRange(2, 30);
  // The template is switched on only while it is being copied, since the copies are not activated
  // one by one, and is hidden again after the loop.
  pf->object().SetActive(true);
  for (int32_t i = 0; i < count; ++i) {
    auto& cloud = platform::Clone(pf->object(), &parent->object().transform());
    if (auto* image = cloud.Get<platform::Image>()) image->SetColor({1, 1, 1, platform::Random::FloatRange(0.5f, 1)});
    const float s = platform::Random::FloatRange(0.9f, 1.4f);
    cloud.transform().SetLocalScale({s, s, s});
    if (auto* rect = cloud.Get<platform::UiRect>())
      rect->SetAnchoredPosition3D({platform::Random::FloatRange(-630, 630), static_cast<float>(platform::Random::IntRange(-177, -77)), 0});
    cloud_List.emplace_back(cloud);
  }
  pf->object().SetActive(false);
}

// Puts a random photo of the town in the frame and writes the town's name and hour under it, for
// example 14 as "14:00".
void CityInfoPageScript::setVarurAdar() {
  if (!casheCity) return;
  const int32_t town = BigMapCenter::PosToMapId(casheCity->getId());
  if (auto* icon = Event_Icon.get()) icon->ChangeSprite(BetterCameraManager::GetRandomPhoto(town));
  if (auto* l = Event_Des.get())
    l->SetText(GameText::GetCityName(town) + "\n" + platform::TextFormat::Format("{0}", {StaticHelper::GetCurrentCityTime()}) + ":00");
}

void CityInfoPageScript::changeVarurAdar() {
  auto* cover = Event_cityCover.get();
  if (!cover) {
    setVarurAdar();
    return;
  }
  // The cover fills in 0.3 s, the photo changes behind it, and the cover then empties in another
  // 0.3 s. Without a cover the photo changes directly.
  cover->SetFillAmount(0);
  platform::Ref<CityInfoPageScript> self(*this);
  platform::Tweens::Fill(*cover, 1, kWipeSeconds).OnComplete([self] {
    auto* s = self.get();
    if (!s) return;
    s->setVarurAdar();
    if (auto* c = s->Event_cityCover.get()) platform::Tweens::Fill(*c, 0, kWipeSeconds);
  });
}

// Hides the content, grows the black cover from 0 to full size, shows the content behind it and
// shrinks the cover again, 0.4 s each way. Setup calls this last, so the page is complete when it
// is revealed.
void CityInfoPageScript::open() {
  Show(Scaler, false);
  auto* black = Black.get();
  if (black) {
    black->object().SetActive(true);
    black->SetAnchoredPosition({0, 0});
    black->object().transform().SetLocalScale({0, 0, 0});
  }
  platform::Ref<CityInfoPageScript> self(*this);
  ScaleTo(black, 1, kCoverSeconds, [self] {
    auto* s = self.get();
    if (!s) return;
    Show(s->Scaler, true);
    ScaleTo(s->Black.get(), 0, kCoverSeconds, [self] {
      if (auto* s2 = self.get()) Show(s2->Black, false);
    });
  });
}

// The same cover hides the content, and the page itself is deactivated only after the cover has
// shrunk. That deactivation is what leads to stopTraffic through OnDeactivate.
void CityInfoPageScript::PressExit() {
  auto* black = Black.get();
  if (black) {
    black->object().SetActive(true);
    black->SetAnchoredPosition({0, 0});
    black->object().transform().SetLocalScale({0, 0, 0});
  }
  platform::Ref<CityInfoPageScript> self(*this);
  ScaleTo(black, 1, kCoverSeconds, [self] {
    auto* s = self.get();
    if (!s) return;
    Show(s->Scaler, false);
    ScaleTo(s->Black.get(), 0, kCoverSeconds, [self] {
      auto* s2 = self.get();
      if (!s2) return;
      Show(s2->Black, false);
      s2->object().SetActive(false);
    });
  });
}

void CityInfoPageScript::stopTraffic() {
  if (IsScheduled("makeCar")) Unschedule("makeCar");
  for (auto& car : car_List)
    if (auto* c = car.get()) platform::Destroy(*c);
  car_List.clear();
  // Cars that arrived have removed their ids already, so the ones left belong to moves that were
  // still under way.
  for (platform::TweenId id : tweenId) platform::Tweens::Kill(id);
  tweenId.clear();
  for (auto& cloud : cloud_List)
    if (auto* c = cloud.get()) platform::Destroy(*c);
  cloud_List.clear();
  if (IsScheduled("changeVarurAdar")) Unschedule("changeVarurAdar");
}

}  // namespace game
