#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/internal/World.h"
#include "platform/physics/Contact.h"

namespace platform {

using namespace physics_internal;

PhysicsWorld::Impl::Side PhysicsWorld::Impl::SideOf(const btCollisionObject* o) const {
  Side s;
  int kind = o->getUserIndex2();
  int idx = o->getUserIndex();
  if (kind == kColliderObject && idx >= 0 && idx < int(colliders.size())) {
    const ColliderRec& r = colliders[idx];
    s.collider = idx;
    s.body = r.body;
    s.trigger = r.builtTrigger;
    s.layer = r.layer;
  } else if (kind == kBodyObject && idx >= 0 && idx < int(bodies.size())) {
    s.body = idx;
    s.layer = bodies[idx].layer;
  }
  if (s.body >= 0 && bodies[s.body].b) s.dynamicBody = !bodies[s.body].b->isKinematic();
  return s;
}

bool PhysicsWorld::Impl::MayPair(const btCollisionObject* a, const btCollisionObject* b) const {
  if (a->getUserIndex2() == kNone || b->getUserIndex2() == kNone) return true;  // query objects
  if (Hollow(a) || Hollow(b)) return false;
  Side sa = SideOf(a), sb = SideOf(b);
  if (sa.body >= 0 && sa.body == sb.body) return false;  // parts of one body
  if (sa.body < 0 && sb.body < 0) return false;          // nothing moves
  if (!owner.LayersCollide(sa.layer, sb.layer)) return false;
  // Solid pairs need a dynamic body; trigger pairs any body.
  if (!sa.trigger && !sb.trigger && !sa.dynamicBody && !sb.dynamicBody) return false;
  return true;
}

int32_t PhysicsWorld::Impl::ColliderOf(const btCollisionObject* o, int childIndex) const {
  int kind = o->getUserIndex2();
  int idx = o->getUserIndex();
  if (kind == kColliderObject) return idx;
  if (kind == kBodyObject && idx >= 0 && idx < int(bodies.size())) {
    const auto& ch = bodies[idx].children;
    if (ch.empty()) return -1;
    if (childIndex < 0 || childIndex >= int(ch.size())) childIndex = 0;
    return ch[childIndex];
  }
  return -1;
}

void PhysicsWorld::Impl::Gather(std::vector<Event>& all) {
  // A step meets few pairs, mostly the same ones again: they are kept in a
  // plain list whose entries (and point lists) live from step to step.
  size_t used = 0;
  size_t last = 0;  // the entry of the point before: a manifold's points are one pair's
  int n = dispatcher->getNumManifolds();
  for (int m = 0; m < n; ++m) {
    btPersistentManifold* man = dispatcher->getManifoldByIndexInternal(m);
    int np = man->getNumContacts();
    if (np == 0) continue;
    const btCollisionObject* o0 = man->getBody0();
    const btCollisionObject* o1 = man->getBody1();
    // Two colliders of their own: every point is of the same pair.
    const bool onePair = o0->getUserIndex2() == kColliderObject && o1->getUserIndex2() == kColliderObject;
    for (int k = 0; k < np; ++k) {
      const btManifoldPoint& pt = man->getContactPoint(k);
      int32_t c0 = ColliderOf(o0, pt.m_index0);
      int32_t c1 = ColliderOf(o1, pt.m_index1);
      if (c0 < 0 || c1 < 0 || c0 == c1) continue;
      const ColliderRec& r0 = colliders[c0];
      const ColliderRec& r1 = colliders[c1];
      if (!r0.used || !r1.used) continue;
      bool trigger = r0.builtTrigger || r1.builtTrigger;
      if (trigger && pt.getDistance() > 0) continue;
      if (!owner.LayersCollide(r0.layer, r1.layer)) continue;
      uint64_t key = PairKey(r0.serial, r1.serial);
      bool zeroIsA = r0.serial < r1.serial;
      size_t at = last < used && stepKeys[last] == key ? last : used;
      for (size_t j = 0; at == used && j < used; ++j)
        if (stepKeys[j] == key) at = j;
      last = at;
      if (at == used) {
        if (stepPairs.size() == used) {
          stepPairs.emplace_back();
          stepKeys.push_back(0);
        }
        ++used;
        stepKeys[at] = key;
        Pair& p = stepPairs[at];
        // A fresh pair takes a point list with room from earlier steps.
        p.points.clear();
        if (p.points.capacity() == 0 && !pointRoom.empty()) {
          p.points = std::move(pointRoom.back());
          pointRoom.pop_back();
        }
        p.a = Ref<Collider>(zeroIsA ? r0.c : r1.c);
        p.b = Ref<Collider>(zeroIsA ? r1.c : r0.c);
        p.serialA = zeroIsA ? r0.serial : r1.serial;
        p.serialB = zeroIsA ? r1.serial : r0.serial;
        p.trigger = trigger;
        p.beginDelivered = false;
        p.generation = 0;
        Ref<Body> b0 = r0.body >= 0 ? Ref<Body>(bodies[r0.body].b) : Ref<Body>();
        Ref<Body> b1 = r1.body >= 0 ? Ref<Body>(bodies[r1.body].b) : Ref<Body>();
        p.bodyA = zeroIsA ? b0 : b1;
        p.bodyB = zeroIsA ? b1 : b0;
        Vec3 v0 = BodyVelocity(r0.body), v1 = BodyVelocity(r1.body);
        // Velocity of b minus a's.
        p.relativeVelocity = zeroIsA ? v1 - v0 : v0 - v1;
        p.impulse = Vec3{};
      }
      // An overlap has no points: the rest of the manifold adds nothing.
      if (trigger) {
        if (onePair) break;
        continue;
      }
      Pair& p = stepPairs[at];
      // Bullet's normal points from body1 towards body0.
      Vec3 normal = FromBt(pt.m_normalWorldOnB);
      if (!zeroIsA) normal = -normal;
      Vec3 point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      p.points.push_back({point, normal, pt.getDistance()});
      p.impulse += normal * pt.getAppliedImpulse();
    }
  }
  // This step's pairs by key (few, and mostly in order already).
  stepOrder.resize(used);
  for (size_t i = 0; i < used; ++i) stepOrder[i] = uint32_t(i);
  auto byKey = [&](uint32_t x, uint32_t y) { return stepKeys[x] < stepKeys[y]; };
  if (used > 16) {
    std::sort(stepOrder.begin(), stepOrder.end(), byKey);
  } else {
    for (size_t i = 1; i < used; ++i)
      for (size_t j = i; j > 0 && byKey(stepOrder[j], stepOrder[j - 1]); --j) std::swap(stepOrder[j], stepOrder[j - 1]);
  }
  // Ends first: the kept pairs not met again, by key; the others are noted
  // with the kept pair they continue.
  all.clear();
  stepKept.assign(used, pairs.end());
  size_t q = 0;
  for (auto it = pairs.begin(); it != pairs.end();) {
    while (q < used && stepKeys[stepOrder[q]] < it->first) ++q;
    if (q < used && stepKeys[stepOrder[q]] == it->first) {
      stepKept[stepOrder[q]] = it;
      ++it;
      continue;
    }
    Pair old = std::move(it->second);
    old.points.clear();
    if (old.beginDelivered) all.emplace_back(EventKind::End, it->first, old.generation, std::move(old));
    it = pairs.erase(it);
    ++pairRemovals;
  }
  // The kept pair goes without points: only this step's notices read them.
  auto keep = [](Pair& kept, const Pair& p) {
    kept.a = p.a;
    kept.b = p.b;
    kept.bodyA = p.bodyA;
    kept.bodyB = p.bodyB;
    kept.serialA = p.serialA;
    kept.serialB = p.serialB;
    kept.trigger = p.trigger;
    kept.relativeVelocity = p.relativeVelocity;
    kept.impulse = p.impulse;
  };
  // Then the begins by key, then the stays by key; the event takes the
  // step's points, the entry keeps nothing for the next step.
  for (int stays = 0; stays < 2; ++stays) {
    for (size_t i = 0; i < used; ++i) {
      const uint32_t e = stepOrder[i];
      const bool isNew = stepKept[e] == pairs.end();
      if (isNew == bool(stays)) continue;
      Pair& p = stepPairs[e];
      const uint64_t key = stepKeys[e];
      if (isNew) {
        p.generation = ++pairGeneration;
        Pair& kept = pairs.try_emplace(pairs.end(), key)->second;
        keep(kept, p);
        kept.generation = p.generation;
        all.emplace_back(EventKind::Begin, key, p.generation, std::move(p));
      } else {
        Pair& kept = stepKept[e]->second;
        keep(kept, p);
        p.generation = kept.generation;
        p.beginDelivered = kept.beginDelivered;
        all.emplace_back(EventKind::Stay, key, p.generation, std::move(p));
      }
    }
  }
}

// ---- delivery ------------------------------------------------------------------------
void PhysicsWorld::Impl::Receivers(Collider& c, Body* b, std::vector<Ref<Component>>& out) {
  out.clear();
  auto addObject = [&](SceneObject& o) {
    if (o.destroying() || !o.activeInHierarchy()) return;
    // A component without a notice hook of its own would hear nothing.
    for (size_t i = 0; i < o.componentCount(); ++i)
      if (Component& c = o.ComponentAt(i); c.hearsContacts()) out.emplace_back(&c);
  };
  addObject(c.object());
  if (b && &b->object() != &c.object()) addObject(b->object());
}

void PhysicsWorld::Impl::ViewFrom(const Pair& p, bool fromA, Contact& ct) {
  ct.collider = fromA ? p.b : p.a;
  ct.thisCollider = fromA ? p.a : p.b;
  ct.body = fromA ? p.bodyB : p.bodyA;
  ct.points.assign(p.points.begin(), p.points.end());
  if (!fromA)
    for (auto& pt : ct.points) pt.normal = -pt.normal;
  ct.relativeVelocity = fromA ? p.relativeVelocity : -p.relativeVelocity;
  ct.impulse = fromA ? p.impulse : -p.impulse;
}

void PhysicsWorld::Impl::KeepPointRoom(std::vector<Event>& delivered) {
  // A step meets few solid pairs; more lists than that are let go.
  constexpr size_t kKept = 64;
  for (Event& e : delivered) {
    if (pointRoom.size() >= kKept) break;
    if (e.data.points.capacity() == 0) continue;
    e.data.points.clear();
    pointRoom.push_back(std::move(e.data.points));
  }
}

// One side's components hear about the other collider.
void PhysicsWorld::Impl::Notify(EventKind kind, const Pair& p, bool toA, const PairCheck& stillValid) {
  Collider* self = (toA ? p.a : p.b).get();
  Collider* other = (toA ? p.b : p.a).get();
  if (!self || !other) return;
  // The receiver lists are kept between notices (a step sends hundreds of
  // thousands an hour); a notice whose hook sends another takes the next list.
  // Each level's list stays where it is while deeper levels are added.
  static std::vector<std::unique_ptr<std::vector<Ref<Component>>>> lists;
  static std::vector<std::unique_ptr<Contact>> contacts;
  static size_t depth = 0;
  if (lists.size() <= depth) lists.push_back(std::make_unique<std::vector<Ref<Component>>>());
  std::vector<Ref<Component>>& receivers = *lists[depth];
  const size_t level = depth;
  struct Nest {
    Nest() { ++depth; }
    ~Nest() { --depth; }
  } nest;
  Receivers(*self, (toA ? p.bodyA : p.bodyB).get(), receivers);
  if (receivers.empty()) return;
  Ref<Collider> otherRef = toA ? p.b : p.a;
  Contact* contact = nullptr;
  if (!p.trigger) {
    while (contacts.size() <= level) contacts.push_back(std::make_unique<Contact>());
    contact = contacts[level].get();
    ViewFrom(p, toA, *contact);
  }
  for (auto& r : receivers) {
    if (!stillValid()) return;
    Component* c = r.get();
    Collider* o = otherRef.get();
    if (!c || !o) continue;
    const char* hook = "physics notice";
    World::Safe(*c, hook, [&] {
      if (p.trigger) {
        if (kind == EventKind::Begin) c->OnOverlapBegin(*o);
        else if (kind == EventKind::Stay) c->OnOverlapStay(*o);
        else c->OnOverlapEnd(*o);
      } else {
        if (kind == EventKind::Begin) c->OnContactBegin(*contact);
        else if (kind == EventKind::Stay) c->OnContactStay(*contact);
        else c->OnContactEnd(*contact);
      }
    });
  }
}

void PhysicsWorld::Impl::Deliver(std::vector<Event>& events) {
  for (Event& e : events) {
    if (e.kind == EventKind::End) {
      Notify(e.kind, e.data, true, PairCheck{});
      Notify(e.kind, e.data, false, PairCheck{});
      continue;
    }
    // A notice may end the pair (a side disabled or destroyed): stop then.
    const PairCheck live{this, e.key, e.generation};
    if (!live()) continue;
    if (e.kind == EventKind::Begin) pairs[e.key].beginDelivered = true;
    Notify(e.kind, e.data, true, live);
    if (!live()) continue;
    Notify(e.kind, e.data, false, live);
  }
}

// Ends every pair of a collider leaving the world, at once.
void PhysicsWorld::Impl::EndPairsOf(uint32_t serial) {
  std::vector<Pair> ended;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->second.serialA == serial || it->second.serialB == serial) {
      if (it->second.beginDelivered) {
        ended.push_back(std::move(it->second));
        ended.back().points.clear();
      }
      it = pairs.erase(it);
      ++pairRemovals;
    } else {
      ++it;
    }
  }
  for (auto& p : ended) {
    Notify(EventKind::End, p, true, PairCheck{});
    Notify(EventKind::End, p, false, PairCheck{});
  }
}

}  // namespace platform
