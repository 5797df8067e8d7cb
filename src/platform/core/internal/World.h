#pragma once
// The engine's object world: owns every scene object and template, keeps the
// per-hook component lists the frame loop walks, and runs the life-cycle
// hooks in the documented order. Engine-internal; game code uses
// SceneObject, Component and the free functions of SceneObject.h.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

class World {
 public:
  static World& Get();

  SceneObject& CreateObject(std::string name, Transform* parent);
  SceneObject& CreateTemplateRoot(std::string name);
  void Attach(SceneObject& owner, std::unique_ptr<Component> c, Component::Traits traits,
              SceneObject::Copier copy);
  SceneObject& CloneTree(const SceneObject& original, Transform* parent);

  void SetActive(SceneObject& o, bool active);
  void SetEnabled(Component& c, bool enabled);
  void Reparent(Transform& t, Transform* parent, bool worldPositionStays);
  std::vector<Transform*>& RootList(const SceneObject& o);

  void RequestDestroy(Object& o);
  void DestroyObjectNow(SceneObject& o);
  void DestroyComponentNow(Component& c);
  // Runs the destroys requested so far (end of frame).
  void FlushDestroys();
  // Destroys every root that is not kept across scenes (scene switch).
  void UnloadScene();
  // Destroys everything, templates included.
  void Clear();

  // Deferred activation while content builds a tree (see BuildScope).
  void BeginBuild() { ++building_; }
  void EndBuild();

  // Frame phases.
  void RunStartAndUpdate();
  void RunAfterUpdate();
  void RunPhysicsStep();
  void Broadcast(const std::function<void(Component&)>& fn);
  void Compact();

  const std::vector<Transform*>& roots() const { return roots_; }
  // See SceneChanges() in SceneObject.h.
  static uint64_t changes() { return changes_; }
  // Counts changes of any object's own active flag (what changes() leaves out).
  static uint64_t activeFlagChanges() { return activeFlagChanges_; }
  // Counts changes of any object's layer, so a reader of layers (the physics
  // world's pose sync) skips the reads while the count stays.
  static uint64_t layerChanges() { return layerChanges_; }
  static void LayerChanged() { ++layerChanges_; }
  // A change of the shape of t's subtree: counted, and the count kept on t
  // and each of its ancestors.
  static void Touch(const Transform& t) {
    const uint64_t now = ++changes_;
    for (const Transform* p = &t; p; p = p->parent_) p->treeStamp_ = now;
  }
  void VisitComponents(bool includeInactive, const std::function<void(Component&)>& fn) const;

  // Runs one hook; an exception out of it is logged with the object's name
  // and the frame goes on.
  template <typename F>
  static void Safe(Component& c, const char* hook, F&& fn) {
    try {
      fn();
    } catch (...) {
      ReportHookError(c, hook, std::current_exception());
    }
  }
  static void ReportHookError(Component& c, const char* hook, std::exception_ptr e);

 private:
  void CreateAndActivate(Component& c);
  void ActivateTree(SceneObject& o);
  void DeactivateTree(SceneObject& o);
  void DestroyTree(SceneObject& o);
  void CollectTree(SceneObject& o, std::vector<SceneObject*>& out);
  void Forget(Component& c);
  void RemoveFromParentList(Transform& t);
  // Marks a component live and queues its OnStart when it has not started.
  void GoLive(Component& c);
  void Deactivate(Component& c);

  static inline uint64_t changes_ = 0;
  static inline uint64_t activeFlagChanges_ = 0;
  static inline uint64_t layerChanges_ = 0;
  std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> owned_;
  std::vector<Transform*> roots_;
  std::vector<Transform*> templates_;
  // Per-hook lists the frame walks; a destroyed component's entry is nulled
  // (through Component::listIndex_) and squeezed out by Compact.
  enum List { kUpdate, kAfter, kPhysics, kAll, kListCount };
  std::vector<Component*> lists_[kListCount];
  // Beside each list, one bit per entry, set while its hook is due each
  // frame: the entry is there and live (and, for the update walks, started).
  // The walks visit only the set bits, so pooled and removed entries cost
  // nothing but their share of a word.
  std::vector<uint64_t> runBits_[kListCount];
  static bool Runs(const Component& c, int list) {
    return c.live_ && (c.started_ || (list != kUpdate && list != kAfter));
  }
  void PutBit(int list, size_t i, bool on) {
    uint64_t& word = runBits_[list][i / 64];
    const uint64_t bit = uint64_t{1} << (i % 64);
    word = on ? word | bit : word & ~bit;
  }
  // Sets c's bits from its state.
  void RefreshBits(Component& c);
  void SetLive(Component& c, bool live);
  // Calls visit on each entry of the list whose bit is set, in list order.
  // Bits are read afresh after each call, so a toggle made by a hook counts
  // for the entries ahead; entries added during the walk wait for the next.
  template <typename F>
  void WalkRunning(List list, F&& visit);
  // Components that went live and still wait for OnStart.
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<ObjectId> pendingActivation_;
  int building_ = 0;
  // Per list, the lowest entry nulled since the last Compact.
  static constexpr uint32_t kNoHole = ~0u;
  uint32_t firstHole_[kListCount] = {kNoHole, kNoHole, kNoHole, kNoHole};
};

}  // namespace platform
