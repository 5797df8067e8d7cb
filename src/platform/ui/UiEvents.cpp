#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/internal/World.h"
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

// The rectangle geometry of an object a pick tries, worked out from its
// parent's the first time a graphic asks, once a pick (what UiRect's own
// size() and ToScreen() would climb for again and again).
struct Geometry {
  UiRect* rect = nullptr;
  bool onScreen = false;  // screen is the tree's canvas-to-screen map
  UiRect::Affine screen, toCanvas;
  Vec2 size;
};

// The screen's UI as the pick walks it, kept between picks and rebuilt only
// when the scene's shape changed (SceneChanges): per object the components
// the walk asks for, and per object holding canvases the range of its tree.
// Active and enabled flags, sort orders and geometry are read at each pick.
struct Node {
  Transform* t = nullptr;
  SceneObject* o = nullptr;
  uint64_t stamp = 0;  // t's treeChanges() when built
  uint32_t size = 0;   // the nodes of this object's subtree, itself included
  uint32_t depth = 0;  // below its tree's top
  UiCanvas* canvas = nullptr;  // Get<UiCanvas>()
  UiRect* rect = nullptr;      // Get<UiRect>()
  // Its UiGraphic components: the first, and how many (a pick walks the
  // components for the rare object with more). Nothing here names another
  // node's place, so an unchanged subtree is copied as it is.
  UiGraphic* graphic = nullptr;
  uint32_t graphicCount = 0;
};

// An object with canvases on it that the scene walk meets (it stops below
// one with a live canvas), in hierarchy order, with its canvases.
struct Holder {
  SceneObject* object = nullptr;
  uint32_t canvases = 0, canvasesEnd = 0;
  uint32_t begin = 0, end = 0;  // its tree's nodes
  // The nodes a walk visits (each active with every ancestor in the tree),
  // as found at the last pick; kept while no shape and no active flag
  // changed, so picks between two changes skip the pooled subtrees at once.
  std::vector<uint32_t> visited;
  std::vector<uint32_t> visitedParent;  // the parent's entry in visited
  std::vector<uint32_t> lastAt;         // building: the last entry by depth
  std::vector<uint32_t> targets;        // the entries of nodes with graphics
  bool nested = false;                  // a canvas below the top among them
  uint64_t visitedShape = ~0ull, visitedFlags = ~0ull;
  // Per entry, the geometry as worked out at the pick numbered geoPick.
  std::vector<Geometry> geo;
  std::vector<uint64_t> geoPick;
};

// One root object's tree: what the scene walk finds under it.
struct Segment {
  Transform* root = nullptr;
  uint64_t stamp = 0;  // the root's treeChanges() when this was built
  std::vector<Holder> holders;
  std::vector<UiCanvas*> canvases;
  std::vector<Node> nodes;
  // Every object the build walked, in hierarchy order, with one past its
  // subtree's last entry and, for one with no canvas anywhere in its
  // subtree, its treeChanges() then (kNotBare otherwise). A canvas made in
  // or moved into a subtree counts on it, so a rebuild passes a subtree met
  // again with the same count without a walk: the city's thousands of
  // objects are not searched again at each shape change.
  struct Walked {
    const Transform* t = nullptr;
    uint64_t bareStamp = 0;
    uint32_t end = 0;
  };
  static constexpr uint64_t kNotBare = ~0ull;
  std::vector<Walked> walked;

  // The nodes of t's subtree; a subtree whose shape did not change since
  // `old` was built (its node at `was`) is copied from there.
  static constexpr uint32_t kNone = ~0u;
  void AddTree(Transform& t, uint32_t depth, const Segment* old, uint32_t was) {
    const auto at = uint32_t(nodes.size());
    if (was != kNone) {
      const Node& w = old->nodes[was];
      if (w.stamp == t.treeChanges() && w.depth == depth) {
        nodes.insert(nodes.end(), old->nodes.begin() + was, old->nodes.begin() + was + w.size);
        return;
      }
    }
    SceneObject& o = t.object();
    Node n;
    n.t = &t;
    n.o = &o;
    n.stamp = t.treeChanges();
    n.depth = depth;
    n.canvas = o.Get<UiCanvas>();
    n.rect = o.Get<UiRect>();
    for (size_t i = 0; i < o.componentCount(); ++i)
      if (auto* g = ComponentCast<UiGraphic>(&o.ComponentAt(i)))
        if (n.graphicCount++ == 0) n.graphic = g;
    nodes.push_back(n);
    // The old children in order, met again in order while nothing moved.
    uint32_t next = kNone, last = 0;
    if (was != kNone && old->nodes[was].t == &t) {
      next = was + 1;
      last = was + old->nodes[was].size;
    }
    for (Transform* child : t.children()) {
      uint32_t match = kNone;
      for (uint32_t k = next; k != kNone && k < last; k += old->nodes[k].size) {
        if (old->nodes[k].t == child) {
          match = k;
          next = k + old->nodes[k].size;
          break;
        }
      }
      AddTree(*child, depth + 1, old, match);
    }
    nodes[at].size = uint32_t(nodes.size()) - at;
  }

  // The canvases FindAll<UiCanvas>() gives that can be roots, in the same
  // order: below an object with a live canvas every canvas is a nested one.
  // Inactive objects are kept here and skipped at the pick. `was` is t's
  // entry in old's walk (kNone: none known). Returns whether t's subtree
  // holds a canvas.
  bool AddHolders(Transform& t, const Segment* old, uint32_t was) {
    const uint64_t stamp = t.treeChanges();
    const auto at = uint32_t(walked.size());
    if (was != kNone && old->walked[was].bareStamp == stamp) {
      // No canvas below it last time and its shape kept since: none now.
      walked.push_back({&t, stamp, at + 1});
      return false;
    }
    walked.push_back({&t, kNotBare, 0});
    SceneObject& o = t.object();
    Holder h;
    h.object = &o;
    h.canvases = uint32_t(canvases.size());
    for (size_t i = 0; i < o.componentCount(); ++i)
      if (auto* c = ComponentCast<UiCanvas>(&o.ComponentAt(i))) canvases.push_back(c);
    h.canvasesEnd = uint32_t(canvases.size());
    bool any = h.canvasesEnd > h.canvases;
    if (any) {
      h.begin = uint32_t(nodes.size());
      AddTree(t, 0, old, old ? old->NodeOf(t) : kNone);
      h.end = uint32_t(nodes.size());
      holders.push_back(h);
    }
    if (o.Get<UiCanvas>()) {
      any = true;
    } else {
      // The old children in order, met again in order while nothing moved.
      uint32_t next = kNone, last = 0;
      if (was != kNone) {
        next = was + 1;
        last = old->walked[was].end;
      }
      for (Transform* child : t.children()) {
        uint32_t match = kNone;
        for (uint32_t k = next; k != kNone && k < last; k = old->walked[k].end) {
          if (old->walked[k].t == child) {
            match = k;
            next = old->walked[k].end;
            break;
          }
        }
        if (AddHolders(*child, old, match)) any = true;
      }
    }
    walked[at].end = uint32_t(walked.size());
    if (!any) walked[at].bareStamp = stamp;
    return any;
  }

  // Where a holder's tree started in this segment (its first node).
  uint32_t NodeOf(const Transform& t) const {
    for (const Holder& h : holders)
      if (h.end > h.begin && nodes[h.begin].t == &t) return h.begin;
    return kNone;
  }

  // Built anew, reusing what `old` (the same root's last build, or null)
  // holds of subtrees that kept their shape.
  void Build(Transform& r, const Segment* old) {
    root = &r;
    stamp = r.treeChanges();
    holders.clear();
    canvases.clear();
    nodes.clear();
    walked.clear();
    if (old) {
      nodes.reserve(old->nodes.size());
      walked.reserve(old->walked.size());
    }
    AddHolders(r, old, old && !old->walked.empty() && old->walked[0].t == &r ? 0 : kNone);
  }
};

// Every root's segment in root order. A tree whose shape did not change since
// its segment was built keeps it; a new root has a newer count than any kept.
struct View {
  bool built = false;
  uint64_t changes = 0;
  std::vector<Segment> segments, spare;

  void Refresh() {
    const uint64_t now = SceneChanges();
    if (built && now == changes) return;
    spare.swap(segments);
    segments.clear();
    size_t from = 0;  // the kept segments are met in root order
    for (SceneObject* ro : RootObjects()) {
      Transform* r = &ro->transform();
      Segment seg;
      const Segment* old = nullptr;
      for (size_t k = from; k < spare.size(); ++k) {
        if (spare[k].root != r) continue;
        if (spare[k].stamp == r->treeChanges()) seg = std::move(spare[k]);
        else old = &spare[k];
        from = k + 1;
        break;
      }
      if (seg.root != r) seg.Build(*r, old);
      segments.push_back(std::move(seg));
    }
    spare.clear();
    built = true;
    changes = now;
  }
};

View& TheView() {
  static View v;
  return v;
}

bool ActiveUp(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (!t->object().activeSelf()) return false;
  return true;
}

// One pick: the nodes with graphics of every canvas visit, in the walk's
// order, with their sort orders.
struct Walk {
  struct Candidate {
    const Segment* seg = nullptr;
    Holder* holder = nullptr;
    uint32_t entry = 0;  // in the holder's visited
    int32_t sort = 0;
  };
  Vec2 p;
  uint64_t pick = 0;
  std::vector<int32_t> sorts;  // by entry, for a tree with nested canvases
  std::vector<Candidate> candidates;
  bool anySort = false;
  int32_t maxSort = 0;
};

const Geometry& Resolve(const Segment& v, Holder& h, uint64_t pick, uint32_t e) {
  Geometry& g = h.geo[e];
  if (h.geoPick[e] == pick) return g;
  const Node& n = v.nodes[h.visited[e]];
  const uint32_t up = h.visitedParent[e];
  g.rect = n.rect;
  if (g.rect) {
    const UiCanvas* own = n.canvas;
    if (up == Segment::kNone || (own && own->isRoot())) {
      g.size = g.rect->size();
      g.toCanvas = g.rect->ToCanvas();
      g.onScreen = g.rect->ScreenMap(g.screen);
    } else if (const Geometry& p = Resolve(v, h, pick, up); p.rect) {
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
  h.geoPick[e] = pick;
  return g;
}

// One canvas's tree in hierarchy order, depth first, as a recursive walk
// would go (an inactive object ends its subtree): its nodes with graphics
// become candidates with their sort orders; their graphics are tried later.
void Visit(const Segment& v, Holder& h, int32_t sort, Walk& w) {
  const uint64_t shape = SceneChanges(), flags = World::activeFlagChanges();
  if (h.visitedShape != shape || h.visitedFlags != flags) {
    h.visited.clear();
    h.visitedParent.clear();
    h.lastAt.clear();
    h.targets.clear();
    h.nested = false;
    for (uint32_t i = h.begin; i < h.end;) {
      const Node& n = v.nodes[i];
      if (!n.o->activeSelf()) {
        i += n.size;
        continue;
      }
      const uint32_t d = n.depth;
      if (d >= h.lastAt.size()) h.lastAt.resize(d + 1);
      const auto e = uint32_t(h.visited.size());
      h.lastAt[d] = e;
      h.visitedParent.push_back(d == 0 ? Segment::kNone : h.lastAt[d - 1]);
      if (n.graphicCount > 0) h.targets.push_back(e);
      if (d > 0 && n.canvas) h.nested = true;
      h.visited.push_back(i++);
    }
    h.geo.resize(h.visited.size());
    h.geoPick.assign(h.visited.size(), 0);
    h.visitedShape = shape;
    h.visitedFlags = flags;
  }
  if (h.visited.empty()) return;
  // The top's own canvas, when live, sets the order; below it only a nested
  // canvas changes it again.
  const Node& top = v.nodes[h.visited[0]];
  const int32_t topSort = top.canvas && top.canvas->enabled() ? top.canvas->sortOrder() : sort;
  if (h.nested) {
    w.sorts.resize(h.visited.size());
    for (uint32_t e = 0; e < h.visited.size(); ++e) {
      const Node& n = v.nodes[h.visited[e]];
      const uint32_t up = h.visitedParent[e];
      int32_t own = up == Segment::kNone ? sort : w.sorts[up];
      if (n.canvas && n.canvas->enabled()) own = n.canvas->sortOrder();
      w.sorts[e] = own;
    }
  }
  for (const uint32_t e : h.targets) {
    const int32_t own = h.nested ? w.sorts[e] : topSort;
    w.candidates.push_back({&v, &h, e, own});
    if (!w.anySort || own > w.maxSort) w.maxSort = own;
    w.anySort = true;
  }
}

// Whether the node's graphics take the pointer: the first in order that
// catches it here decides.
bool Takes(Walk& w, const Walk::Candidate& c) {
  const Node& n = c.seg->nodes[c.holder->visited[c.entry]];
  const auto takes = [&](UiGraphic& g) {
    if (g.destroying() || !g.enabled() || !g.pointerTarget) return false;
    const Geometry& at = Resolve(*c.seg, *c.holder, w.pick, c.entry);
    if (!at.rect) return false;
    if (!at.rect->ContainsScreenPoint(w.p, at.onScreen ? at.screen * at.toCanvas : at.toCanvas, at.size)) return false;
    return Mask::Shows(g, w.p) && UiGroup::AllowsPointer(g);
  };
  if (n.graphicCount == 1) return takes(*n.graphic);
  // The same components the build found (the object's shape is as it was).
  for (size_t i = 0; i < n.o->componentCount(); ++i)
    if (auto* g = ComponentCast<UiGraphic>(&n.o->ComponentAt(i)); g && takes(*g)) return true;
  return false;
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
  View& v = TheView();
  v.Refresh();
  // One walk's buffers for every pick (a pick runs no hooks, so none nests).
  static Walk w;
  w.p = p;
  ++w.pick;
  w.candidates.clear();
  w.anySort = false;
  for (Segment& seg : v.segments) {
    if (seg.holders.empty() || !seg.root->object().activeSelf()) continue;
    for (Holder& h : seg.holders) {
      if (!ActiveUp(*h.object)) continue;
      for (uint32_t k = h.canvases; k < h.canvasesEnd; ++k) {
        UiCanvas* c = seg.canvases[k];
        if (!c->isRoot() || c->mode() != CanvasMode::ScreenSpace || !c->enabled()) continue;
        Visit(seg, h, c->sortOrder(), w);
      }
    }
  }
  // The topmost hit: the highest sort order, then the latest in the walk.
  // Tried from the top down, the first hit of the highest sort left wins;
  // a later try with no higher sort than the hit found cannot beat it.
  const Walk::Candidate* best = nullptr;
  for (size_t k = w.candidates.size(); k-- > 0;) {
    const Walk::Candidate& c = w.candidates[k];
    if (best && c.sort <= best->sort) continue;
    if (!Takes(w, c)) continue;
    best = &c;
    if (c.sort == w.maxSort) break;
  }
  return best ? best->seg->nodes[best->holder->visited[best->entry]].o : nullptr;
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
