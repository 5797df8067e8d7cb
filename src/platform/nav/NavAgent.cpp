#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Quat.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// Live agents in the order they were enabled; null slots are dropped after a pass.
struct Registry {
  std::vector<NavAgent*> agents;
  bool running = false;
};

void RunAgents(float dt);

Registry& R() {
  static Registry* r = [] {
    auto* reg = new Registry();
    Engine::AddSystem(FramePhase::PostUpdate, "navigation", RunAgents);
    Engine::AddResetHook([] { R().agents.clear(); });
    return reg;
  }();
  return *r;
}

void RunAgents(float dt) {
  Registry& r = R();
  r.running = true;
  size_t n = r.agents.size();  // agents enabled during the pass start next frame
  for (size_t i = 0; i < n; ++i)
    if (NavAgent* a = r.agents[i]) a->Advance(dt);
  r.running = false;
  std::erase(r.agents, nullptr);
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A transform moved farther than this from the agent is a teleport, not a step.
constexpr float kTeleportDistance = 1.0f;
// Walking that ends this far short of where it was headed means something is in the way.
constexpr float kStuckSlack = 0.05f;

}  // namespace

NavAgent::NavAgent(const NavAgent& o) : Component(o), def_(o.def_), avoidance_(o.avoidance_), stopped_(o.stopped_) {}

void NavAgent::Set(const Def& def) {
  bool update = def.updatePosition;
  def_ = def;
  def_.updatePosition = !update;  // route through the setter for its side effect
  SetUpdatePosition(update);
  SetSpeed(def.speed);
  SetAcceleration(def.acceleration);
  SetAngularSpeed(def.angularSpeed);
  SetStoppingDistance(def.stoppingDistance);
  SetRadius(def.radius);
  SetHeight(def.height);
  if (registered_ && location_) Write();  // a new base offset shows at once
}

void NavAgent::SetUpdatePosition(bool u) {
  // Turned back on: the agent takes up the object where it now stands.
  if (u && !def_.updatePosition) hasWritten_ = false;
  def_.updatePosition = u;
}

Vec3 NavAgent::SearchExtents() const {
  return {std::max(2 * def_.radius, 1.0f), std::max(def_.height, 2.0f), std::max(2 * def_.radius, 1.0f)};
}

bool NavAgent::Place(Vec3 near) {
  meshVersion_ = NavQuery::version();
  NavLocation loc = NavQuery::Nearest(near, SearchExtents(), def_.areaMask);
  if (!loc) return false;
  location_ = loc;
  return true;
}

void NavAgent::Write() {
  if (!def_.updatePosition) return;
  Transform& t = transform();
  Vec3 up = Vec3::up() * def_.baseOffset;
  t.SetPosition(location_.point + up);
  written_ = t.position() - up;  // as the transform reads it back
  hasWritten_ = true;
}

bool NavAgent::Plan(Vec3 target) {
  pending_ = false;
  path_.Clear();
  next_ = 0;
  destination_ = target;
  Vec3 ext = SearchExtents() * 2.0f;
  NavLocation to = NavQuery::Nearest(target, ext, def_.areaMask);
  if (!to) return false;
  NavPath planned;
  planned.status = NavQuery::FindCorners(location_, to, def_.areaMask, planned.corners);
  if (planned.status == NavPathStatus::Invalid) return false;
  destination_ = planned.corners.back();
  if (planned.corners.size() < 2 && Vec3::Distance(planned.corners.front(), location_.point) < 1e-4f)
    return true;  // already there
  path_ = std::move(planned);
  next_ = Vec3::Distance(path_.corners.front(), location_.point) < 1e-4f ? 1 : 0;
  return true;
}

bool NavAgent::SetDestination(Vec3 target) {
  if (!Finite(target)) {
    Log::Warningf("NavAgent on '{}': SetDestination to a point that is not a number is ignored", object().name());
    return false;
  }
  if (!registered_) {
    Log::Warningf("NavAgent on '{}': SetDestination on a disabled agent is ignored", object().name());
    return false;
  }
  destination_ = target;
  bool placed = location_ && meshVersion_ == NavQuery::version();
  if (!placed && !(NavQuery::ready() && Place(transform().position() - Vec3::up() * def_.baseOffset))) {
    // Planned once the agent stands on a mesh.
    path_.Clear();
    next_ = 0;
    pending_ = true;
    return false;
  }
  return Plan(target);
}

bool NavAgent::SetPath(const NavPath& path) {
  if (!registered_ || path.status == NavPathStatus::Invalid || path.corners.empty()) return false;
  pending_ = false;
  path_ = path;
  destination_ = path.corners.back();
  next_ = location_ && Vec3::Distance(path_.corners.front(), location_.point) < 1e-3f ? 1 : 0;
  if (next_ >= path_.corners.size()) {
    path_.Clear();
    next_ = 0;
  }
  return true;
}

void NavAgent::ResetPath() {
  path_.Clear();
  next_ = 0;
  pending_ = false;
}

float NavAgent::remainingDistance() const {
  if (!hasPath() || next_ >= path_.corners.size()) return 0.0f;
  float d = Vec3::Distance(location_.point, path_.corners[next_]);
  for (size_t i = next_ + 1; i < path_.corners.size(); ++i) d += Vec3::Distance(path_.corners[i - 1], path_.corners[i]);
  return d;
}

Vec3 NavAgent::steeringTarget() const {
  if (!hasPath() || next_ >= path_.corners.size()) return location_.point;
  return path_.corners[next_];
}

Vec3 NavAgent::desiredVelocity() const {
  if (!hasPath() || stopped_) return {};
  return (steeringTarget() - location_.point).normalized() * def_.speed;
}

void NavAgent::SetVelocity(Vec3 v) {
  velocity_ = v;
  currentSpeed_ = v.magnitude();
}

bool NavAgent::Warp(Vec3 position) {
  if (!registered_ || !NavQuery::ready() || !Finite(position)) return false;
  NavLocation loc = NavQuery::Nearest(position, SearchExtents(), def_.areaMask);
  if (!loc) return false;
  location_ = loc;
  meshVersion_ = NavQuery::version();
  ResetPath();
  currentSpeed_ = 0;
  velocity_ = {};
  Write();
  return true;
}

void NavAgent::OnActivate() {
  if (!registered_) {
    R().agents.push_back(this);
    registered_ = true;
  }
  location_ = {};
  hasWritten_ = false;
  if (NavQuery::ready() && Place(transform().position() - Vec3::up() * def_.baseOffset)) Write();
}

void NavAgent::OnDeactivate() {
  if (registered_) {
    auto& list = R().agents;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) *it = nullptr;
    if (!R().running) std::erase(list, nullptr);
    registered_ = false;
  }
  // A disabled agent forgets its path.
  ResetPath();
  location_ = {};
  currentSpeed_ = 0;
  velocity_ = {};
  hasWritten_ = false;
}

void NavAgent::OnDestroyed() { OnDeactivate(); }

void NavAgent::Advance(float dt) {
  if (dt <= 0) return;
  Transform& t = transform();
  Vec3 up = Vec3::up() * def_.baseOffset;
  if (meshVersion_ != NavQuery::version()) {
    // A new mesh: old polygons and corners mean nothing on it.
    bool wanted = hasPath() || pending_;
    location_ = {};
    path_.Clear();
    next_ = 0;
    pending_ = wanted;
    meshVersion_ = NavQuery::version();
  }
  if (!location_) {
    if (!NavQuery::ready() || !Place(t.position() - up)) {
      velocity_ = {};
      currentSpeed_ = 0;
      return;
    }
    hasWritten_ = false;
  }
  // Game code moved the object: the agent goes along, staying on the mesh.
  if (def_.updatePosition) {
    Vec3 at = t.position() - up;
    if (!hasWritten_ || (at - written_).sqrMagnitude() > 1e-10f) {
      if (!hasWritten_ || Vec3::Distance(at, location_.point) > kTeleportDistance) {
        Place(at);
        if (hasPath()) pending_ = true;  // replan from the new place
      } else if (NavLocation moved = NavQuery::MoveAlong(location_, at, def_.areaMask)) {
        location_ = moved;
      }
    }
  }
  if (pending_) Plan(destination_);

  float remaining = remainingDistance();
  float targetSpeed = 0;
  if (hasPath() && !stopped_) {
    float left = remaining - def_.stoppingDistance;
    if (left > 0) {
      targetSpeed = def_.speed;
      if (def_.autoBraking) targetSpeed = std::min(targetSpeed, std::sqrt(2 * def_.acceleration * left));
    }
  }
  currentSpeed_ = Math::MoveTowards(currentSpeed_, targetSpeed, def_.acceleration * dt);
  Vec3 start = location_.point;
  if (hasPath() && currentSpeed_ > 0) {
    float travel = currentSpeed_ * dt;
    if (def_.stoppingDistance > 0) travel = std::min(travel, std::max(0.0f, remaining - def_.stoppingDistance));
    Vec3 p = start;
    while (travel > 0 && next_ < path_.corners.size()) {
      Vec3 c = path_.corners[next_];
      float d = Vec3::Distance(p, c);
      if (d <= travel) {
        p = c;
        travel -= d;
        ++next_;
      } else {
        p = p + (c - p) * (travel / d);
        travel = 0;
      }
    }
    if (NavLocation moved = NavQuery::MoveAlong(location_, p, def_.areaMask)) location_ = moved;
    if (next_ >= path_.corners.size()) {
      // Arrived.
      path_.Clear();
      next_ = 0;
      currentSpeed_ = 0;
    } else if (Vec3::Distance(location_.point, p) > kStuckSlack) {
      // Held on the spot (a mesh corner the surface walk does not pass) while
      // the step's end is on the mesh: step there, or the same path would be
      // planned again every frame and the agent would never move on.
      NavLocation on;
      if (Vec3::Distance(location_.point, start) < kStuckSlack)
        on = NavQuery::Nearest(p, {kStuckSlack, def_.height, kStuckSlack}, def_.areaMask);
      if (on && Vec3::Distance(on.point, p) <= kStuckSlack)
        location_ = on;
      else
        Plan(destination_);  // pushed off the path: plan again from here
    } else if (def_.stoppingDistance > 0 && remainingDistance() <= def_.stoppingDistance) {
      currentSpeed_ = 0;
    }
  } else if (!hasPath()) {
    currentSpeed_ = 0;
  }
  velocity_ = (location_.point - start) / dt;

  if (def_.updateRotation) {
    Vec3 flat{velocity_.x, 0, velocity_.z};
    if (flat.sqrMagnitude() > 1e-8f) {
      Quat want = Quat::LookRotation(flat);
      t.SetRotation(Quat::RotateTowards(t.rotation(), want, def_.angularSpeed * dt));
    }
  }
  Write();
}

}  // namespace platform
