#pragma once
// A scene object: name, tag, layer, active flag, its Transform and its
// components. Objects are owned by the engine's world; game code holds them
// through Ref<SceneObject> and reaches components with Get<T>().
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ActiveFlags.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

uint64_t SceneChanges();

class SceneObject : public Object {
 public:
  // A new active object under parent (a root object when null).
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  static SceneObject& Create(std::string name, SceneObject* parent) {
    return Create(std::move(name), parent ? &parent->transform() : nullptr);
  }

  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) {
    tag_ = std::move(t);
    ++tagChanges_;
  }
  // Counts tag changes of every object, so a reader that matched objects by
  // tag can keep its matches while neither this nor the scene's shape moved.
  static uint64_t tagChanges() { return tagChanges_; }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // The layer of this object and every object under it, as a model is moved
  // onto the layer a screen's camera draws.
  void SetLayerDeep(int layer);

  bool activeSelf() const { return activeSelf_; }
  // Kept from the last walk up the chain until an active flag, a parent or
  // a template root changes anywhere (hierarchyChanges()).
  bool activeInHierarchy() const {
    if (activeStamp_ != hierarchyChanges_) [[unlikely]] ComputeActiveInHierarchy();
    return activeInHierarchy_;
  }
  // Setting the flag it holds does nothing (no hooks, no counts).
  void SetActive(bool active) {
    if (active != activeSelf_) ChangeActive(active);
  }

  Transform& transform() const { return *transform_; }

  template <typename T>
  T& Add() {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    auto c = std::make_unique<T>();
    T& ref = *c;
    Attach(std::move(c), TraitsOf<T>(), &CopyOf<T>);
    return ref;
  }

  template <typename T>
  T* Get() const {
    for (auto& c : components_)
      if (auto p = ComponentCast<T>(c.component.get()); p && !c.component->destroying_) return p;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto p = ComponentCast<T>(c.component.get()); p && !c.component->destroying_) out.push_back(p);
    return out;
  }
  // This object first, then its descendants depth-first. The last search of
  // each class is kept: asked again about the same object while nothing the
  // search reads changed, it gives the same answer without the walk (players
  // and screens look up one panel under a whole menu tree every frame).
  // Including inactive objects, only the subtree's shape counts (the count on
  // this transform); otherwise the active flags and, through the ancestors'
  // flags, every shape change count too.
  template <typename T>
  T* GetInChildren(bool includeInactive = false) const {
    struct Memo {
      ObjectId root;
      bool includeInactive = false;
      uint64_t shape = 0;
      uint64_t active = 0;
      T* found = nullptr;
    };
    static thread_local Memo memo;
    const uint64_t shape = includeInactive ? transform_->treeChanges() : SceneChanges();
    const uint64_t active = includeInactive ? 0 : ActiveFlags::changes();
    const ObjectId id = objectId();
    if (id && memo.root == id && memo.includeInactive == includeInactive && memo.shape == shape &&
        memo.active == active)
      return memo.found;
    T* found = FindInChildren<T>(includeInactive);
    memo = {id, includeInactive, shape, active, found};
    return found;
  }
  template <typename T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <typename T>
  T* GetInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->transform_->parent_ ? &o->transform_->parent_->object() : nullptr) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (T* p = o->Get<T>()) return p;
    }
    return nullptr;
  }

  // Kept when a scene is replaced (only root objects can be kept).
  bool keptAcrossScenes() const { return kept_; }
  bool isTemplate() const { return template_; }
  bool destroying() const { return destroying_; }

  size_t componentCount() const { return components_.size(); }
  Component& ComponentAt(size_t i) const { return *components_[i].component; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend void KeepAcrossScenes(SceneObject& object);
  using Copier = std::unique_ptr<Component> (*)(const Component&);
  struct Slot {
    std::unique_ptr<Component> component;
    Copier copy;
  };
  template <typename T>
  static std::unique_ptr<Component> CopyOf(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(c));
    } else {
      return nullptr;
    }
  }
  template <typename T>
  T* FindInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* p = Get<T>()) return p;
    for (Transform* child : transform_->children_)
      if (T* p = child->object().FindInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto p = ComponentCast<T>(c.component.get()); p && !c.component->destroying_) out.push_back(p);
    for (Transform* child : transform_->children_) child->object().CollectInChildren<T>(out, includeInactive);
  }

  explicit SceneObject(std::string name);
  void Attach(std::unique_ptr<Component> c, Component::Traits traits, Copier copy);

  // What activeInHierarchy() reads: any write of an active flag, a parent
  // link or the template mark calls this.
  static void HierarchyChanged() { ++hierarchyChanges_; }
  void ComputeActiveInHierarchy() const;
  void ChangeActive(bool active);

  std::string name_;
  std::string tag_ = "Untagged";
  inline static uint64_t hierarchyChanges_ = 1;
  mutable uint64_t activeStamp_ = 0;
  mutable bool activeInHierarchy_ = false;
  inline static uint64_t tagChanges_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool kept_ = false;
  bool template_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  std::vector<Slot> components_;
};

// Copies a whole tree with its components. Refs that pointed inside the
// original tree point to the matching objects of the copy; others stay.
SceneObject& Clone(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Clone(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
template <typename T>
  requires std::derived_from<T, Component>
T& Clone(const T& original, Transform* parent = nullptr) {
  const SceneObject& src = original.object();
  SceneObject& copy = Clone(src, parent);
  // Same component position in the copy.
  for (size_t i = 0; i < src.componentCount(); ++i)
    if (&src.ComponentAt(i) == &original) return static_cast<T&>(copy.ComponentAt(i));
  throw PlatformError("Clone: component not found on its object");
}

// Destroyed at the end of the frame (or after delay seconds of scaled time).
void Destroy(SceneObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  if (T* p = ref.get()) Destroy(*p, delay);
}
void DestroyNow(SceneObject& object);
void DestroyNow(Component& component);
void KeepAcrossScenes(SceneObject& object);

// Finders over the live scene (templates excluded), in hierarchy order.
SceneObject* FindByName(std::string_view name);
SceneObject* FindByTag(std::string_view tag);
std::vector<SceneObject*> FindAllByTag(std::string_view tag);
std::vector<SceneObject*> RootObjects();
// Counts changes to the scene's shape: objects and components made or taken
// away (or marked for it), parents and sibling order. Active and enabled
// flags are not counted. A reader that keeps a view of the tree (the pointer
// pick's canvas list) rebuilds it only when the count moved and reads the
// flags live.
uint64_t SceneChanges();

namespace detail {
void VisitComponents(bool includeInactive, const std::function<void(Component&)>& fn);
// Stops at the first component for which fn returns true.
Component* FindComponent(bool includeInactive, const std::function<bool(Component&)>& fn);
}  // namespace detail

template <typename T>
T* FindFirst(bool includeInactive = false) {
  return ComponentCast<T>(
      detail::FindComponent(includeInactive, [](Component& c) { return ComponentCast<T>(&c) != nullptr; }));
}
template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> out;
  detail::VisitComponents(includeInactive, [&](Component& c) {
    if (auto p = ComponentCast<T>(&c)) out.push_back(p);
  });
  return out;
}

}  // namespace platform
