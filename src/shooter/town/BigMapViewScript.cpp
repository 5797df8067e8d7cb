/*
 * Drives the town's map screen: a draggable, pinch-zoomed mini map, the big map of towns, and the
 * profile, shop, option and skill pages as tabs beside them. Setup and PressExit grow a black
 * cover, swap the street view and the screen behind it, then shrink it again, so the player's
 * camera, the HUD and the guide line have to be switched in matching pairs. The tab presses go
 * through setTabs, and the big map builds its points and lines on first use, then refills them
 * from the profile. Apart from the screen, GetNextMissionTarget aims the street guide line at a
 * mini map icon.
 */
#include "shooter/town/BigMapViewScript.h"

#include <charconv>
#include <string>

#include "fx/SpriteChooser.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/worldmap/MakeLine2D.h"
#include "shooter/worldmap/NewMapPointScript.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace game {
namespace {

MapGuideLine* Guide() { return MapGuideLine::GetInstance().get(); }

// Without a rect the continuation still runs, at once, so opening and closing the screen finish
// even when there is no cover to animate.
void ScaleTo(platform::UiRect* r, float to, float seconds, std::function<void()> then) {
  if (!r) {
    if (then) then();
    return;
  }
  auto t = platform::Tweens::Scale(r->object().transform(), to, seconds);
  if (then) t.OnComplete(std::move(then));
}

// The number in "Name (3)": the text after the first "(" with ")" removed.
std::string KeyText(const std::string& name) {
  // "Name (3)" gives "3)" from the cut and then "3". A name without "(" is kept whole, apart from
  // any ")", so a plain "3" also works as a key.
  const size_t open = name.find('(');
  std::string out = open == std::string::npos ? name : name.substr(open + 1);
  std::erase(out, ')');
  return out;
}

// The kind of a map icon: its sprite name between the first "-" and the next; -1 without one.
int32_t IconKind(const std::string& sprite) {
  // "icon-13-a" has its dashes at 4 and 7, so the part is "13" and the kind 13. With one dash, as
  // in "icon-8", the part runs to the end of the name.
  const size_t a = sprite.find('-');
  if (a == std::string::npos) return -1;
  const size_t b = sprite.find('-', a + 1);
  const std::string part = sprite.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  int32_t v = -1;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
  // from_chars stops at the first character that is no digit, so the end is checked too: "icon-8b"
  // yields -1 and not 8.
  return ec == std::errc() && end == part.data() + part.size() ? v : -1;
}

}  // namespace

// Publishes the instance, then leaves the whole screen switched off until Setup. The cover starts
// at scale zero so that the first opening has something to grow from.
void BigMapViewScript::OnCreate() {
  instance = *this;
  if (auto* cam = CamII.get()) cam->object().SetActive(false);
  if (auto* b = Black.get()) {
    b->object().transform().SetLocalScale({0, 0, 0});
    b->object().SetActive(false);
  }
  Show(Scaler, false);
  Show(BigMap, false);
  Show(SmallMap, false);
  Show(profilePage, false);
  Show(cityInfoPage, false);
  Show(IAPPage, false);
  Show(OptionPage, false);
  Show(SkillPage, false);
  object().SetActive(false);
}

void BigMapViewScript::Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

// ---- the mini map ------------------------------------------------------------------------------

void BigMapViewScript::setMiniMap() {
  // The work runs 0.05 seconds later, not in the caller's frame. Setup therefore calls
  // SetMapToMiddle before prepareMiniMap has chosen the middle.
  Schedule("setMiniMap", 0.05f, [this] { prepareMiniMap(); });
}

// Takes the height of the first child whose name contains "icon" and hands it to the map data for
// its road; with no icon the height stays 0. It also records the map centre as plusPos, the origin
// that MoveMap adds its offset to.
void BigMapViewScript::prepareMiniMap() {
  float y = 0;
  if (auto* map = minimap.get())
    if (auto* holder = map->iconsGameobjectsHolder.get())
      for (auto* c : holder->transform().children())
        if (c->object().name().find("icon") != std::string::npos) {
          y = c->position().y;
          break;
        }
  auto* data = MapDataHolder::GetInstance().get();
  if (!data) return;
  data->SetRoadII(y);
  data->SetRoadIPower(0.6f);
  if (auto* center = data->MapCenter.get()) {
    if (auto* map = minimap.get()) map->SetMiddle(*center);
    plusPos = center->transform().position();
  }
}

// The scroll area grows as the camera zooms in: size 200 gives a side of 1200, size 100 gives
// 2400. A size of zero is turned away because it is the divisor.
void BigMapViewScript::sizeContent() {
  auto* scroll = MiniScroll.get();
  auto* cam = CamII.get();
  if (!scroll || !cam || !scroll->content.get() || cam->orthographicSize == 0) return;
  const float side = 240000 / cam->orthographicSize;
  scroll->content->SetSize({side, side});
}

// Turns the scroll offset into a ground position, 100 content units to 5 world units, with the
// axes swapped. An offset of (200, -100) puts the middle at (5, 0, 10) from plusPos.
void BigMapViewScript::MoveMap() {
  sizeContent();
  auto* scroll = MiniScroll.get();
  auto* middle = MiddleTemp.get();
  if (!scroll || !middle || !scroll->content.get()) return;
  const platform::Vec2 c = scroll->content->anchoredPosition();
  middle->transform().SetPosition(platform::Vec3{-c.y / 100 * 5, 0, c.x / 100 * 5} + plusPos);
}

// Counts the presses and tells a lone press from a pinch. One finger arms goTo3D, which
// MiniPointerUp acts on; a second disarms it, so lifting the fingers after a pinch doesn't count
// as a tap.
void BigMapViewScript::MiniPointerDown() {
  ++fingerDown;
  goTo3D = true;
  if (fingerDown < 2 || platform::Input::touchCount() < 2) {
    if (fingerDown >= 2) goTo3D = false;
    return;
  }
  goTo3D = false;
  const platform::Vec2 a = platform::Input::GetTouch(0).position, b = platform::Input::GetTouch(1).position;
  finger1pos = {a.x, a.y, 0};
  finger2pos = {b.x, b.y, 0};
  // The distance and camera size at the start of the pinch are the fixed base for OnUpdate, which
  // scales from them each frame and not from the size it set the frame before.
  fingerDis = platform::Vec3::Distance(finger1pos, finger2pos);
  if (auto* cam = CamII.get()) camSize = cam->orthographicSize;
}

// After a pinch, goTo3D stays off through both releases, since only a new press arms it again.
void BigMapViewScript::MiniPointerUp() {
  --fingerDown;
  if (goTo3D)
    if (auto* g = Guide()) g->Switch3DTouch(true);
}

void BigMapViewScript::OnUpdate() {
  auto* scroll = MiniScroll.get();
  if (fingerDown >= 2 && platform::Input::touchCount() >= 2) {
    const platform::Vec2 a = platform::Input::GetTouch(0).position, b = platform::Input::GetTouch(1).position;
    const float now = platform::Vec3::Distance({a.x, a.y, 0}, {b.x, b.y, 0});
    // Fingers on one spot give no size.
    if (now > 0 && fingerDis > 0)
      if (auto* cam = CamII.get()) cam->orthographicSize = fingerDis / now * camSize;
    sizeContent();
    // The scroll view is off during a pinch so that the same fingers don't also drag the map; it
    // comes back on the first frame without two touches.
    if (scroll) scroll->SetEnabled(false);
  } else if (scroll) {
    scroll->SetEnabled(true);
  }
}

// ---- opening and closing -----------------------------------------------------------------------

void BigMapViewScript::Setup() {
  // The object was switched off by OnCreate or by the last exit, so it has to come on before the
  // cover can be seen.
  object().SetActive(true);
  auto* black = Black.get();
  Show(Black, true);
  // The callback holds a Ref and checks it, because the screen may be gone by the time the cover
  // has grown.
  platform::Ref<BigMapViewScript> self(*this);
  ScaleTo(black, 1, kCoverSeconds, [self] {
    auto* s = self.get();
    if (!s) return;
    Show(s->SmallMap, true);
    if (auto* cam = s->CamII.get()) cam->object().SetActive(true);
    s->setMiniMap();
    if (auto* map = s->minimap.get()) map->SetMapToMiddle();
    Show(s->Scaler, true);
    if (auto* g = Guide()) g->SetLineWidth(1);
    if (auto* player = PlayerController::GetInstance().get()) {
      player->SetLockScreen(true);
      if (auto* cam = player->TheCam.get()) cam->SetActive(false);
    }
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchStreetWalkUI(false);
    ScaleTo(s->Black.get(), 0, kCoverSeconds, nullptr);
  });
}

// Mirrors Setup: everything is swapped once the cover is full, and the line width, lock, camera
// and HUD that Setup changed are set back for the street.
void BigMapViewScript::PressExit() {
  platform::Ref<BigMapViewScript> self(*this);
  Show(Black, true);
  ScaleTo(Black.get(), 1, kCoverSeconds, [self] {
    auto* s = self.get();
    if (!s) return;
    Show(s->Scaler, false);
    if (auto* cam = s->CamII.get()) cam->object().SetActive(false);
    Show(s->BigMap, false);
    Show(s->profilePage, false);
    if (auto* g = Guide()) g->SetLineWidth(3);
    if (auto* player = PlayerController::GetInstance().get()) {
      player->SetLockScreen(false);
      if (auto* cam = player->TheCam.get()) cam->SetActive(true);
    }
    if (auto* hud = BattleUIManager::GetInstance().get()) {
      hud->SwitchStreetWalkUI(true);
      hud->SwitchInfoBar(false);
    }
    if (auto* data = MapDataHolder::GetInstance().get()) data->SetRoadIPower(0.95f);
    if (auto* town = BigMapCenter::GetInstance().get()) town->SetCurrentSky();
    // The info page may have been opened without the screen's point press.
    if (auto* page = s->cityInfoPage.get(); page && page->object().activeSelf()) {
      page->PressExit();
      s->isCityInfo = false;
    }
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchNPCInterUI(false);
    // The object goes off last, after the cover has shrunk, since the cover would otherwise vanish
    // with the screen before revealing the street.
    ScaleTo(s->Black.get(), 0, kCoverSeconds, [self] {
      if (auto* s2 = self.get()) {
        Show(s2->Black, false);
        s2->object().SetActive(false);
      }
    });
  });
}

// ---- tabs ------------------------------------------------------------------------------------

void BigMapViewScript::closeCityInfo() {
  if (isCityInfo)
    if (auto* page = cityInfoPage.get()) page->PressExit();
  isCityInfo = false;
}

// Sets every tab in one call, so that a page left open by the previous tab is closed. The map
// camera runs only while the small map shows.
void BigMapViewScript::setTabs(bool big, bool small, bool profile, bool shop, bool option, bool skill) {
  Show(BigMap, big);
  Show(SmallMap, small);
  if (auto* cam = CamII.get()) cam->object().SetActive(small);
  Show(profilePage, profile);
  Show(IAPPage, shop);
  Show(OptionPage, option);
  Show(SkillPage, skill);
}

void BigMapViewScript::PressToMiniMap() {
  closeCityInfo();
  setTabs(false, true, false, false, false, false);
}

void BigMapViewScript::PressToBigMap() {
  auto* big = BigMap.get();
  // With a town's info open over the big map, the press only closes the info and leaves the map as
  // it is; another press reloads it.
  if (isCityInfo && big && big->object().activeSelf()) {
    closeCityInfo();
    return;
  }
  setTabs(true, false, false, false, false, false);
  bigMapData();
}

void BigMapViewScript::PressToProfile() {
  closeCityInfo();
  setTabs(false, false, true, false, false, false);
  if (auto* page = profilePage.get()) page->Setup();
}

// The profile page stays beneath the shop, unfilled.
void BigMapViewScript::PressToIAPShop() {
  closeCityInfo();
  setTabs(false, false, true, true, false, false);
  if (auto* page = IAPPage.get()) page->Setup(0);
}

void BigMapViewScript::PressToOption() {
  closeCityInfo();
  setTabs(false, false, false, false, true, false);
  if (auto* page = OptionPage.get()) page->Setup();
}

void BigMapViewScript::PressToSkill() {
  closeCityInfo();
  setTabs(false, false, false, false, false, true);
  if (auto* page = SkillPage.get()) page->Setup(0);
}

void BigMapViewScript::closeProfilePage() { Show(profilePage, false); }
void BigMapViewScript::CloseIAPShop() { Show(IAPPage, false); }
void BigMapViewScript::CloseOption() { Show(OptionPage, false); }
void BigMapViewScript::CloseSkill() { Show(SkillPage, false); }

void BigMapViewScript::PressTipsList() {
  if (tipsListOpening) return;
  auto* list = tipsList.get();
  if (!list) return;
  // Set after the null check, because only the tween's completion clears it; presses during the
  // slide are ignored.
  tipsListOpening = true;
  platform::Ref<BigMapViewScript> self(*this);
  // The target is the opposite of the settled state, which changes only when the slide ends,
  // together with the button's vertical flip.
  const bool open = !tipsListOpened;
  platform::Tweens::MoveAnchoredY(*list, open ? kTipsOpenY : kTipsClosedY, kTipsSeconds)
      .SetEase(open ? platform::Ease::OutCubic : platform::Ease::InCubic)
      .OnComplete([self, open] {
        auto* s = self.get();
        if (!s) return;
        s->tipsListOpened = open;
        if (auto* btn = s->tipsBtn.get()) btn->object().transform().SetLocalScale({1, open ? -1.0f : 1.0f, 1});
        s->tipsListOpening = false;
      });
}

// ---- the big map ---------------------------------------------------------------------------

void BigMapViewScript::bigMapData() {
  Show(BigMap, true);
  if (isFirstTime) {
    buildPoints();
    buildLines();
    // Cleared before SetCurrentCity, which does nothing while the flag is set.
    isFirstTime = false;
    SetCurrentCity(BigMapCenter::GetInstance().get() ? BigMapCenter::GetInstance()->CurrentMapId : 1);
  }
  const auto& cities = *StaticHelper::GetUserProfile()->getUserCityMap();
  for (auto& [key, point] : pointList) {
    auto it = cities.find(key);
    if (auto* p = point.get(); p && it != cities.end()) p->Setup(it->second);
  }
  SetCurrentCity(BigMapCenter::GetInstance().get() ? BigMapCenter::GetInstance()->CurrentMapId : 1);
}

void BigMapViewScript::buildPoints() {
  auto* parent = MapPoint_Parent.get();
  auto* pf = MapPoint_Pf.get();
  if (!parent || !pf) return;
  // The template is on only while it is being copied, then hidden again.
  pf->SetActive(true);
  // Walks a copy of the child list, so changes to the scene in the loop can't upset the iteration.
  for (auto* child : std::vector<platform::Transform*>(parent->transform().children())) {
    auto& copy = platform::Clone(*pf, child);
    copy.transform().SetLocalScale({1, 1, 1});
    copy.transform().SetLocalPosition({0, 0, 0});
    const std::string key = KeyText(child->object().name());
    copy.SetName(key);
    if (auto* image = child->object().Get<platform::Image>()) platform::DestroyNow(*image);
    int32_t id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // A holder whose name gives no whole number still gets its copy, but the point isn't entered
    // in pointList, so no line or town reaches it.
    if (ec != std::errc() || end != key.data() + key.size()) continue;
    if (auto* point = copy.Get<NewMapPointScript>()) pointList[id] = *point;
  }
  pf->SetActive(false);
}

void BigMapViewScript::buildLines() {
  auto* pf = Line_pf.get();
  auto* parent = Line_Parent.get();
  if (!pf || !parent) return;
  // Reads the holder's position, not the point's, because buildPoints puts each point at zero
  // inside its holder. An unknown id gives (0, 0).
  auto anchor = [this](int32_t key) -> platform::Vec2 {
    auto it = pointList.find(key);
    auto* p = it == pointList.end() ? nullptr : it->second.get();
    auto* holder = p ? p->object().transform().parent() : nullptr;
    auto* rect = holder ? holder->object().Get<platform::UiRect>() : nullptr;
    return rect ? rect->anchoredPosition() : platform::Vec2{};
  };
  pf->object().SetActive(true);
  for (const auto& pair : kLines) {
    auto& copy = platform::Clone(pf->object(), &parent->transform());
    copy.transform().SetLocalScale({1, 1, 1});
    auto* line = copy.Get<MakeLine2D>();
    if (!line) continue;
    line->MakeLine(anchor(pair[0]), anchor(pair[1]), kLineWidth);
    lineList.emplace_back(*line);
    // Filed under the line's second end, so SetLine for a town changes the lines leading to it and
    // not those that start there.
    if (auto* chooser = copy.Get<SpriteChooser>()) pathDesList[pair[1]].emplace_back(*chooser);
  }
  pf->object().SetActive(false);
}

// Sprite 0 marks a way that can be taken and sprite 1 one that can't. A town with no line ending
// at it is skipped.
void BigMapViewScript::SetLine(int32_t _id, bool _canGo) {
  auto it = pathDesList.find(_id);
  if (it == pathDesList.end()) return;
  for (auto& chooser : it->second)
    if (auto* c = chooser.get()) c->ChangeSpriteWithSize_2D(_canGo ? 0 : 1);
}

void BigMapViewScript::SetCurrentCity(int32_t id) {
  if (isFirstTime) return;
  // Turns points off by counting from 1 to the number of points, which relies on the ids running
  // on from 1 without gaps.
  for (int32_t key = 1; key <= static_cast<int32_t>(pointList.size()); ++key) {
    auto it = pointList.find(key);
    if (it != pointList.end())
      if (auto* p = it->second.get()) p->MakeOnOff(false);
  }
  auto it = pointList.find(id);
  if (it != pointList.end())
    if (auto* p = it->second.get()) p->MakeOnOff(true);
}

void BigMapViewScript::SetupCityInfo(const std::shared_ptr<UserCity>& _uc) {
  auto* page = cityInfoPage.get();
  if (!page || !_uc) return;
  // Marks the page as opened from this screen, which is what closeCityInfo and PressToBigMap go
  // by.
  isCityInfo = true;
  page->Setup(_uc);
}

// ---- the street guide line -------------------------------------------------------------------

void BigMapViewScript::GetNextMissionTarget() {
  auto* guide = Guide();
  if (!guide) return;
  // Cleared before the mini map is looked up, so an old line doesn't remain when there is none.
  guide->ClearPath();
  auto* small = minimap_small.get();
  if (!small) return;
  std::vector<platform::SceneObject*> collected;
  platform::SceneObject* target = nullptr;
  for (const auto& icon : small->TakeIconList()) {
    auto* o = icon.get();
    auto* sprite = o ? o->Get<platform::SpriteRenderer>() : nullptr;
    if (!sprite || !sprite->sprite()) continue;
    const int32_t kind = IconKind(sprite->sprite()->name);
    if (kind == 8 || kind == 9 || kind == 10) collected.push_back(o);
    // Kind 13 wins over the others and ends the search, even if icons of kinds 8 to 10 were
    // collected before it. Without one, a random pick among those is used, so repeated calls may
    // lead to different places.
    if (kind == 13) {
      target = o;
      break;
    }
  }
  if (!target && !collected.empty())
    target = collected[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(collected.size())))];
  if (target) {
    guide->SetLineWidth(3);
    guide->SetTarget(target);
  } else {
    guide->ClearPath();
  }
}

}  // namespace game
