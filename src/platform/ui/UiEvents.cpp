#include "platform/ui/UiEvents.h"

#include <map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

struct State {
  bool installed = false;
  UiEvents::WorldPicker picker;
  std::map<int32_t, PointerEventData> pointers;
};

State& S() {
  static State s;
  return s;
}

struct Best {
  SceneObject* object = nullptr;
  int32_t sort = 0;
  int64_t index = -1;
};

// The rectangle geometry of the objects on the walk's path, from the canvas
// down, each worked out from its parent's the first time a graphic asks
// (what UiRect's own size() and ToScreen() would climb for again and again).
struct Geometry {
  bool resolved = false;
  UiRect* rect = nullptr;
  bool onScreen = false;  // screen is the tree's canvas-to-screen map
  UiRect::Affine screen, toCanvas;
  Vec2 size;
};

const Geometry& Resolve(const std::vector<Transform*>& path, std::vector<Geometry>& geo, size_t i) {
  Geometry& g = geo[i];
  if (g.resolved) return g;
  SceneObject& o = path[i]->object();
  g.rect = o.Get<UiRect>();
  if (g.rect) {
    const UiCanvas* own = o.Get<UiCanvas>();
    if (i == 0 || (own && own->isRoot())) {
      g.size = g.rect->size();
      g.toCanvas = g.rect->ToCanvas();
      g.onScreen = g.rect->ScreenMap(g.screen);
    } else if (const Geometry& p = Resolve(path, geo, i - 1); p.rect) {
      g.size = g.rect->SizeIn(p.size);
      g.toCanvas = p.toCanvas * g.rect->ToParentAt(g.rect->PositionIn(p.rect->RectOfSize(p.size)));
      g.onScreen = p.onScreen;
      g.screen = p.screen;
    } else {
      g.size = g.rect->sizeDelta();
      g.toCanvas = g.rect->ToParentAt(g.rect->anchoredPosition());
      g.onScreen = false;
    }
  }
  g.resolved = true;
  return g;
}

struct Walk {
  Vec2 p;
  Best best;
  int64_t index = 0;
  std::vector<Transform*> path;
  std::vector<Geometry> geo;
};

void Visit(Transform& t, int32_t sort, Walk& w) {
  SceneObject& o = t.object();
  if (!o.activeSelf()) return;
  if (auto* c = o.Get<UiCanvas>(); c && c->enabled()) sort = c->sortOrder();
  const int64_t index = ++w.index;
  const size_t depth = w.path.size();
  w.path.push_back(&t);
  w.geo.emplace_back();
  // The object's graphics in order (as GetAll gives them, without the list):
  // the first that takes the pointer here decides.
  for (size_t i = 0; i < o.componentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    auto* g = ComponentCast<UiGraphic>(&c);
    if (!g || c.destroying() || !g->enabled() || !g->pointerTarget) continue;
    const Geometry& at = Resolve(w.path, w.geo, depth);
    if (!at.rect) continue;
    if (!at.rect->ContainsScreenPoint(w.p, at.onScreen ? at.screen * at.toCanvas : at.toCanvas, at.size)) continue;
    if (!Mask::Shows(*g, w.p) || !UiGroup::AllowsPointer(*g)) continue;
    if (!w.best.object || sort > w.best.sort || (sort == w.best.sort && index > w.best.index)) {
      w.best = {&o, sort, index};
    }
    break;
  }
  for (Transform* child : t.children()) Visit(*child, sort, w);
  w.path.pop_back();
  w.geo.pop_back();
}

// The canvases FindAll<UiCanvas>() gives that can be roots, in the same
// order: below an object with a live canvas every canvas is a nested one.
void RootCanvases(Transform& t, std::vector<UiCanvas*>& out) {
  SceneObject& o = t.object();
  if (!o.activeSelf()) return;
  for (size_t i = 0; i < o.componentCount(); ++i)
    if (auto* c = ComponentCast<UiCanvas>(&o.ComponentAt(i))) out.push_back(c);
  if (o.Get<UiCanvas>()) return;
  for (Transform* child : t.children()) RootCanvases(*child, out);
}

template <typename H>
SceneObject* FindHandler(SceneObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    SceneObject& obj = t->object();
    for (size_t i = 0; i < obj.componentCount(); ++i) {
      Component& c = obj.ComponentAt(i);
      if (c.isActiveAndEnabled() && ComponentCast<H>(&c)) return &obj;
    }
  }
  return nullptr;
}

// Calls every live handler H on `target` (no bubbling); handlers may destroy things.
template <typename H, typename F>
void Send(SceneObject* target, F&& call) {
  if (!target) return;
  std::vector<Ref<Component>> hs;
  for (size_t i = 0; i < target->componentCount(); ++i) {
    Component& c = target->ComponentAt(i);
    if (c.isActiveAndEnabled() && ComponentCast<H>(&c)) hs.emplace_back(&c);
  }
  for (auto& r : hs) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    try {
      call(*ComponentCast<H>(c));
    } catch (const std::exception& e) {
      Log::Errorf("pointer handler on '{}' failed: {}", c->name(), e.what());
    }
  }
}

void EnterExit(PointerEventData& e, SceneObject* hit) {
  SceneObject* now = FindHandler<IPointerEnterHandler>(hit);
  SceneObject* was = e.pointerEnter.get();
  if (now == was) return;
  if (was) Send<IPointerExitHandler>(FindHandler<IPointerExitHandler>(was), [&](auto& h) { h.OnPointerExit(e); });
  e.pointerEnter = Ref<SceneObject>(now);
  if (now) Send<IPointerEnterHandler>(now, [&](auto& h) { h.OnPointerEnter(e); });
}

void Process(PointerEventData& e, bool pressed, bool released, Vec2 pos) {
  e.delta = pressed ? Vec2{} : pos - e.position;
  e.position = pos;
  SceneObject* hit = UiEvents::Pick(pos);
  e.hit = Ref<SceneObject>(hit);
  EnterExit(e, hit);

  if (pressed) {
    e.pressPosition = pos;
    e.pressHit = Ref<SceneObject>(hit);
    e.pressTime = Time::unscaledNow;
    e.eligibleForClick = true;
    e.dragging = false;
    e.used = false;
    SceneObject* down = FindHandler<IPointerDownHandler>(hit);
    Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
    e.pointerPress = Ref<SceneObject>(down ? down : FindHandler<IPointerClickHandler>(hit));
    e.pointerDrag = Ref<SceneObject>(FindHandler<IDragHandler>(hit));
  } else if (SceneObject* drag = e.pointerDrag.get()) {
    if (!e.dragging && (pos - e.pressPosition).magnitude() >= UiEvents::dragThreshold) {
      e.dragging = true;
      Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(e); });
      SceneObject* press = e.pointerPress.get();
      if (press && press != drag) {
        Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
        e.pointerPress.Reset();
      }
      e.eligibleForClick = false;
    }
    if (e.dragging && e.delta.sqrMagnitude() > 0)
      if (SceneObject* d = e.pointerDrag.get()) Send<IDragHandler>(d, [&](auto& h) { h.OnDrag(e); });
  }

  if (released) {
    SceneObject* press = e.pointerPress.get();
    Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
    SceneObject* click = FindHandler<IPointerClickHandler>(hit);
    if (press && e.eligibleForClick && click == press) {
      e.clickCount++;
      Send<IPointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(e); });
    }
    if (e.dragging)
      if (SceneObject* d = e.pointerDrag.get()) Send<IEndDragHandler>(d, [&](auto& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerPress.Reset();
    e.pointerDrag.Reset();
    EnterExit(e, nullptr);
  }
}

}  // namespace

void UiEvents::Install() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  Input::Install();
  Engine::AddSystem(FramePhase::Input, "UiEvents", [](float) { UiEvents::Update(); }, 100);
  Engine::AddResetHook([] { UiEvents::Clear(); });
}

void UiEvents::SetWorldPicker(WorldPicker picker) {
  Install();
  S().picker = std::move(picker);
}

SceneObject* UiEvents::PickUi(Vec2 p) {
  std::vector<UiCanvas*> canvases;
  for (SceneObject* root : RootObjects()) RootCanvases(root->transform(), canvases);
  Walk w;
  w.p = p;
  for (UiCanvas* c : canvases) {
    if (!c->isRoot() || c->mode() != CanvasMode::ScreenSpace || !c->enabled()) continue;
    Visit(c->transform(), c->sortOrder(), w);
  }
  return w.best.object;
}

SceneObject* UiEvents::Pick(Vec2 p) {
  if (SceneObject* ui = PickUi(p)) return ui;
  if (S().picker) {
    try {
      return S().picker(p);
    } catch (const std::exception& e) {
      Log::Errorf("world picker failed: {}", e.what());
    }
  }
  return nullptr;
}

void UiEvents::Update() {
  if (!enabled) return;
  State& s = S();
  for (const Touch& t : Input::touches()) {
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    PointerEventData& e = s.pointers[t.fingerId];
    if (pressed) e = PointerEventData{};
    e.pointerId = t.fingerId;
    if (t.phase == TouchPhase::Canceled) e.eligibleForClick = false;  // the system took the touch
    Process(e, pressed, released, t.position);
    if (released) s.pointers.erase(t.fingerId);
  }
  for (int32_t b = 0; b < 3; ++b) {
    bool pressed = Input::GetMouseButtonDown(b), released = Input::GetMouseButtonUp(b);
    if (!pressed && !released && !Input::GetMouseButton(b)) continue;
    int32_t id = -1 - b;
    PointerEventData& e = s.pointers[id];
    if (pressed) e = PointerEventData{};
    e.pointerId = id;
    e.button = PointerButton(b);
    Process(e, pressed, released, Input::mousePosition());
    if (released) s.pointers.erase(id);
  }
}

void UiEvents::Clear() {
  State& s = S();
  s.pointers.clear();
  s.picker = nullptr;
  UiEvents::enabled = true;
  UiEvents::dragThreshold = 10.0f;
}

}  // namespace platform
