#pragma once
// Position, rotation and scale of a scene object relative to its parent, with
// the parent's ordered children. Every SceneObject has exactly one, created
// with it; it cannot be removed.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Quat.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  // Copies take the local pose only; parent and children are set by Clone.
  Transform(const Transform& o)
      : Component(o),
        localPosition_(o.localPosition_),
        localRotation_(o.localRotation_),
        localScale_(o.localScale_),
        turned_(o.turned_),
        scaled_(o.scaled_) {}

  // Setting the very value a transform holds (bit for bit) changes nothing,
  // so it stales no world pose.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { PutLocalPosition(p); }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { PutLocalRotation(q.normalized()); }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { PutLocalRotation(Quat::Euler(e)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    PutLocalScale(s);
    ++structureChanges_;
    LocalChanged();
  }

  // World pose reads come from a cache that any change of this transform's
  // local pose or parent, or of an ancestor's, clears.
  Vec3 position() const {
    Clean();
    if (!hasPosition_) [[unlikely]] ComputePosition();
    return worldPosition_;
  }
  void SetPosition(Vec3 p);
  Quat rotation() const {
    Clean();
    return worldRotation_;
  }
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 lossyScale() const;
  void SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
  Vec3 TransformVector(Vec3 v) const;
  // The world box around a local box (all eight corners transformed).
  Bounds TransformBounds(const Bounds& local) const;
  Vec3 InverseTransformVector(Vec3 v) const;

  void Translate(Vec3 d, Space space = Space::Self);
  void Rotate(Vec3 euler, Space space = Space::Self);
  void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  void LookAt(const Transform& target, Vec3 worldUp = Vec3::up()) { LookAt(target.position(), worldUp); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  // Keeps the world pose by default; false keeps the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  void DetachChildren();

  // Counts pose, hierarchy and layer changes of every transform, so a reader
  // (the physics world's sync before a query) can skip its walk when nothing
  // moved since it last looked.
  static uint64_t poseChanges() { return poseChanges_; }
  // Counts parent changes, and those together with local scale changes: what
  // can move a collider to another body or change its shape's size.
  static uint64_t parentChanges() { return parentChanges_; }
  static uint64_t structureChanges() { return structureChanges_; }
  // SceneChanges() as it was at the last change of the shape of the subtree
  // under this transform, itself included (see SceneObject.h), so a reader
  // can tell which parts of the scene changed.
  uint64_t treeChanges() const { return treeStamp_; }
  // poseChanges() as it was when this transform's world pose last went stale
  // (a change of its own or of an ancestor). A reader that read the pose
  // when poseChanges() was n reads the very same pose while poseStamp() <= n.
  uint64_t poseStamp() const { return poseStamp_; }

 private:
  friend class SceneObject;
  friend class World;
  static void PoseChanged() { ++poseChanges_; }
  void PutLocalPosition(Vec3 p) {
    if (std::memcmp(&p, &localPosition_, sizeof p) == 0) return;
    localPosition_ = p;
    LocalChanged();
  }
  void PutLocalRotation(Quat q) {
    if (std::memcmp(&q, &localRotation_, sizeof q) == 0) return;
    localRotation_ = q;
    turned_ = !IsIdentity(q);
    LocalChanged();
  }
  // The scale alone, without the change notes (callers make them).
  void PutLocalScale(Vec3 s) {
    localScale_ = s;
    scaled_ = !(s == Vec3{1, 1, 1});
  }
  static bool IsIdentity(const Quat& q) {
    static constexpr Quat kIdentity = Quat::identity();
    return std::memcmp(&q, &kIdentity, sizeof q) == 0;
  }
  void LocalChanged() {
    ++poseChanges_;
    Invalidate();
  }
  // The parent pointer changed (or will be read anew): this subtree's world
  // poses are stale.
  void ParentChanged() {
    ++poseChanges_;
    ++parentChanges_;
    ++structureChanges_;
    Invalidate();
  }
  // A dirty transform has only dirty descendants, so marking stops at the
  // first one already dirty.
  void Invalidate() {
    if (dirty_) return;
    dirty_ = true;
    poseStamp_ = poseChanges_;
    for (Transform* c : children_) c->Invalidate();
  }
  // Brings this transform and its ancestors up to date (see Refresh()).
  void Clean() const {
    if (dirty_) [[unlikely]] Refresh();
  }
  [[gnu::noinline]] void Refresh() const;
  // At the origin (bit for bit), unturned and unscaled: such a level maps a
  // finite point by the identity turn alone.
  bool PlainLevel() const {
    static constexpr Vec3 kOrigin{};
    return !turned_ && !scaled_ && std::memcmp(&localPosition_, &kOrigin, sizeof kOrigin) == 0;
  }
  void ComputePosition() const;
  // The level-by-level maps that TransformPoint and InverseTransformPoint
  // take off a plain chain, kept out of line.
  [[gnu::noinline]] Vec3 WalkUp(Vec3 p) const;
  [[gnu::noinline]] Vec3 WalkDown(Vec3 p) const;
  inline static uint64_t poseChanges_ = 0;
  inline static uint64_t parentChanges_ = 0;
  inline static uint64_t structureChanges_ = 0;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  // Whether the local rotation is other than the identity (bit for bit) and
  // the local scale other than one: levels without either are cheap to pass.
  bool turned_ = false;
  bool scaled_ = false;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable uint64_t treeStamp_ = 0;  // see treeChanges()
  uint64_t poseStamp_ = 0;          // see poseStamp()
  // World pose cache; position and scale are filled on first read.
  mutable Quat worldRotation_{};
  mutable Vec3 worldPosition_{};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool dirty_ = true;
  mutable bool hasPosition_ = false;
  mutable bool hasScale_ = false;
  // This level and every one above it are plain (see PlainLevel()); kept
  // with the world rotation, so read only after Clean().
  mutable bool plainChain_ = false;
};

}  // namespace platform
