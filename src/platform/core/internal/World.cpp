/*
 * Carries scene objects from creation through activation and the frame hooks to destruction, and
 * keeps the component lists and run bits that the frame walks read. Attach enters a component in
 * the lists, and going live or dormant passes through SetLive, which keeps the flag and the bits
 * in step. A hook can destroy, move or toggle things, so code that goes on after one resolves ids
 * again before trusting a pointer. Destroy requests wait for FlushDestroys, and the entries of
 * destroyed components stay null until Compact closes the gaps. Compact shifts entries, so it must
 * not run inside a walk.
 */
#include "platform/core/internal/World.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/core/internal/CallScheduler.h"
#include "platform/core/internal/RoutineRunner.h"

namespace platform {

World& World::Get() {
  static World w;
  return w;
}

// An exception_ptr cannot be inspected directly, so it is thrown again to sort it by type.
// Anything not derived from std::exception keeps the default text.
void World::ReportHookError(Component& c, const char* hook, std::exception_ptr e) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  std::string name = c.owner_ ? c.owner_->name() : std::string("?");
  Log::Errorf("{} on '{}' failed: {}", hook, name, what);
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
  SceneObject& ref = *obj;
  ref.AssignId(Registry::Register(&ref));
  owned_.emplace(&ref, std::move(obj));
  auto t = std::make_unique<Transform>();
  Transform* tp = t.get();
  // transform_ is still null during this call, so Attach neither touches the tree nor activates
  // the transform, and it stores a null objectTransform_. The two lines after it fill in both
  // pointers.
  Attach(ref, std::move(t), TraitsOf<Transform>(), &SceneObject::CopyOf<Transform>);
  ref.transform_ = tp;
  tp->objectTransform_ = tp;
  if (parent) {
    tp->parent_ = parent;
    Transform::PoseChanged();  // a new transform starts dirty
    parent->children_.push_back(tp);
    ref.template_ = false;
    SceneObject::HierarchyChanged();
  } else {
    roots_.push_back(tp);
  }
  // Comes after linking, so that the new parent and its ancestors are stamped too.
  Touch(*tp);
  return ref;
}

SceneObject& World::CreateTemplateRoot(std::string name) {
  auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
  SceneObject& ref = *obj;
  ref.AssignId(Registry::Register(&ref));
  ref.template_ = true;
  SceneObject::HierarchyChanged();
  owned_.emplace(&ref, std::move(obj));
  auto t = std::make_unique<Transform>();
  Transform* tp = t.get();
  Attach(ref, std::move(t), TraitsOf<Transform>(), &SceneObject::CopyOf<Transform>);
  ref.transform_ = tp;
  tp->objectTransform_ = tp;
  templates_.push_back(tp);
  return ref;
}

void World::Attach(SceneObject& owner, std::unique_ptr<Component> c, Component::Traits traits,
                   SceneObject::Copier copy) {
  Component& ref = *c;
  if (owner.transform_) Touch(*owner.transform_);
  // A component that already has an id keeps it, so handles taken before attaching stay valid.
  if (!ref.objectId()) ref.AssignId(Registry::Register(&ref));
  ref.owner_ = &owner;
  ref.objectTransform_ = owner.transform_;
  ref.traits_ = traits;
  owner.components_.push_back({std::move(c), copy});
  bool in[kListCount] = {traits.update, traits.afterUpdate, traits.physicsStep, true};
  for (int k = 0; k < kListCount; ++k) {
    if (!in[k]) continue;
    const size_t i = lists_[k].size();
    ref.listIndex_[k] = static_cast<uint32_t>(i);
    lists_[k].push_back(&ref);
    // A new word is due at entries 0, 64, 128 and so on. It must exist before PutBit writes to it.
    if (i % 64 == 0) runBits_[k].push_back(0);
    PutBit(k, i, Runs(ref, k));
  }
  if (owner.transform_ && !owner.destroying_ && owner.activeInHierarchy()) CreateAndActivate(ref);
}

// Brings one component to life as far as its state allows. OnCreate runs once, even for a disabled
// component; OnActivate runs on each change to live. During a build the owner's id is queued
// instead, and EndBuild comes back through ActivateTree.
void World::CreateAndActivate(Component& c) {
  if (building_ > 0) {
    pendingActivation_.push_back(c.owner_->objectId());
    return;
  }
  SceneObject& o = *c.owner_;
  if (!c.created_) {
    c.created_ = true;
    Safe(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // Tested after OnCreate, because that hook may have disabled the component or deactivated its
  // object. Going live before OnActivate lets a disable made inside that hook reach Deactivate as
  // a normal change.
  if (c.enabled_ && !c.live_ && !c.destroying_ && o.activeInHierarchy()) {
    GoLive(c);
    Safe(c, "OnActivate", [&] { c.OnActivate(); });
  }
}

void World::RefreshBits(Component& c) {
  for (int k = 0; k < kListCount; ++k) {
    const uint32_t i = c.listIndex_[k];
    // The pointer comparison is the real test: for a list the component is not in, the index says
    // nothing, and after Forget the entry is null.
    if (i < lists_[k].size() && lists_[k][i] == &c) PutBit(k, i, Runs(c, k));
  }
}

void World::SetLive(Component& c, bool live) {
  c.live_ = live;
  RefreshBits(c);
}

void World::GoLive(Component& c) {
  SetLive(c, true);
  // A component toggled before its first start can be queued more than once; the started_ check in
  // RunStartAndUpdate keeps OnStart to one run.
  if (!c.started_ && c.traits_.start) startQueue_.push_back(c.objectId());
}

void World::Deactivate(Component& c) {
  if (!c.live_) return;
  // Cleared before the hook, so a nested disable from OnDeactivate returns at the check above and
  // the hook does not run twice.
  SetLive(c, false);
  Safe(c, "OnDeactivate", [&] { c.OnDeactivate(); });
}

void World::ActivateTree(SceneObject& o) {
  if (building_ > 0) {
    pendingActivation_.push_back(o.objectId());
    return;
  }
  ObjectId id = o.objectId();
  // Hooks can destroy or deactivate things, so walk by index and re-check.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (Registry::Resolve(id) != &o || !o.activeInHierarchy()) return;
    CreateAndActivate(*o.components_[i].component);
  }
  auto children = o.transform_->children_;
  for (Transform* child : children) {
    if (Registry::Resolve(id) != &o || !o.activeInHierarchy()) return;
    SceneObject& co = child->object();
    // A child switched off by its own flag keeps its whole subtree dormant, whatever the flags
    // below it say.
    if (co.activeSelf_) ActivateTree(co);
  }
}

void World::DeactivateTree(SceneObject& o) {
  ObjectId id = o.objectId();
  RoutineRunner::StopAllOfObject(o);
  // Hooks can destroy, add or move things: walk by index and handle, re-check.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Deactivate(*o.components_[i].component);
    if (Registry::Resolve(id) != &o) return;
  }
  std::vector<ObjectId> children;
  for (Transform* child : o.transform_->children_) children.push_back(child->object().objectId());
  for (ObjectId cid : children) {
    if (Registry::Resolve(id) != &o) return;
    auto* co = static_cast<SceneObject*>(Registry::Resolve(cid));
    // Skips children that a hook destroyed or moved elsewhere, and those already off by their own
    // flag, whose subtrees are dormant already.
    if (co && co->activeSelf_ && co->transform_->parent_ == o.transform_) DeactivateTree(*co);
  }
}

void World::EndBuild() {
  // Scopes nest; only the outermost end activates anything.
  if (--building_ > 0) return;
  // Taken out first, so that a build opened by one of the hooks below collects into a fresh list.
  auto pending = std::move(pendingActivation_);
  pendingActivation_.clear();
  // One entry per object, in the order they were first asked for.
  std::vector<ObjectId> unique;
  std::unordered_set<uint64_t> seen;
  for (ObjectId id : pending)
    if (seen.insert(CloneRemap::Key(id)).second) unique.push_back(id);
  for (ObjectId id : unique) {
    auto* o = static_cast<SceneObject*>(Registry::Resolve(id));
    // A child may be listed beside its parent. Its second visit finds created_ and live_ set, so
    // hooks that have run are not repeated.
    if (o && o->activeInHierarchy()) ActivateTree(*o);
  }
}

void World::SetActive(SceneObject& o, bool active) {
  if (o.activeSelf_ == active) return;
  bool was = o.activeInHierarchy();
  o.activeSelf_ = active;
  SceneObject::HierarchyChanged();
  ++activeFlagChanges_;
  // The flag counts only together with the ancestors. Under an inactive parent, was and now are
  // both false, so the change is just recorded and takes effect when the parent is activated.
  bool now = o.activeInHierarchy();
  if (!was && now) ActivateTree(o);
  if (was && !now) DeactivateTree(o);
}

void World::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  if (dynamic_cast<Transform*>(&c)) return;  // a transform is always on
  c.enabled_ = enabled;
  if (!c.owner_ || c.destroying_) return;
  if (enabled) {
    // On an inactive object the flag is only stored; ActivateTree reads it later.
    if (c.owner_->activeInHierarchy()) CreateAndActivate(c);
  } else {
    Deactivate(c);
  }
}

std::vector<Transform*>& World::RootList(const SceneObject& o) {
  return o.template_ ? templates_ : roots_;
}

void World::RemoveFromParentList(Transform& t) {
  // Must run while parent_ still names the old parent, so that the old ancestors get the new
  // stamp.
  Touch(t);
  // The root list is chosen by template_, so callers must unlink before they change that flag;
  // otherwise the wrong list is searched and the old entry stays behind.
  auto& list = t.parent_ ? t.parent_->children_ : RootList(t.object());
  // Scene unloads remove from the front, Clear from the back: both are quick.
  if (!list.empty() && list.front() == &t) {
    list.erase(list.begin());
    return;
  }
  auto it = std::find(list.rbegin(), list.rend(), &t);
  // A reverse iterator's base lies one past its element. For {A, B, C} and t = B, it.base() points
  // at C and next(it).base() at B, which is erased.
  if (it != list.rend()) list.erase(std::next(it).base());
}

void World::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
  // A template root has no parent, so setting it to null returns here and it stays a template.
  if (parent == t.parent_) return;
  // A cycle would keep Touch and other walks up the parent chain from ending.
  if (parent && parent->IsChildOf(t)) {
    Log::Errorf("SetParent: '{}' cannot become a child of its own descendant", t.name());
    return;
  }
  SceneObject& o = t.object();
  bool was = o.activeInHierarchy();
  // The world pose is read before unlinking, since it depends on the old parent.
  Vec3 wp = t.position();
  Quat wr = t.rotation();
  Vec3 ws = t.lossyScale();
  RemoveFromParentList(t);
  bool wasTemplate = o.template_;
  t.parent_ = parent;
  t.ParentChanged();
  SceneObject::HierarchyChanged();
  if (parent) {
    parent->children_.push_back(&t);
    o.template_ = false;
  } else {
    o.template_ = false;
    roots_.push_back(&t);
  }
  (void)wasTemplate;
  SceneObject::HierarchyChanged();
  Touch(t);
  if (worldPositionStays) {
    t.SetPosition(wp);
    t.SetRotation(wr);
    Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    // The local scale is the world scale divided by the parent's: 6 under a parent of 2 gives 3.
    // On an axis where the parent is 0, the world value is used as it is, to avoid dividing by
    // zero.
    t.PutLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    t.LocalChanged();
  }
  bool now = o.activeInHierarchy();
  if (!was && now) ActivateTree(o);
  if (was && !now) DeactivateTree(o);
}

// Keeps the id rather than the pointer, as the object may be gone before the flush.
void World::RequestDestroy(Object& o) { pendingDestroy_.push_back(o.objectId()); }

void World::CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  // Parents go in before their children; DestroyTree relies on this order when it frees in
  // reverse.
  out.push_back(&o);
  for (Transform* c : o.transform_->children_) CollectTree(c->object(), out);
}

// Cuts a component off from scheduled calls, routines and lists before it is freed. Entries are
// nulled, not erased, so that indices held by other components and by a running walk stay right.
void World::Forget(Component& c) {
  CallScheduler::ForgetOwner(c);
  RoutineRunner::StopAllOf(c);
  bool in[kListCount] = {c.traits_.update, c.traits_.afterUpdate, c.traits_.physicsStep, true};
  for (int k = 0; k < kListCount; ++k) {
    if (!in[k]) continue;
    uint32_t i = c.listIndex_[k];
    if (i < lists_[k].size() && lists_[k][i] == &c) {
      lists_[k][i] = nullptr;
      PutBit(k, i, false);
      // kNoHole is the largest uint32_t, so the first hole replaces it: with i = 7 the minimum is
      // 7.
      firstHole_[k] = std::min(firstHole_[k], i);
    }
  }
}

void World::DestroyTree(SceneObject& o) {
  // Marked first: a hook that destroys something of this tree again is a no-op.
  std::vector<SceneObject*> tree;
  CollectTree(o, tree);
  for (SceneObject* s : tree) s->destroying_ = true;
  Touch(*o.transform_);
  ObjectId rootId = o.objectId();
  if (o.activeInHierarchy()) DeactivateTree(o);
  if (Registry::Resolve(rootId) != &o) return;

  // Deactivation hooks may have moved objects into or out of the tree; those
  // moved out live on (and come live again where they now are).
  std::vector<ObjectId> movedOut;
  // (Marked objects cannot be freed by hooks, so the old list stays valid.)
  auto recollect = [&] {
    std::vector<SceneObject*> now;
    CollectTree(o, now);
    if (now != tree) {
      std::unordered_set<SceneObject*> inside(now.begin(), now.end());
      for (SceneObject* s : tree)
        if (!inside.count(s)) {
          s->destroying_ = false;
          movedOut.push_back(s->objectId());
        }
      for (SceneObject* s : now) s->destroying_ = true;
    }
    tree = std::move(now);
  };
  recollect();
  std::vector<ObjectId> ids;
  for (SceneObject* s : tree) ids.push_back(s->objectId());
  for (size_t k = 0; k < tree.size(); ++k) {
    if (Registry::Resolve(ids[k]) != tree[k]) continue;
    SceneObject* s = tree[k];
    for (size_t i = 0; i < s->components_.size(); ++i) {
      Component& c = *s->components_[i].component;
      if (c.destroying_) continue;
      // Set before the hook, so a destroy of the same component from within OnDestroyed does
      // nothing. The whole tree gets its OnDestroyed calls before any of it is freed here.
      c.destroying_ = true;
      Touch(*s->transform_);
      if (c.created_) Safe(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    }
  }
  recollect();
  // Has to finish before owned_ lets go of the objects, or the lists would hold pointers to freed
  // components.
  for (SceneObject* s : tree)
    for (auto& slot : s->components_) Forget(*slot.component);
  RemoveFromParentList(*o.transform_);
  o.transform_->parent_ = nullptr;
  o.transform_->ParentChanged();
  SceneObject::HierarchyChanged();
  // Free children before their parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) owned_.erase(*it);
  for (ObjectId id : movedOut)
    if (auto* m = static_cast<SceneObject*>(Registry::Resolve(id)); m && m->activeInHierarchy()) ActivateTree(*m);
}

void World::DestroyObjectNow(SceneObject& o) {
  if (o.destroying_) return;
  DestroyTree(o);
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroying_ || !c.owner_) return;
  if (dynamic_cast<Transform*>(&c)) {
    Log::Errorf("Destroy: the transform of '{}' cannot be removed; destroy the object", c.name());
    return;
  }
  ObjectId id = c.objectId();
  Deactivate(c);
  if (Registry::Resolve(id) != &c || c.destroying_) return;  // its hook destroyed it
  c.destroying_ = true;
  Touch(*c.owner_->transform_);
  if (c.created_) Safe(c, "OnDestroyed", [&] { c.OnDestroyed(); });
  if (Registry::Resolve(id) != &c) return;
  // Must precede the erase below, which frees the component.
  Forget(c);
  Touch(*c.owner_->transform_);
  auto& comps = c.owner_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& s) { return s.component.get() == &c; });
  if (it != comps.end()) comps.erase(it);
}

void World::FlushDestroys() {
  // Destroy hooks can request more destroys; run until none are left.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (ObjectId id : batch) {
      Object* o = Registry::Resolve(id);
      // An object destroyed earlier no longer resolves. If a parent and its child were both
      // requested, the parent's turn frees the child and the child's id is skipped here.
      if (!o) continue;
      if (auto* so = dynamic_cast<SceneObject*>(o))
        DestroyObjectNow(*so);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
}

void World::UnloadScene() {
  // Works on a snapshot, since each destroy edits roots_ and its hooks may destroy other roots.
  // Roots created by those hooks are not in it and stay.
  auto roots = roots_;
  std::vector<ObjectId> ids;
  for (Transform* t : roots) ids.push_back(t->object().objectId());
  for (size_t i = 0; i < roots.size(); ++i) {
    auto* o = static_cast<SceneObject*>(Registry::Resolve(ids[i]));
    if (o && !o->kept_) DestroyObjectNow(*o);
  }
}

void World::Clear() {
  for (auto* list : {&roots_, &templates_}) {
    // The list is read afresh each round, so roots that destroy hooks add are destroyed too. The
    // queues are emptied afterwards because those hooks can also fill them.
    while (!list->empty()) {
      size_t before = list->size();
      DestroyObjectNow(list->back()->object());
      if (list->size() == before) list->pop_back();  // mid-destroy already
    }
  }
  pendingDestroy_.clear();
  pendingActivation_.clear();
  startQueue_.clear();
  building_ = 0;
  Compact();
}

namespace {
constexpr size_t kPrefetchAhead = 8;
}  // namespace

template <typename F>
void World::WalkRunning(List k, F&& visit) {
  const size_t n = lists_[k].size();
  const size_t words = (n + 63) / 64;
  for (size_t w = 0; w < words; ++w) {
    // Limits the walk to the entries present at its start. With n = 70 the first word is used
    // whole, and the second keeps its low 6 bits, entries 64 to 69.
    const uint64_t inRange = (w + 1) * 64 <= n ? ~uint64_t{0} : (uint64_t{1} << (n % 64)) - 1;
    uint64_t bits = runBits_[k][w] & inRange;
    while (bits) {
      const int b = std::countr_zero(bits);
      const size_t i = w * 64 + size_t(b);
      // Components lie anywhere in memory: ask for one a few entries ahead
      // (a prefetch of a removed one's address is harmless).
      if (i + kPrefetchAhead < n) __builtin_prefetch(lists_[k][i + kPrefetchAhead]);
      visit(*lists_[k][i]);
      // Only the entries after this one, as they are now.
      bits = runBits_[k][w] & inRange & (~uint64_t{1} << b);
    }
  }
}

void World::RunStartAndUpdate() {
  // Components that came live before this phase start first (in the order
  // they came live), then every started one updates. Those that come live
  // during this phase start next frame.
  if (!startQueue_.empty()) {
    std::vector<ObjectId> queue;
    queue.swap(startQueue_);
    for (ObjectId id : queue) {
      auto* c = static_cast<Component*>(Registry::Resolve(id));
      // One that is not live now drops out of the queue; GoLive queues it again when it comes
      // back.
      if (c && c->live_ && !c->started_) {
        c->started_ = true;
        // Sets the update bits before the walk below, so a component gets its first OnUpdate in
        // the same frame as OnStart.
        RefreshBits(*c);
        Safe(*c, "OnStart", [&] { c->OnStart(); });
      }
    }
  }
  WalkRunning(kUpdate, [](Component& c) { Safe(c, "OnUpdate", [&] { c.OnUpdate(); }); });
}

void World::RunAfterUpdate() {
  WalkRunning(kAfter, [](Component& c) { Safe(c, "OnAfterUpdate", [&] { c.OnAfterUpdate(); }); });
}

// Needs only a live component, not a started one, so a physics step can reach a component before
// its OnStart.
void World::RunPhysicsStep() {
  WalkRunning(kPhysics, [](Component& c) { Safe(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
}

// Reaches live components whether started or not; disabled ones and those on inactive objects are
// passed over.
void World::Broadcast(const std::function<void(Component&)>& fn) {
  WalkRunning(kAll, [&](Component& c) { Safe(c, "notice", [&] { fn(c); }); });
}

void World::Compact() {
  // Only lists with holes, and only from their first hole on: entries before
  // it keep their places and indices.
  for (int k = 0; k < kListCount; ++k) {
    if (firstHole_[k] == kNoHole) continue;
    auto& list = lists_[k];
    // For {A, null, C, null, E} the first hole is 1: C moves to 1, E to 2, and the size becomes 3.
    // The write position never passes the read position, so no entry is lost.
    size_t out = std::min<size_t>(firstHole_[k], list.size());
    for (size_t i = out; i < list.size(); ++i) {
      Component* c = list[i];
      if (!c) continue;
      c->listIndex_[k] = static_cast<uint32_t>(out);
      PutBit(k, out, Runs(*c, k));
      list[out++] = c;
    }
    list.resize(out);
    auto& bits = runBits_[k];
    bits.resize((out + 63) / 64);
    // Clears leftover bits past the new end. With out = 70 two words remain and the last keeps its
    // low 6 bits.
    if (out % 64 != 0) bits.back() &= (uint64_t{1} << (out % 64)) - 1;
    firstHole_[k] = kNoHole;
  }
}

static void VisitTree(const SceneObject& o, bool includeInactive, const std::function<void(Component&)>& fn) {
  // Checking the object's own flag is enough, since the walk starts at the roots and has already
  // stopped at any inactive ancestor.
  if (!includeInactive && !o.activeSelf()) return;
  for (size_t i = 0; i < o.componentCount(); ++i) fn(o.ComponentAt(i));
  for (Transform* c : o.transform().children()) VisitTree(c->object(), includeInactive, fn);
}

void World::VisitComponents(bool includeInactive, const std::function<void(Component&)>& fn) const {
  // Only scene roots are walked, so components under template roots are not reported.
  auto roots = roots_;
  for (Transform* t : roots) VisitTree(t->object(), includeInactive, fn);
}

}  // namespace platform
