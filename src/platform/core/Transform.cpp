#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/internal/World.h"

namespace platform {

namespace {
// Most transforms neither turn nor scale. For the identity quaternion (bit
// for bit) Quat * Vec3 multiplies by ones and signed zeros that are known:
// these are its very sums, the ones left out (x * 1 is x), so the result is
// the same number to the last bit, infinities and zero signs included. The
// same holds for its inverse and for a scale or a divide by exactly 1.
Vec3 TurnByIdentity(Vec3 v) {
  return {(v.x + 0.0f * v.y) + 0.0f * v.z, (0.0f * v.x + v.y) + 0.0f * v.z, (0.0f * v.x + 0.0f * v.y) + v.z};
}
// q times the identity quaternion (bit for bit): Quat's product with the
// products by one left out (x * 1 is x) and each product by zero made once,
// so the very number the full product gives.
Quat TimesIdentity(const Quat& q) {
  const float x0 = q.x * 0.0f, y0 = q.y * 0.0f, z0 = q.z * 0.0f, w0 = q.w * 0.0f;
  return {w0 + q.x + y0 - z0, w0 + q.y + z0 - x0, w0 + q.z + x0 - y0, q.w - x0 - y0 - z0};
}
// The identity times q, the same way.
Quat IdentityTimes(const Quat& q) {
  const float x0 = 0.0f * q.x, y0 = 0.0f * q.y, z0 = 0.0f * q.z, w0 = 0.0f * q.w;
  return {q.x + w0 + z0 - y0, q.y + w0 + x0 - z0, q.z + w0 + y0 - x0, q.w - x0 - y0 - z0};
}
// The identity's inverse, (-0, -0, -0, 1) bit for bit, times q: Quat's
// product with the products by one left out and each product by -0 made
// once, so the very number the full product gives.
Quat InverseIdentityTimes(const Quat& q) {
  const float x0 = -0.0f * q.x, y0 = -0.0f * q.y, z0 = -0.0f * q.z, w0 = -0.0f * q.w;
  return {q.x + w0 + z0 - y0, q.y + w0 + x0 - z0, q.z + w0 + y0 - x0, q.w - x0 - y0 - z0};
}
// A chain of plain levels (at the origin, unturned, unscaled) maps a finite
// point by the identity turn at each level. That turn only adds zeros: it
// keeps every nonzero number and gives a zero the sign the three signs
// decide, so a second pass changes nothing, and adding the origin's +0 after
// it (the way up) only makes -0 into +0, which a further pass also keeps.
// A whole plain chain is thus one level's map. Infinities and NaNs (which
// the zero products spread) take the walk.
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 SafeDivide(Vec3 v, Vec3 s) {
  return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}
}  // namespace

// The rotation is the parent's times the local one, the same product as a
// walk up the chain.
void Transform::Refresh() const {
  if (parent_) {
    parent_->Clean();
    // Under a plain chain the parent's rotation is the identity's bits.
    if (!turned_)
      worldRotation_ = TimesIdentity(parent_->worldRotation_);
    else if (parent_->plainChain_)
      worldRotation_ = IdentityTimes(localRotation_);
    else
      worldRotation_ = parent_->worldRotation_ * localRotation_;
    plainChain_ = parent_->plainChain_ && PlainLevel();
  } else {
    worldRotation_ = localRotation_;
    plainChain_ = PlainLevel();
  }
  hasPosition_ = hasScale_ = false;
  dirty_ = false;
}

// Walks the chain as TransformPoint does, so a cached position is the very
// number an uncached read would give.
void Transform::ComputePosition() const {
  worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  hasPosition_ = true;
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) return PutLocalPosition(p);
  // InverseTransformPoint on the parent, its plain step in line.
  parent_->Clean();
  if (parent_->plainChain_ && IsFinite(p)) [[likely]]
    return PutLocalPosition(TurnByIdentity(p - parent_->localPosition_));
  PutLocalPosition(parent_->WalkDown(p));
}

void Transform::SetRotation(Quat q) {
  if (!parent_) return PutLocalRotation(q.normalized());
  // The read brings plainChain_ up to date; under a plain chain the parent's
  // rotation is the identity's bits.
  const Quat above = parent_->rotation();
  PutLocalRotation((parent_->plainChain_ ? InverseIdentityTimes(q) : Quat::Inverse(above) * q).normalized());
}

Vec3 Transform::lossyScale() const {
  Clean();
  if (!hasScale_) {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    worldScale_ = s;
    hasScale_ = true;
  }
  return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  Clean();
  if (plainChain_ && IsFinite(p)) [[likely]]
    return localPosition_ + TurnByIdentity(p);
  return WalkUp(p);
}

Vec3 Transform::WalkUp(Vec3 p) const {
  // Level by level up to the root, as asking each parent in turn would.
  for (const Transform* t = this; t; t = t->parent_) {
    const Vec3 scaled = t->scaled_ ? Vec3::Scale(t->localScale_, p) : p;
    p = t->localPosition_ + (t->turned_ ? t->localRotation_ * scaled : TurnByIdentity(scaled));
  }
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  Clean();
  if (plainChain_ && IsFinite(p)) [[likely]]
    return TurnByIdentity(p - localPosition_);
  return WalkDown(p);
}

Vec3 Transform::WalkDown(Vec3 p) const {
  // From the root down, as asking each parent first would; the chain is
  // gathered on the stack (a deeper one than that recurses for its top).
  constexpr int kDepth = 32;
  const Transform* chain[kDepth];
  int n = 0;
  const Transform* t = this;
  for (; t && n < kDepth; t = t->parent_) chain[n++] = t;
  if (t) p = t->InverseTransformPoint(p);
  while (n > 0) {
    const Transform& level = *chain[--n];
    const Vec3 v = p - level.localPosition_;
    const Vec3 turned = level.turned_ ? Quat::Inverse(level.localRotation_) * v : TurnByIdentity(v);
    p = level.scaled_ ? SafeDivide(turned, level.localScale_) : turned;
  }
  return p;
}

Vec3 Transform::TransformVector(Vec3 v) const {
  Vec3 local = localRotation_ * Vec3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Bounds Transform::TransformBounds(const Bounds& local) const {
  Vec3 mn = local.min(), mx = local.max();
  Bounds out(TransformPoint(mn), Vec3{});
  for (int i = 1; i < 8; ++i) {
    Vec3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
    out.Encapsulate(TransformPoint(corner));
  }
  return out;
}

Vec3 Transform::InverseTransformVector(Vec3 v) const {
  Vec3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeDivide(Quat::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vec3 d, Space space) {
  if (space == Space::World)
    SetPosition(position() + d);
  else
    SetPosition(position() + TransformDirection(d));
}

void Transform::Rotate(Vec3 euler, Space space) {
  Quat q = Quat::Euler(euler);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
  else
    SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 d = target - position();
  if (d.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  World::Get().Reparent(*this, parent, worldPositionStays);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw PlatformError("GetChild: index " + std::to_string(index) + " out of range on " + name());
  return *children_[index];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : World::Get().RootList(object());
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : World::Get().RootList(object());
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  World::Touch(*this);
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::DetachChildren() {
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace platform
