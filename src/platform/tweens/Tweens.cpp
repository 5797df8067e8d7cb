#include "platform/tweens/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Quat.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

enum class Kind : uint8_t {
  Position, LocalPosition, Scale, Euler, EulerWorld, RotateAround,
  Adapter, Tint, Fade, TintVia, FadeVia,
  Value, Delay, Sequence,
};

struct SeqItem {
  TweenId item;           // null for a callback
  double start = 0;       // seconds from the sequence's start
  bool called = false;    // callbacks run once
  std::function<void()> fn;
};

// What only callbacks, ids and sequences use: kept apart so the per-frame
// records stay small and contiguous. Each slot keeps its own for reuse.
struct TweenCold {
  std::function<void()> onUpdate;
  std::function<void(const Vec4&)> setter;  // value tweens
  std::function<void()> onStart, onComplete;
  Vec3 rotAxis;
  Quat baseRotation;
  bool hasIntId = false;
  int32_t intId = 0;
  std::string textId;
  std::function<Color()> colorGet;          // TintVia / FadeVia
  std::function<void(Color)> colorSet;
  std::vector<SeqItem> items;               // sequences
  IColorTarget* colorTarget = nullptr;      // Tint / Fade: the target's colour side, cast once

  // As new for a reused slot. Release already dropped the callbacks, so
  // only what is still set is cleared (assigning a whole new record was
  // most of the cost of making a tween).
  void Reset() {
    if (onUpdate) onUpdate = nullptr;
    if (setter) setter = nullptr;
    if (onStart) onStart = nullptr;
    if (onComplete) onComplete = nullptr;
    rotAxis = {};
    baseRotation = {};
    hasIntId = false;
    intId = 0;
    textId.clear();
    if (colorGet) colorGet = nullptr;
    if (colorSet) colorSet = nullptr;
    items.clear();
    colorTarget = nullptr;
  }
};

// The per-frame record, packed: the fast step reads the first 120 bytes, two
// cache lines of an aligned record.
struct alignas(64) TweenData {
  uint32_t generation = 1;
  bool alive = false;
  bool started = false;
  bool paused = false;
  bool unscaled = false;
  bool inSequence = false;   // driven by its sequence, not the main loop
  bool ownerApart = false;   // owner is not simply the target's object
  bool hasUpdate = false;    // onUpdate is set
  bool bound = false;        // target/owner must stay alive
  Kind kind = Kind::Value;
  int8_t axis = -1;          // see Merge
  Ease ease = Ease::Default;
  LoopType loopType = LoopType::Restart;
  uint8_t fast = 0;          // the frame's fast step: see PickStep
  Ease curve = Ease::Linear; // the curve easeFn computes
  ObjectId target;           // the component written to
  double elapsed = 0, delay = 0, invDuration = 0;
  double endRun = 0;         // run time of the last play's end (infinity: endless)
  double slackInv = 0;       // Time::kDueSlack * invDuration
  Vec4 from, to;
  // The fast step's target as resolved (null: gone, or its owner gone) when
  // Registry::changes() was resolvedAt; good while that count stays.
  Object* resolved = nullptr;
  uint64_t resolvedAt = ~0ull;
  // Registry::changes() when its binding was last seen alive (paused and
  // waiting tweens look it up again only after a handle was bound or freed).
  uint64_t boundAt = ~0ull;
  ObjectId owner;            // its object (or the bound object)
  int64_t createdFrame = 0;
  Easing::Fn easeFn = nullptr;              // the curve, chosen when the tween starts
  double duration = 0;
  int32_t plays = 1;
  bool fromSet = false;
  const TweenTarget* adapter = nullptr;     // Kind::Adapter
  std::unique_ptr<TweenCold> cold;
  uint32_t index = 0;        // its slot, for the callbacks' handles
};

void SetEndRun(TweenData& d) {
  d.endRun = d.plays < 0 ? std::numeric_limits<double>::infinity() : d.duration * std::max(1, d.plays);
}

// Fixed blocks: references stay valid while callbacks make new tweens, and
// an index is a shift and a mask away.
class SlotStore {
 public:
  static constexpr uint32_t kBlockBits = 8, kBlock = 1u << kBlockBits;
  SlotStore() { emplace_back(); }  // slot 0 is the null handle
  TweenData& operator[](size_t i) { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
  size_t size() const { return size_; }
  void emplace_back() {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<TweenData[]>(kBlock));
    (*this)[size_] = TweenData{};
    (*this)[size_].cold = std::make_unique<TweenCold>();
    ++size_;
  }
  template <typename F>
  void ForEach(F&& fn) {
    for (size_t i = 0; i < size_; ++i) fn((*this)[i]);
  }

 private:
  std::vector<std::unique_ptr<TweenData[]>> blocks_;
  size_t size_ = 0;
};

// A bit per owner (by a hash of its handle): set for the owner of every live
// tween and maybe more, so Kill by object skips its walk for an object no
// tween is bound to. The game ends the tweens of every object it takes down.
struct OwnerBits {
  std::array<uint64_t, 4> words{};
  static uint32_t Bit(ObjectId o) { return (o.index * 2654435761u) >> 24; }
  void Note(ObjectId o) { words[Bit(o) >> 6] |= uint64_t(1) << (Bit(o) & 63); }
  bool May(ObjectId o) const { return words[Bit(o) >> 6] >> (Bit(o) & 63) & 1; }
};

struct State {
  OwnerBits owners;
  SlotStore slots;
  std::vector<uint32_t> freeList;
  // Released slots stay in `order` until the next compaction; only then can
  // they be reused, so no slot is ever listed twice.
  std::vector<uint32_t> pendingFree;
  bool updating = false;
  std::vector<TweenData*> order;              // live slots in creation order (blocks never move)
  int32_t capacity = 0;
  int32_t live = 0;
  Ease defaultEase = Ease::Linear;
  bool warnedFull = false;
  bool installed = false;
};

[[gnu::always_inline]] inline State& S() {
  static State s;
  return s;
}

void Install() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  Engine::AddSystem(FramePhase::Tweens, "Tweens", [](float) { Tweens::Update(); });
  Engine::AddResetHook([] { Tweens::Clear(); });
}

[[gnu::always_inline]] inline TweenData* Get(TweenId id) {
  State& s = S();
  if (!id || id.index >= s.slots.size()) return nullptr;
  TweenData& d = s.slots[id.index];
  return d.alive && d.generation == id.generation ? &d : nullptr;
}

void Compact() {
  State& s = S();
  if (s.pendingFree.empty()) return;
  std::erase_if(s.order, [](const TweenData* d) { return !d->alive; });
  s.freeList.insert(s.freeList.end(), s.pendingFree.rbegin(), s.pendingFree.rend());
  s.pendingFree.clear();
}

TweenId Alloc(Kind kind, double duration) {
  Install();
  State& s = S();
  if (s.capacity > 0 && s.live >= s.capacity) {
    int32_t grown = s.capacity * 2;
    if (!s.warnedFull) {
      s.warnedFull = true;
      Log::Warningf("Tweens: pool of {} tweens is full; growing to {}", s.capacity, grown);
    }
    s.capacity = grown;
  }
  if (s.freeList.empty() && !s.updating) Compact();
  if (s.freeList.empty()) {
    s.slots.emplace_back();
    s.freeList.push_back(uint32_t(s.slots.size() - 1));
  }
  uint32_t index = s.freeList.back();
  s.freeList.pop_back();
  TweenData& d = s.slots[index];
  uint32_t gen = d.generation;
  std::unique_ptr<TweenCold> cold = std::move(d.cold);
  cold->Reset();
  d = TweenData{};
  d.cold = std::move(cold);
  d.generation = gen;
  d.index = index;
  d.alive = true;
  d.kind = kind;
  d.duration = std::max(0.0, duration);
  d.invDuration = d.duration > 0 ? 1.0 / d.duration : 0.0;
  d.slackInv = Time::kDueSlack * d.invDuration;
  SetEndRun(d);
  d.createdFrame = Time::frame;
  s.order.push_back(&d);
  ++s.live;
  return {index, gen};
}

// Marks the slot free; callbacks the caller saved may still run.
void Release(uint32_t index) {
  State& s = S();
  TweenData& d = s.slots[index];
  if (!d.alive) return;
  d.alive = false;
  d.fast = 0;
  d.generation++;
  if (d.generation == 0) d.generation = 1;
  // Only what is set is cleared, completion first: most tweens have one or
  // two callbacks.
  TweenCold& c = *d.cold;
  if (c.onComplete) c.onComplete = nullptr;
  if (c.onUpdate) c.onUpdate = nullptr;
  if (c.onStart) c.onStart = nullptr;
  if (c.setter) c.setter = nullptr;
  if (c.colorGet) c.colorGet = nullptr;
  if (c.colorSet) c.colorSet = nullptr;
  std::vector<SeqItem> items;
  if (!c.items.empty()) {
    items = std::move(c.items);
    c.items.clear();
  }
  s.pendingFree.push_back(index);
  --s.live;
  // A sequence takes its items with it.
  for (auto& it : items)
    if (Get(it.item)) Release(it.item.index);
}

// A callback the tween keeps for its later frames, taken out of its slot for
// one call (a copy per frame was a heap block or two per tween) and put back
// afterwards if the tween still lives and was given no other meanwhile. The
// call may kill its tween or make new ones: the callback lives here till it
// returns.
template <class Sig>
class Borrowed {
 public:
  using Member = std::function<Sig> TweenCold::*;
  Borrowed(TweenId id, TweenData& d, Member member) : id_(id), member_(member), fn_(std::move(d.cold.get()->*member)) {}
  [[gnu::always_inline]] ~Borrowed() {
    TweenData* d = Get(id_);
    if (!d) return;
    std::function<Sig>& slot = d->cold.get()->*member_;
    bool cleared = false;  // OnUpdate(nullptr) from the call itself
    if constexpr (std::is_same_v<Sig, void()>) cleared = member_ == &TweenCold::onUpdate && !d->hasUpdate;
    // The slot is empty: a swap puts the callback back without a move's temporary.
    if (!slot && !cleared) slot.swap(fn_);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  const std::function<Sig>& fn() const { return fn_; }

 private:
  TweenId id_;
  Member member_;
  std::function<Sig> fn_;
};

template <typename T>
T* Resolve(ObjectId id) {
  Object* o = Registry::Resolve(id);
  return o ? static_cast<T*>(o) : nullptr;
}

Vec4 V(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec4 V(Vec2 v) { return {v.x, v.y, 0, 0}; }
Vec4 V(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec3 V3(const Vec4& v) { return {v.x, v.y, v.z}; }
Color C(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

bool TargetAlive(const TweenData& d) {
  if (!d.bound) return true;
  if (d.target && !Registry::Resolve(d.target)) return false;
  // A component goes with its object; the object is checked only when bound apart.
  if (d.ownerApart && d.owner && !Registry::Resolve(d.owner)) return false;
  return true;
}

// axis -1: every component; -2: x and y (z kept); 0..2: that one axis.
Vec4 Merge(const TweenData& d, Vec4 current, Vec4 v) {
  if (d.axis == -1) return v;
  if (d.axis == -2) return {v.x, v.y, current.z, current.w};
  float* c = &current.x;
  c[d.axis] = (&v.x)[d.axis];
  return current;
}

// The target's present value (start values).
Vec4 Read(const TweenData& d) {
  switch (d.kind) {
    case Kind::Position: return V(Resolve<Transform>(d.target)->position());
    case Kind::LocalPosition: return V(Resolve<Transform>(d.target)->localPosition());
    case Kind::Scale: return V(Resolve<Transform>(d.target)->localScale());
    case Kind::Euler: return V(Resolve<Transform>(d.target)->localEulerAngles());
    case Kind::EulerWorld: return V(Resolve<Transform>(d.target)->eulerAngles());
    case Kind::Adapter: return d.adapter->read(*Registry::Resolve(d.target));
    case Kind::Tint:
    case Kind::Fade: {
      auto* c = dynamic_cast<IColorTarget*>(Registry::Resolve(d.target));
      return c ? V(c->color()) : Vec4{};
    }
    case Kind::TintVia:
    case Kind::FadeVia: return d.cold->colorGet ? V(d.cold->colorGet()) : Vec4{};
    default: return d.from;
  }
}

// `target` is d.target resolved (null for value tweens).
[[gnu::always_inline]] inline void Write(TweenData& d, const Vec4& v, Object* target) {
  switch (d.kind) {
    case Kind::Position: {
      auto* t = static_cast<Transform*>(target);
      t->SetPosition(V3(d.axis == -1 ? v : Merge(d, V(t->position()), v)));
      break;
    }
    case Kind::LocalPosition: {
      auto* t = static_cast<Transform*>(target);
      t->SetLocalPosition(V3(d.axis == -1 ? v : Merge(d, V(t->localPosition()), v)));
      break;
    }
    case Kind::Scale: static_cast<Transform*>(target)->SetLocalScale(V3(v)); break;
    case Kind::Euler: static_cast<Transform*>(target)->SetLocalEulerAngles(V3(v)); break;
    case Kind::EulerWorld: static_cast<Transform*>(target)->SetEulerAngles(V3(v)); break;
    case Kind::RotateAround:
      static_cast<Transform*>(target)->SetLocalRotation(d.cold->baseRotation * Quat::AngleAxis(v.x, d.cold->rotAxis));
      break;
    case Kind::Adapter:
      d.adapter->write(*target, d.axis == -1 ? v : Merge(d, d.adapter->read(*target), v));
      break;
    case Kind::Tint:
      if (auto* c = target ? d.cold->colorTarget : nullptr) c->SetColor(C(v));
      break;
    case Kind::Fade:
      if (auto* c = target ? d.cold->colorTarget : nullptr) c->SetColor(c->color().WithAlpha(v.x));
      break;
    case Kind::TintVia:
      if (d.cold->colorSet) {
        Borrowed<void(Color)> set({d.index, d.generation}, d, &TweenCold::colorSet);
        set.fn()(C(v));
      }
      break;
    case Kind::FadeVia:
      if (d.cold->colorSet && d.cold->colorGet) {
        const Color now = d.cold->colorGet();
        if (Get({d.index, d.generation}) != &d || !d.cold->colorSet) break;  // the getter ended it
        Borrowed<void(Color)> set({d.index, d.generation}, d, &TweenCold::colorSet);
        set.fn()(now.WithAlpha(v.x));
      }
      break;
    case Kind::Value:
      if (d.cold->setter) {
        Borrowed<void(const Vec4&)> setter({d.index, d.generation}, d, &TweenCold::setter);
        setter.fn()(v);
      }
      break;
    case Kind::Delay:
    case Kind::Sequence: break;
  }
}

bool WritesCallUserCode(Kind k) {
  return k == Kind::Value || k == Kind::Tint || k == Kind::Fade || k == Kind::TintVia || k == Kind::FadeVia;
}

bool WritesCallUserCode(Kind k);

// How the frame steps a tween that runs on and ends in a later frame: 0 the
// full Advance (callbacks, delays, sequences, user setters) or no step at
// all (ended, paused, driven by its sequence), 1 Sample and Write, 2..4 a
// whole-vector transform move inline (local, world, scale), 5 a plain value
// handed to its setter. Made again
// whenever one of the things it depends on changes, so the frame's loop
// checks this one byte.
void PickStep(TweenData& d) {
  if (d.alive && !d.paused && !d.inSequence && d.started && !d.hasUpdate && d.kind == Kind::Value &&
      d.invDuration > 0) {
    d.fast = 5;
  } else if (!d.alive || d.paused || d.inSequence || !d.started || d.hasUpdate || WritesCallUserCode(d.kind) ||
      d.kind == Kind::Delay || d.kind == Kind::Sequence || !d.target) {
    d.fast = 0;
  } else if (d.invDuration > 0 && d.axis == -1 && d.kind == Kind::LocalPosition) {
    d.fast = 2;
  } else if (d.invDuration > 0 && d.axis == -1 && d.kind == Kind::Position) {
    d.fast = 3;
  } else if (d.invDuration > 0 && d.axis == -1 && d.kind == Kind::Scale) {
    d.fast = 4;
  } else {
    d.fast = 1;
  }
}

void PickEase(TweenData& d) {
  d.curve = d.ease == Ease::Default ? S().defaultEase : d.ease;
  d.easeFn = Easing::Function(d.curve);
}

void Begin(TweenData& d) {
  d.started = true;
  PickEase(d);
  PickStep(d);
  if (d.kind == Kind::RotateAround) {
    d.cold->baseRotation = Resolve<Transform>(d.target)->localRotation();
    return;
  }
  if (d.kind == Kind::Fade || d.kind == Kind::FadeVia) {
    if (!d.fromSet) d.from = {Read(d).w, 0, 0, 0};
  } else if (!d.fromSet) {
    d.from = Read(d);
  }
  if (d.ease == Ease::Punch) d.to = d.from + d.to;
}

double TotalLength(const TweenData& d) {
  if (d.plays < 0) return std::numeric_limits<double>::infinity();
  return d.delay + d.duration * std::max(1, d.plays);
}

// The eased fraction of the present play at `run` seconds after the start,
// for a started tween of positive duration that is not at its end. The
// commonest curves are worked out here, by the very formulas of Easing (the
// same numbers), rather than through a call that keeps the loop's values
// from staying in registers.
[[gnu::always_inline]] inline float EasedFraction(const TweenData& d, double run) {
  double x = run * d.invDuration;
  double y = x + d.slackInv;
  // floor(y), through a conversion where that is exact (a running tween's
  // plays so far: positive and far below 2^52), and the plays as a whole number.
  int64_t plays;
  double k;
  if (y > 0 && y < 4503599627370496.0) [[likely]] {
    plays = int64_t(y);
    k = double(plays);
  } else {
    k = std::floor(y);
    plays = d.loopType == LoopType::PingPong ? int64_t(k) : 0;  // read for ping-pong only, as before
  }
  // std::clamp's comparisons, in the form that compiles to min and max.
  double f = x - k;
  f = f < 0.0 ? 0.0 : f;
  float t = float(1.0 < f ? 1.0 : f);
  if (d.loopType == LoopType::PingPong && (plays & 1)) t = 1.0f - t;
  switch (d.curve) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    default: return d.easeFn(t);
  }
}

// The value at `run` seconds after the start; `last` is the end of the final play.
inline Vec4 Sample(const TweenData& d, double run, bool last, Ease defaultEase) {
  Ease ease = d.ease == Ease::Default ? defaultEase : d.ease;
  int32_t plays = std::max(1, d.plays);
  if (last || d.duration <= 0) {
    bool backwards = d.loopType == LoopType::PingPong && d.plays > 0 && plays % 2 == 0;
    if (ease == Ease::Punch) return d.from;
    return backwards ? d.from : d.to;
  }
  // Plays done so far and the fraction of the present one.
  double x = run * d.invDuration;
  double k = std::floor(x + Time::kDueSlack * d.invDuration);
  float t = float(std::clamp(x - k, 0.0, 1.0));
  if (d.loopType == LoopType::PingPong && (int64_t(k) & 1)) t = 1.0f - t;
  return Vec4::LerpUnclamped(d.from, d.to, d.easeFn ? d.easeFn(t) : Easing::Evaluate(ease, t));
}

void RunSafe(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Errorf("tween {} callback failed: {}", what, e.what());
  }
}

void Advance(TweenId id, double elapsed);

void AdvanceSequence(TweenId id, double run) {
  // Items are looked up again after each callback: callbacks may change things.
  for (size_t i = 0;; ++i) {
    TweenData* d = Get(id);
    if (!d || i >= d->cold->items.size()) return;
    SeqItem& it = d->cold->items[i];
    double local = run - it.start;
    if (local + Time::kDueSlack < 0) continue;
    if (!it.item) {
      if (it.called) continue;
      it.called = true;
      auto fn = it.fn;
      RunSafe(fn, "sequence");
      continue;
    }
    if (Get(it.item)) Advance(it.item, local);
  }
}

// Brings one tween to `elapsed` seconds since it was made and applies it.
[[gnu::noinline]] void Advance(TweenId id, double elapsed) {
  TweenData* d = Get(id);
  if (!d) return;
  Object* target = d->target ? Registry::Resolve(d->target) : nullptr;
  if (d->bound && ((d->target && !target) || (d->ownerApart && !Registry::Resolve(d->owner)))) {
    Release(id.index);
    return;
  }
  d->elapsed = elapsed;
  if (!d->started) {
    if (d->elapsed + Time::kDueSlack < d->delay) return;
    Begin(*d);  // may call a colour getter
    d = Get(id);
    if (!d) return;
    if (d->cold->onStart) {
      auto fn = d->cold->onStart;
      RunSafe(fn, "start");
      d = Get(id);
      if (!d) return;
    }
  }
  double run = d->elapsed - d->delay;
  bool last = d->plays >= 0 && run + Time::kDueSlack >= d->duration * std::max(1, d->plays);
  if (d->kind == Kind::Sequence) {
    AdvanceSequence(id, run);
    d = Get(id);
    if (!d) return;
    // Ends once its time is up and every item is done.
    bool itemsDone = std::none_of(d->cold->items.begin(), d->cold->items.end(),
                                  [](const SeqItem& it) { return (it.item && Get(it.item)) || (!it.item && !it.called); });
    last = last && itemsDone;
  } else if (d->kind != Kind::Delay) {
    Write(*d, Sample(*d, run, last, S().defaultEase), target);
    if (WritesCallUserCode(d->kind)) {
      d = Get(id);
      if (!d) return;
    }
  }
  if (d->cold->onUpdate) {
    {
      Borrowed<void()> update(id, *d, &TweenCold::onUpdate);
      RunSafe(update.fn(), "update");
    }
    d = Get(id);
    if (!d) return;
  }
  if (last) {
    auto fn = std::move(d->cold->onComplete);
    Release(id.index);
    RunSafe(fn, "complete");
  }
}

// Ends a tween: quietly, or at its end value with its completion.
void End(TweenId id, bool complete) {
  TweenData* d = Get(id);
  if (!d) return;
  if (!complete || !TargetAlive(*d)) {
    Release(id.index);
    return;
  }
  if (!d->started) Begin(*d);
  d = Get(id);
  if (!d) return;
  if (d->kind == Kind::Sequence) {
    // Items finish first, in order.
    std::vector<SeqItem> items = d->cold->items;
    for (auto& it : items) {
      if (it.item) End(it.item, true);
      else if (!it.called) RunSafe(it.fn, "sequence");
    }
    d = Get(id);
    if (!d) return;
  } else if (d->kind != Kind::Delay) {
    Write(*d, Sample(*d, 0, true, S().defaultEase), Registry::Resolve(d->target));
    d = Get(id);
    if (!d) return;
  }
  auto fn = std::move(d->cold->onComplete);
  Release(id.index);
  RunSafe(fn, "complete");
}

template <typename Pred>
void EndWhere(Pred pred, bool complete) {
  State& s = S();
  std::vector<TweenId> hits;
  for (TweenData* d : s.order)
    if (d->alive && pred(*d)) hits.push_back({d->index, d->generation});
  for (TweenId id : hits) End(id, complete);
}

template <typename Pred>
bool AnyWhere(Pred pred) {
  State& s = S();
  for (const TweenData* d : s.order)
    if (d->alive && pred(*d)) return true;
  return false;
}

template <typename Pred>
void PauseWhere(Pred pred, bool paused) {
  State& s = S();
  for (TweenData* p : s.order) {
    TweenData& d = *p;
    if (d.alive && pred(d)) {
      d.paused = paused;
      PickStep(d);
    }
  }
}

Tween Make(Kind kind, const Component& target, Vec4 to, float seconds) {
  TweenId id = Alloc(kind, seconds);
  TweenData& d = S().slots[id.index];
  d.target = target.objectId();
  d.owner = target.object().objectId();
  S().owners.Note(d.owner);
  d.bound = true;
  d.to = to;
  return Tween(id);
}

}  // namespace

// ---- Tween handle ----

bool Tween::active() const { return Get(id_) != nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* d = Get(id_)) {
    d->ease = ease;
    if (d->started) PickEase(*d);
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (TweenData* d = Get(id_)) d->delay = std::max(0.0, double(seconds));
  return *this;
}
Tween& Tween::SetLoops(int32_t plays, LoopType type) {
  if (TweenData* d = Get(id_)) {
    d->plays = plays < 0 ? kEndless : std::max(1, plays);
    d->loopType = type;
    SetEndRun(*d);
  }
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenData* d = Get(id_)) d->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetId(int32_t id) {
  if (TweenData* d = Get(id_)) {
    d->cold->hasIntId = true;
    d->cold->intId = id;
  }
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (TweenData* d = Get(id_)) d->cold->textId = std::move(id);
  return *this;
}
Tween& Tween::SetFromRaw(Vec4 v) {
  if (TweenData* d = Get(id_)) {
    d->from = v;
    d->fromSet = true;
  }
  return *this;
}
Tween& Tween::SetFromScalar(float v) {
  if (TweenData* d = Get(id_)) {
    Vec4 from{};
    (&from.x)[d->axis >= 0 ? d->axis : 0] = v;
    d->from = from;
    d->fromSet = true;
  }
  return *this;
}
Tween& Tween::BindTo(const SceneObject& object) {
  if (TweenData* d = Get(id_)) {
    d->owner = object.objectId();
    S().owners.Note(d->owner);
    d->bound = true;
    d->ownerApart = true;
    d->resolvedAt = d->boundAt = ~0ull;  // resolved anew with its owner
  }
  return *this;
}
Tween& Tween::BindTo(const Component& component) {
  if (TweenData* d = Get(id_)) {
    if (!d->target) d->target = component.objectId();
    d->owner = component.object().objectId();
    S().owners.Note(d->owner);
    d->bound = true;
    d->ownerApart = d->target != component.objectId();
    d->resolvedAt = d->boundAt = ~0ull;
    if (d->started) PickStep(*d);
  }
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
  if (TweenData* d = Get(id_)) d->cold->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenData* d = Get(id_)) {
    d->hasUpdate = fn != nullptr;
    PickStep(*d);
    d->cold->onUpdate = std::move(fn);
  }
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenData* d = Get(id_)) d->cold->onComplete = std::move(fn);
  return *this;
}
void Tween::Kill(bool complete) const { End(id_, complete); }
// The frame's fast step is picked again: a running tween would go on moving.
void Tween::Pause() const {
  if (TweenData* d = Get(id_)) {
    d->paused = true;
    PickStep(*d);
  }
}
void Tween::Resume() const {
  if (TweenData* d = Get(id_)) {
    d->paused = false;
    PickStep(*d);
  }
}

// ---- Sequence ----

namespace {
TweenSequence& AddItem(TweenSequence& seq, TweenId seqId, double at, Tween item, std::function<void()> fn,
                       bool append) {
  TweenData* s = Get(seqId);
  if (!s) return seq;
  TweenData* c = item.id() ? Get(item.id()) : nullptr;
  if (item.id() && (!c || c->inSequence || item.id() == seqId)) return seq;
  double start = append ? s->duration : std::max(0.0, at);
  if (c) {
    c->inSequence = true;
    PickStep(*c);
    double end = start + TotalLength(*c);
    s->cold->items.push_back({item.id(), start, false, nullptr});
    s->duration = std::max(s->duration, end);
  } else {
    s->cold->items.push_back({{}, start, false, std::move(fn)});
    s->duration = std::max(s->duration, start);
  }
  return seq;
}
}  // namespace

TweenSequence& TweenSequence::Append(Tween item) { return AddItem(*this, id_, 0, item, nullptr, true); }
TweenSequence& TweenSequence::Insert(float at, Tween item) { return AddItem(*this, id_, at, item, nullptr, false); }
TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (TweenData* s = Get(id_)) s->duration += std::max(0.0, double(seconds));
  return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  return AddItem(*this, id_, 0, Tween(), std::move(fn), true);
}
TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
  return AddItem(*this, id_, at, Tween(), std::move(fn), false);
}
double TweenSequence::duration() const {
  TweenData* s = Get(id_);
  return s ? s->duration : 0.0;
}

// ---- Service ----

void Tweens::SetCapacity(int32_t capacity) {
  Install();
  State& s = S();
  s.capacity = std::max<int32_t>(1, capacity);
  s.order.reserve(size_t(s.capacity));
  s.freeList.reserve(size_t(s.capacity));
}
int32_t Tweens::capacity() { return S().capacity; }
int32_t Tweens::activeCount() { return S().live; }
void Tweens::SetDefaultEase(Ease ease) {
  State& s = S();
  s.defaultEase = ease == Ease::Default ? Ease::Linear : ease;
  // Running tweens on the default curve follow the change.
  s.slots.ForEach([](TweenData& d) {
    if (d.alive && d.started && d.ease == Ease::Default) PickEase(d);
  });
}
Ease Tweens::defaultEase() { return S().defaultEase; }

Tween Tweens::Move(Transform& t, Vec3 to, float seconds) { return Make(Kind::Position, t, V(to), seconds); }
Tween Tweens::MoveLocal(Transform& t, Vec3 to, float seconds) { return Make(Kind::LocalPosition, t, V(to), seconds); }
Tween Tweens::MoveAxis(Transform& t, int axis, float to, float seconds, bool local) {
  Vec4 v;
  (&v.x)[axis] = to;
  Tween tw = Make(local ? Kind::LocalPosition : Kind::Position, t, v, seconds);
  S().slots[tw.id().index].axis = int8_t(axis);
  return tw;
}
Tween Tweens::Scale(Transform& t, Vec3 to, float seconds) { return Make(Kind::Scale, t, V(to), seconds); }
Tween Tweens::RotateEuler(Transform& t, Vec3 to, float seconds) { return Make(Kind::Euler, t, V(to), seconds); }
Tween Tweens::RotateEulerWorld(Transform& t, Vec3 to, float seconds) {
  return Make(Kind::EulerWorld, t, V(to), seconds);
}
Tween Tweens::RotateAround(Transform& t, Vec3 localAxis, float degrees, float seconds) {
  Tween tw = Make(Kind::RotateAround, t, {degrees, 0, 0, 0}, seconds);
  TweenData& d = S().slots[tw.id().index];
  d.cold->rotAxis = localAxis.normalized();
  d.from = {};
  d.fromSet = true;
  return tw;
}
Tween Tweens::Drive(Component& target, const TweenTarget& adapter, Vec4 to, float seconds, TweenAxes axes) {
  Tween tw = Make(Kind::Adapter, target, to, seconds);
  TweenData& d = S().slots[tw.id().index];
  d.adapter = &adapter;
  d.axis = int8_t(axes);
  return tw;
}
Tween Tweens::Fade(IColorTarget& target, float to, float seconds) {
  auto* c = dynamic_cast<Component*>(&target);
  if (!c) return FadeVia([&target] { return target.color(); }, [&target](Color v) { target.SetColor(v); }, to, seconds);
  Tween tw = Make(Kind::Fade, *c, {to, 0, 0, 0}, seconds);
  if (TweenData* d = Get(tw.id())) d->cold->colorTarget = dynamic_cast<IColorTarget*>(static_cast<Object*>(c));
  return tw;
}
Tween Tweens::Tint(IColorTarget& target, Color to, float seconds) {
  auto* c = dynamic_cast<Component*>(&target);
  if (!c) return TintVia([&target] { return target.color(); }, [&target](Color v) { target.SetColor(v); }, to, seconds);
  Tween tw = Make(Kind::Tint, *c, V(to), seconds);
  if (TweenData* d = Get(tw.id())) d->cold->colorTarget = dynamic_cast<IColorTarget*>(static_cast<Object*>(c));
  return tw;
}
Tween Tweens::TintVia(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
  TweenId id = Alloc(Kind::TintVia, seconds);
  TweenData& d = S().slots[id.index];
  d.cold->colorGet = std::move(get);
  d.cold->colorSet = std::move(set);
  d.to = V(to);
  return Tween(id);
}
Tween Tweens::FadeVia(std::function<Color()> get, std::function<void(Color)> set, float to, float seconds) {
  TweenId id = Alloc(Kind::FadeVia, seconds);
  TweenData& d = S().slots[id.index];
  d.cold->colorGet = std::move(get);
  d.cold->colorSet = std::move(set);
  d.to = {to, 0, 0, 0};
  return Tween(id);
}

namespace {
Tween MakeValue(Vec4 from, Vec4 to, float seconds, std::function<void(const Vec4&)> setter) {
  TweenId id = Alloc(Kind::Value, seconds);
  TweenData& d = S().slots[id.index];
  d.from = from;
  d.to = to;
  d.fromSet = true;
  d.cold->setter = std::move(setter);
  return Tween(id);
}
}  // namespace

Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> fn) {
  return MakeValue({from, 0, 0, 0}, {to, 0, 0, 0}, seconds, [fn = std::move(fn)](const Vec4& v) {
    if (fn) fn(v.x);
  });
}
Tween Tweens::Value(int32_t from, int32_t to, float seconds, std::function<void(int32_t)> fn) {
  return MakeValue({float(from), 0, 0, 0}, {float(to), 0, 0, 0}, seconds, [fn = std::move(fn)](const Vec4& v) {
    if (fn) fn(Math::RoundToInt(v.x));
  });
}
Tween Tweens::Value(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> fn) {
  return MakeValue(V(from), V(to), seconds, [fn = std::move(fn)](const Vec4& v) {
    if (fn) fn({v.x, v.y});
  });
}
Tween Tweens::Value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> fn) {
  return MakeValue(V(from), V(to), seconds, [fn = std::move(fn)](const Vec4& v) {
    if (fn) fn(V3(v));
  });
}
Tween Tweens::Value(Color from, Color to, float seconds, std::function<void(Color)> fn) {
  return MakeValue(V(from), V(to), seconds, [fn = std::move(fn)](const Vec4& v) {
    if (fn) fn(C(v));
  });
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn) {
  TweenId id = Alloc(Kind::Delay, 0.0);
  TweenData& d = S().slots[id.index];
  d.delay = std::max(0.0, double(delay));
  d.cold->onComplete = std::move(fn);
  return Tween(id);
}

TweenSequence Tweens::NewSequence() { return TweenSequence(Alloc(Kind::Sequence, 0.0)); }

void Tweens::Kill(TweenId id, bool complete) { End(id, complete); }
void Tweens::Kill(int32_t id, bool complete) {
  EndWhere([id](const TweenData& d) { return d.cold->hasIntId && d.cold->intId == id; }, complete);
}
void Tweens::Kill(std::string_view id, bool complete) {
  EndWhere([id](const TweenData& d) { return !d.cold->textId.empty() && d.cold->textId == id; }, complete);
}
void Tweens::KillTarget(const SceneObject& object, bool complete) {
  ObjectId o = object.objectId();
  State& s = S();
  if (!s.owners.May(o)) return;
  // The walk notes the live tweens' owners afresh (before any completion
  // makes new tweens, which note theirs).
  OwnerBits live;
  std::vector<TweenId> hits;
  for (const TweenData* d : s.order) {
    if (!d->alive) continue;
    live.Note(d->owner);
    if (d->owner == o) hits.push_back({d->index, d->generation});
  }
  s.owners = live;
  for (TweenId id : hits) End(id, complete);
}
void Tweens::KillTarget(const Component& target, bool complete) {
  ObjectId o = target.objectId();
  EndWhere([o](const TweenData& d) { return d.target == o; }, complete);
}
void Tweens::KillAll(bool complete) {
  EndWhere([](const TweenData& d) { return !d.inSequence; }, complete);
}
bool Tweens::IsTweening(TweenId id) { return Get(id) != nullptr; }
bool Tweens::IsTweening(int32_t id) {
  return AnyWhere([id](const TweenData& d) { return d.cold->hasIntId && d.cold->intId == id; });
}
bool Tweens::IsTweening(std::string_view id) {
  return AnyWhere([id](const TweenData& d) { return !d.cold->textId.empty() && d.cold->textId == id; });
}
bool Tweens::IsTweening(const SceneObject& object) {
  ObjectId o = object.objectId();
  return AnyWhere([o](const TweenData& d) { return d.owner == o && TargetAlive(d); });
}
bool Tweens::IsTweening(const Component& target) {
  ObjectId o = target.objectId();
  return AnyWhere([o](const TweenData& d) { return d.target == o && TargetAlive(d); });
}
void Tweens::Pause(int32_t id) {
  PauseWhere([id](const TweenData& d) { return d.cold->hasIntId && d.cold->intId == id; }, true);
}
void Tweens::Pause(std::string_view id) {
  PauseWhere([id](const TweenData& d) { return !d.cold->textId.empty() && d.cold->textId == id; }, true);
}
void Tweens::Pause(const SceneObject& object) {
  ObjectId o = object.objectId();
  PauseWhere([o](const TweenData& d) { return d.owner == o; }, true);
}
void Tweens::Resume(int32_t id) {
  PauseWhere([id](const TweenData& d) { return d.cold->hasIntId && d.cold->intId == id; }, false);
}
void Tweens::Resume(std::string_view id) {
  PauseWhere([id](const TweenData& d) { return !d.cold->textId.empty() && d.cold->textId == id; }, false);
}
void Tweens::Resume(const SceneObject& object) {
  ObjectId o = object.objectId();
  PauseWhere([o](const TweenData& d) { return d.owner == o; }, false);
}

void Tweens::Update() {
  State& s = S();
  // Tweens made while this runs (by callbacks) are appended and wait for the
  // next frame: their creation frame is this one.
  s.updating = true;
  const Ease defaultEase = s.defaultEase;
  const double scaledDt = double(Time::delta), unscaledDt = double(Time::unscaledDelta);
  const int64_t frame = Time::frame;
  size_t n = s.order.size();
  // Held in locals so writes through the targets do not force reloads; only
  // Advance (callbacks) can add tweens, so they are read again after it.
  TweenData* const* order = s.order.data();
  // The plain steps only write poses and values; nothing registers or frees
  // an object until Advance, after which the view is taken again.
  Registry::View registry = Registry::Snapshot();
  uint64_t handles = Registry::changes();
  // A bound tween whose target or owner is gone. A binding seen alive stays
  // so while no handle is bound or freed, so it is looked up once per change.
  auto bindingGone = [&registry, &handles](TweenData& d) {
    if (!d.bound || d.boundAt == handles) return false;
    if ((d.target && !registry.Resolve(d.target)) || (d.ownerApart && !registry.Resolve(d.owner))) return true;
    d.boundAt = handles;
    return false;
  };
  for (size_t i = 0; i < n; ++i) {
    TweenData& d = *order[i];
    // Fast path for the common step: a running tween with no callback to
    // run and no end in this frame (fast is set for live, started, unpaused
    // tweens only, so none made in this frame).
    if (d.fast) [[likely]] {
      double elapsed = d.elapsed + (d.unscaled ? unscaledDt : scaledDt);
      double run = elapsed - d.delay;
      bool last = run + Time::kDueSlack >= d.endRun;
      if (d.fast == 5) {
        // A value tween: alive while its bound target and owner are (one
        // bound to an object alone has no target to resolve).
        if (!last && !bindingGone(d) && d.cold->setter) {
          d.elapsed = elapsed;
          const float e = EasedFraction(d, run);
          const Vec4 v{d.from.x + (d.to.x - d.from.x) * e, d.from.y + (d.to.y - d.from.y) * e,
                       d.from.z + (d.to.z - d.from.z) * e, d.from.w + (d.to.w - d.from.w) * e};
          {
            Borrowed<void(const Vec4&)> setter({d.index, d.generation}, d, &TweenCold::setter);
            setter.fn()(v);
          }
          // The setter may have made, ended or freed anything.
          order = s.order.data();
          registry = Registry::Snapshot();
          handles = Registry::changes();
          continue;
        }
      } else {
        // Resolved again only after a handle was bound or freed.
        if (d.resolvedAt != handles) [[unlikely]] {
          Object* t = registry.Resolve(d.target);
          d.resolved = t && !(d.ownerApart && !registry.Resolve(d.owner)) ? t : nullptr;
          d.resolvedAt = handles;
        }
        Object* target = d.resolved;
        if (!last && target) [[likely]] {
          d.elapsed = elapsed;
          if (d.fast >= 2) [[likely]] {
            // Transforms, the bulk of the tweens: the same numbers as Sample
            // and Write, in registers.
            float e = EasedFraction(d, run);
            Vec3 v{d.from.x + (d.to.x - d.from.x) * e, d.from.y + (d.to.y - d.from.y) * e,
                   d.from.z + (d.to.z - d.from.z) * e};
            auto* t = static_cast<Transform*>(target);
            if (d.fast == 2) t->SetLocalPosition(v);
            else if (d.fast == 3) t->SetPosition(v);
            else t->SetLocalScale(v);
            continue;
          }
          // Sample's numbers; of zero length (endless), Sample gives its end.
          Write(d, d.invDuration > 0 ? Vec4::LerpUnclamped(d.from, d.to, EasedFraction(d, run))
                                     : Sample(d, run, false, defaultEase),
                target);
          registry = Registry::Snapshot();  // a widget's setter is not ours to vouch for
          handles = Registry::changes();
          continue;
        }
      }
    }
    // A paused tween is never advanced, so it is freed here once its bound
    // target or owner is gone: it would otherwise hold its slot for good.
    if (d.alive && d.paused && !d.inSequence && d.bound) [[unlikely]] {
      if (bindingGone(d)) Release(d.index);
      continue;
    }
    if (!d.alive || d.inSequence || d.paused || d.createdFrame >= frame) continue;
    double elapsed = d.elapsed + (d.unscaled ? unscaledDt : scaledDt);
    // Still in its delay, its binding alive: Advance would only count the time.
    if (!d.started && elapsed + Time::kDueSlack < d.delay && !bindingGone(d)) {
      d.elapsed = elapsed;
      continue;
    }
    Advance({d.index, d.generation}, elapsed);
    order = s.order.data();
    registry = Registry::Snapshot();
    handles = Registry::changes();
  }
  s.updating = false;
  Compact();
}

void Tweens::Clear() {
  State& s = S();
  s.slots.ForEach([](TweenData& d) {
    if (d.alive) {
      d.alive = false;
      d.fast = 0;
      d.generation++;
    }
    d.cold->onStart = d.cold->onUpdate = d.cold->onComplete = nullptr;
    d.cold->setter = nullptr;
    d.cold->colorGet = nullptr;
    d.cold->colorSet = nullptr;
    d.cold->items.clear();
  });
  s.freeList.clear();
  s.pendingFree.clear();
  for (uint32_t i = uint32_t(s.slots.size()) - 1; i >= 1; --i) s.freeList.push_back(i);
  s.order.clear();
  s.owners = {};
  s.updating = false;
  s.live = 0;
  s.warnedFull = false;
  s.defaultEase = Ease::Linear;
}

}  // namespace platform
