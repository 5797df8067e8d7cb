/*
 * Implements scene objects as a thin layer over the World singleton, which owns them. Creation,
 * activation, attaching and destruction are forwarded there, while the cached active check, tree
 * cloning and the searches are worked out here. Cloning takes two passes: handles for the whole
 * copy are reserved first, then components are copied while CloneRemap::active points at the table
 * from old to new handles. The finders by name and tag walk down from the world's roots, parents
 * before children.
 */
#include "platform/core/SceneObject.h"

#include "platform/base/Log.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Transform.h"
#include "platform/core/internal/CallScheduler.h"
#include "platform/core/internal/World.h"

namespace platform {

void ThrowNullRef(const char* typeName) {
  throw PlatformError(std::string("null reference to ") + typeName + " (destroyed or never set)");
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}

// Walks up the parents and stops at the first inactive object: with A over B over C and B switched
// off, C gets false without A being looked at. Only when every flag is set does the root decide,
// and a template root makes its whole tree inactive. The stamp lets activeInHierarchy() reuse the
// answer until hierarchyChanges_ moves.
void SceneObject::ComputeActiveInHierarchy() const {
  bool active = true;
  for (const SceneObject* o = this;;) {
    if (!o->activeSelf_) {
      active = false;
      break;
    }
    // transform_ is read unchecked, so an object must have its Transform before this is asked.
    Transform* p = o->transform_->parent_;
    if (!p) {
      active = !o->template_;
      break;
    }
    o = &p->object();
  }
  activeInHierarchy_ = active;
  activeStamp_ = hierarchyChanges_;
}

void SceneObject::ChangeActive(bool active) { World::Get().SetActive(*this, active); }

void SceneObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  World::LayerChanged();
  Transform::PoseChanged();  // queries re-read layers with poses
}

// The early return in SetLayer ends only that call, so children are still visited when this object
// already has the layer.
void SceneObject::SetLayerDeep(int layer) {
  SetLayer(layer);
  for (Transform* child : transform().children()) child->object().SetLayerDeep(layer);
}

void SceneObject::Attach(std::unique_ptr<Component> c, Component::Traits traits, Copier copy) {
  World::Get().Attach(*this, std::move(c), traits, copy);
}

// ---- Component members that need the object --------------------------------

void Component::NoOwner() { throw PlatformError("component is not on an object"); }

const std::string& Component::name() const { return object().name(); }

void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return live_; }

// ---- Clone ----------------------------------------------------------------

namespace {
// The tree in depth-first order, each object with its parent's place in the
// list and the count of objects and components together.
struct Original {
  std::vector<const SceneObject*> objects;
  std::vector<uint32_t> parents;
  size_t handles = 0;
};
// A parent is listed before its children, so its copy exists when theirs are made. For R with
// children A and B, and C under A, objects is R, A, C, B and parents is 0, 0, 1, 0. The root's own
// entry is a filler that CloneTree does not read.
void CollectOriginal(const SceneObject& o, uint32_t parent, Original& out) {
  const auto self = static_cast<uint32_t>(out.objects.size());
  out.objects.push_back(&o);
  out.parents.push_back(parent);
  out.handles += 1 + o.componentCount();
  for (Transform* c : o.transform().children()) CollectOriginal(c->object(), self, out);
}
}  // namespace

SceneObject& World::CloneTree(const SceneObject& original, Transform* parent) {
  Original tree;
  CollectOriginal(original, 0, tree);
  const std::vector<const SceneObject*>& src = tree.objects;

  // Reserve every handle of the copy first so Refs can be redirected while
  // the components are copied.
  std::unordered_map<uint64_t, ObjectId> remap;
  remap.reserve(tree.handles);
  std::vector<ObjectId> objectIds(src.size());
  // The components of object i have the handles from componentStart[i] on.
  std::vector<ObjectId> componentIds;
  // handles counts objects and components together, so taking away the objects leaves the
  // components.
  componentIds.reserve(tree.handles - src.size());
  // The extra last entry closes the final range. Two objects with 2 and 3 components give 0, 2, 5,
  // so object 1 has the handles at 2 to 4.
  std::vector<size_t> componentStart(src.size() + 1);
  for (size_t i = 0; i < src.size(); ++i) {
    objectIds[i] = Registry::Reserve();
    remap[CloneRemap::Key(src[i]->objectId())] = objectIds[i];
    componentStart[i] = componentIds.size();
    for (size_t k = 0; k < src[i]->components_.size(); ++k) {
      ObjectId cid = Registry::Reserve();
      componentIds.push_back(cid);
      remap[CloneRemap::Key(src[i]->components_[k].component->objectId())] = cid;
    }
  }
  componentStart[src.size()] = componentIds.size();

  BuildScope scope;  // hooks run once the whole copy exists
  std::vector<SceneObject*> made(src.size(), nullptr);
  // Kept so that a clone started while another is copying puts the outer table back, on success
  // and on failure.
  const auto* previous = CloneRemap::active;
  CloneRemap::active = &remap;
  SceneObject* rootCopy = nullptr;
  try {
    for (size_t i = 0; i < src.size(); ++i) {
      const SceneObject& s = *src[i];
      // The constructor is private, so std::make_unique could not call it; World can as a friend.
      auto obj = std::unique_ptr<SceneObject>(new SceneObject(s.name_));
      SceneObject& o = *obj;
      o.AssignId(objectIds[i]);
      Registry::Bind(objectIds[i], &o);
      o.tag_ = s.tag_;
      o.layer_ = s.layer_;
      o.activeSelf_ = s.activeSelf_;
      SceneObject::HierarchyChanged();
      // Ownership moves into owned_, but the object stays where it is on the heap, so o remains
      // valid.
      owned_.emplace(&o, std::move(obj));
      made[i] = &o;
      // Link into the hierarchy before the components so that activation
      // checks see the final place.
      Transform* parentT = (i == 0) ? parent : made[tree.parents[i]]->transform_;
      const ObjectId* ids = componentIds.data() + componentStart[i];
      for (size_t k = 0; k < s.components_.size(); ++k) {
        const auto& slot = s.components_[k];
        // The result is null when the slot has no copier or, through CopyOf, when the type has no
        // copy constructor.
        std::unique_ptr<Component> copy = slot.copy ? slot.copy(*slot.component) : nullptr;
        if (!copy) {
          Log::Errorf("Clone: a component of '{}' cannot be copied; left out", s.name_);
          Registry::Unregister(ids[k]);
          continue;
        }
        copy->AssignId(ids[k]);
        Registry::Bind(ids[k], copy.get());
        // Slot 0 is taken to hold the Transform, which is why the cast is unchecked. Both
        // directions of the parent link are written before Attach below.
        if (k == 0) {
          o.transform_ = static_cast<Transform*>(copy.get());
          o.transform_->parent_ = parentT;
          SceneObject::HierarchyChanged();
          Transform::PoseChanged();
          if (parentT)
            parentT->children_.push_back(o.transform_);
          else
            roots_.push_back(o.transform_);
          Touch(*o.transform_);
        }
        // The copier is handed on with the traits, so the copy can itself be cloned later.
        Attach(o, std::move(copy), slot.component->traits_, slot.copy);
      }
      if (i == 0) rootCopy = &o;
    }
  } catch (...) {
    // A component's copy failed: leave no half copy and no dangling handles.
    CloneRemap::active = previous;
    // made[0] is still null if the failure came before the root was built.
    if (made[0]) DestroyObjectNow(*made[0]);
    // Goes over every reserved handle, including those whose object or component was never
    // reached.
    for (size_t i = 0; i < src.size(); ++i) {
      Registry::Unregister(objectIds[i]);
      for (size_t c = componentStart[i]; c < componentStart[i + 1]; ++c) Registry::Unregister(componentIds[c]);
    }
    throw;
  }
  CloneRemap::active = previous;
  return *rootCopy;
}

SceneObject& Clone(const SceneObject& original, Transform* parent) {
  return World::Get().CloneTree(original, parent);
}

SceneObject& Clone(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
  // A pointer, because the copy is made inside the block but returned after the scope has closed.
  SceneObject* made = nullptr;
  {
    BuildScope scope;  // place it before its hooks run
    made = &World::Get().CloneTree(original, parent);
    made->transform().SetPosition(position);
    made->transform().SetRotation(rotation);
  }
  return *made;
}

// ---- Destroy ---------------------------------------------------------------

namespace {
// Carries a delayed destroy on the engine's scheduler.
void DestroyLater(Object& o, float delay) {
  // The id is captured instead of the reference, because the object may be gone before the delay
  // ends; Resolve then gives null and the call does nothing.
  ObjectId id = o.objectId();
  CallScheduler::AddGlobal(delay, [id] {
    if (Object* target = Registry::Resolve(id)) World::Get().RequestDestroy(*target);
  });
}
}  // namespace

// A zero or negative delay skips the scheduler and goes to the world directly.
void Destroy(SceneObject& object, float delay) {
  if (delay > 0)
    DestroyLater(object, delay);
  else
    World::Get().RequestDestroy(object);
}

void Destroy(Component& component, float delay) {
  if (delay > 0)
    DestroyLater(component, delay);
  else
    World::Get().RequestDestroy(component);
}

void DestroyNow(SceneObject& object) { World::Get().DestroyObjectNow(object); }
void DestroyNow(Component& component) { World::Get().DestroyComponentNow(component); }

// The mark goes on the root, so calling this for any object in a tree marks the tree it belongs
// to.
void KeepAcrossScenes(SceneObject& object) {
  Transform& root = object.transform().root();
  root.object().kept_ = true;
}

// ---- Finders ---------------------------------------------------------------

namespace detail {
void VisitComponents(bool includeInactive, const std::function<void(Component&)>& fn) {
  World::Get().VisitComponents(includeInactive, fn);
}

namespace {
// Testing activeSelf() alone is enough, because the walk starts at a root and does not go below an
// inactive object. An object's own components are tried before its children.
Component* FindInTree(const SceneObject& o, bool includeInactive, const std::function<bool(Component&)>& fn) {
  if (!includeInactive && !o.activeSelf()) return nullptr;
  for (size_t i = 0; i < o.componentCount(); ++i)
    if (fn(o.ComponentAt(i))) return &o.ComponentAt(i);
  for (Transform* c : o.transform().children())
    if (Component* f = FindInTree(c->object(), includeInactive, fn)) return f;
  return nullptr;
}
}  // namespace

Component* FindComponent(bool includeInactive, const std::function<bool(Component&)>& fn) {
  for (Transform* t : World::Get().roots())
    if (Component* f = FindInTree(t->object(), includeInactive, fn)) return f;
  return nullptr;
}
}  // namespace detail

namespace {
// An inactive object hides everything below it: an active Button under an inactive Menu is not
// found.
SceneObject* FindIn(Transform& t, const std::function<bool(SceneObject&)>& pred) {
  SceneObject& o = t.object();
  if (!o.activeSelf()) return nullptr;
  if (pred(o)) return &o;
  for (Transform* c : t.children())
    if (SceneObject* f = FindIn(*c, pred)) return f;
  return nullptr;
}
// Unlike FindIn, goes on below a match, so nested matches are collected too.
void FindAllIn(Transform& t, const std::function<bool(SceneObject&)>& pred, std::vector<SceneObject*>& out) {
  SceneObject& o = t.object();
  if (!o.activeSelf()) return;
  if (pred(o)) out.push_back(&o);
  for (Transform* c : t.children()) FindAllIn(*c, pred, out);
}
}  // namespace

// With duplicate names the first in hierarchy order wins; null means no match.
SceneObject* FindByName(std::string_view name) {
  for (Transform* t : World::Get().roots())
    if (SceneObject* f = FindIn(*t, [&](SceneObject& o) { return o.name() == name; })) return f;
  return nullptr;
}

SceneObject* FindByTag(std::string_view tag) {
  for (Transform* t : World::Get().roots())
    if (SceneObject* f = FindIn(*t, [&](SceneObject& o) { return o.tag() == tag; })) return f;
  return nullptr;
}

std::vector<SceneObject*> FindAllByTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  for (Transform* t : World::Get().roots()) FindAllIn(*t, [&](SceneObject& o) { return o.tag() == tag; }, out);
  return out;
}

uint64_t SceneChanges() { return World::changes(); }

// Inactive roots are included, unlike in the finders above. The list is a fresh copy, so later
// changes to the roots do not alter it.
std::vector<SceneObject*> RootObjects() {
  std::vector<SceneObject*> out;
  for (Transform* t : World::Get().roots()) out.push_back(&t->object());
  return out;
}

}  // namespace platform
