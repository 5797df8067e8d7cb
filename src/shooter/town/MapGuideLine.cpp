/*
 * Guides the player to a picked map icon by drawing a nav mesh route as a chain of pooled line
 * segments. A pick reaches SetTarget, which stores the target, aims the player's arrow and colours
 * the line. From then on reCal searches the route again on each update, and calPath lays one
 * segment between neighbouring corners. pathTarget says where to go, while isHavePath remembers
 * that a route was started, so that reCal can tidy up once after the target is cleared or its
 * object is gone.
 */
#include "shooter/town/MapGuideLine.h"

#include <charconv>

#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Input.h"
#include "rules/VelkUtils.h"
#include "shooter/run/PlayerController.h"

namespace game {

void MapGuideLine::OnCreate() {
  instance = *this;
  npath.Clear();
  makeLinePool(kPoolSize);
}

void MapGuideLine::makeLinePool(int n) {
  auto* tpl = Line_pf.get();
  if (!tpl) {
    if (n > 0) platform::Log::Error("MapGuideLine: no line template");
    return;
  }
  tpl->SetActive(false);
  // The pool only grows: existing entries are kept, and an n at or below the present size adds
  // nothing.
  for (int j = static_cast<int>(line_pool.size()); j < n; ++j) {
    auto* parent = Line_Parent.get();
    auto& copy = platform::Clone(*tpl, parent ? &parent->transform() : nullptr);
    auto* line = copy.Get<platform::LineRenderer>();
    if (!line) {
      platform::Log::Error("MapGuideLine: the line template has no line renderer");
      // This copy is not in the pool yet, so it has to be destroyed here or it would stay in the
      // scene unused.
      platform::DestroyNow(copy);
      return;
    }
    line_pool.emplace_back(*line);
  }
}

void MapGuideLine::OnUpdate() {
  // The permission lasts for one update, as it is dropped at the end. A release picks something
  // only if the flag was raised since the last update, and at most one pick is made.
  if (can3DTouch) {
    if (platform::Input::GetMouseButtonUp(0)) {
      PickObject(platform::Input::mousePosition());
    } else {
      for (int32_t i = 0; i < platform::Input::touchCount(); ++i) {
        auto t = platform::Input::GetTouch(i);
        if (t.phase == platform::TouchPhase::Ended) {
          PickObject(t.position);
          break;
        }
      }
    }
  }
  reCal();
  can3DTouch = false;
}

void MapGuideLine::PickObject(platform::Vec2 screen) {
  auto* cam = theCamII.get();
  if (!cam) return;
  auto hit = platform::Physics::RayCast(cam->ScreenPointToRay(screen), platform::Physics::kMaxRayDistance);
  // A ray that hits nothing keeps the present route, whereas hitting something outside the icon
  // layer clears it.
  if (!hit) return;
  platform::SceneObject* o = hit->object();
  if (o && o->layer() == kIconLayer)
    SetTarget(o);
  else
    ClearPath();
}

void MapGuideLine::SetTarget(platform::SceneObject* target) {
  if (!target) {
    ClearPath();
    return;
  }
  // Picking the current target again switches the guide off. ClearPath leaves isHavePath set, and
  // the next reCal lowers it.
  if (isHavePath && pathTarget.get() == target) {
    ClearPath();
    return;
  }
  isHavePath = true;
  pathTarget = *target;
  const platform::Vec3 at = target->transform().position();
  // The arrow is given this marker, at the target's x and z but at height 0, rather than the
  // target itself.
  if (auto* pointer = FakePointer.get()) pointer->transform().SetPosition({at.x, 0, at.z});
  if (auto* player = PlayerController::GetInstance().get()) {
    player->SwitchArrow(true);
    player->SetArrowTarget(FakePointer.get());
  }
  // The route comes before the colouring because calPath may add segments, which first copy the
  // old colour and would otherwise keep it.
  reCal();
  const platform::Color c = getSpriteColor(*target);
  for (auto& l : line_pool)
    if (auto* line = l.get()) line->startColor = line->endColor = c;
}

void MapGuideLine::ClearPath() {
  pathTarget = nullptr;
  if (auto* player = PlayerController::GetInstance().get()) player->SwitchArrow(false);
  for (auto& l : line_pool)
    if (auto* line = l.get()) line->object().SetActive(false);
}

void MapGuideLine::SetLineWidth(float w) {
  for (auto& l : line_pool)
    if (auto* line = l.get()) line->startWidth = line->endWidth = w;
}

void MapGuideLine::reCal() {
  auto* target = pathTarget.get();
  if (!target) {
    if (isHavePath) {
      ClearPath();
      isHavePath = false;
    }
    return;
  }
  auto* player = PlayerController::GetInstance().get();
  // The route starts at the car's agent while the player drives and at the walking agent
  // otherwise.
  platform::NavAgent* agent = player && player->GetIsDrivingCar() ? CarAgent.get() : playerAgent.get();
  if (!agent) return;
  const platform::Vec3 to = target->transform().position();
  npath.Clear();
  platform::NavMesh::FindPath(agent->transform().position(), {to.x, 0, to.z}, npath);
  calPath(npath);
}

// A path of n corners needs n - 1 segments. With 4 pooled lines and 7 corners, 7 > 5 grows the
// pool to 6, and the new entries 4 and 5 take the colour and width of the first line. A path with
// fewer than two corners leaves every segment hidden.
void MapGuideLine::calPath(const platform::NavPath& path) {
  // A long route gets more segments, so it is drawn to its end.
  if (path.corners.size() > line_pool.size() + 1) {
    const platform::Color c = line_pool.empty() ? platform::Color::white() : line_pool.front()->startColor;
    const float w = line_pool.empty() ? 1.0f : line_pool.front()->startWidth;
    const size_t had = line_pool.size();
    makeLinePool(static_cast<int>(path.corners.size()) - 1);
    for (size_t i = had; i < line_pool.size(); ++i)
      if (auto* line = line_pool[i].get()) {
        line->startColor = line->endColor = c;
        line->startWidth = line->endWidth = w;
      }
  }
  // All segments are hidden first, or those of a longer earlier route would still show past the
  // new end.
  for (auto& l : line_pool)
    if (auto* line = l.get()) line->object().SetActive(false);
  // The pool bound matters when the pool could not grow, for instance without a template; the
  // route is then cut short.
  for (size_t i = 0; i + 1 < path.corners.size() && i < line_pool.size(); ++i) {
    auto* line = line_pool[i].get();
    if (!line) continue;
    const platform::Vec3 a = path.corners[i], b = path.corners[i + 1];
    line->SetPositionCount(2);
    line->SetPosition(0, {a.x, kHeight, a.z});
    line->SetPosition(1, {b.x, kHeight, b.z});
    line->object().SetActive(true);
  }
}

int MapGuideLine::ShownSegments() const {
  int n = 0;
  for (auto& l : line_pool)
    if (auto* line = l.get(); line && line->object().activeSelf()) ++n;
  return n;
}

// Reads the number between the first and second hyphen, or up to the end if there is just one:
// "a-12-b" and "a-12" give 12. A name without a hyphen, an empty part as in "a--3" or extra
// characters as in "a-1x" give -1.
int MapGuideLine::IconKind(const std::string& spriteName) {
  const size_t first = spriteName.find('-');
  if (first == std::string::npos) return -1;
  const size_t next = spriteName.find('-', first + 1);
  const std::string_view part =
      std::string_view(spriteName).substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
  int kind = -1;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), kind);
  if (ec != std::errc() || end != part.data() + part.size()) return -1;
  return kind;
}

// Without a sprite renderer the colour is pure red. A renderer without a sprite gives an empty
// name, so kind -1 and the default blue, which unlisted kinds such as 7 also get.
platform::Color MapGuideLine::getSpriteColor(const platform::SceneObject& target) {
  auto* sr = target.Get<platform::SpriteRenderer>();
  if (!sr) return VelkUtils::MakeColor(255, 0, 0);
  auto sprite = sr->sprite();
  switch (IconKind(sprite ? sprite->name : std::string())) {
    case 3: case 4: case 5: case 6: case 12: return VelkUtils::MakeColor(235, 124, 29);
    case 8: case 9: case 10: return VelkUtils::MakeColor(54, 173, 55);
    case 11: return VelkUtils::MakeColor(255, 161, 251);
    case 13: return VelkUtils::MakeColor(239, 26, 26);
    default: return VelkUtils::MakeColor(25, 104, 222);
  }
}

}  // namespace game
