/*
 * Moves named animation states through time, layer by layer, and switches between them on request
 * or by transition rules. Activation puts a controller on a shared list, which one engine system
 * walks each frame, calling Advance on enabled entries. Advance moves the clocks, finishes blends
 * and then lets FireTransitions start a new one. Play and CrossFade go through the same Start and
 * Blend helpers. The layers hold raw pointers into the definition, so def_ must stay set while
 * they are in use, and layers_ has one entry per definition layer, in the same order.
 */
#include "platform/anim/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationControllerText.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// Holds plain pointers and owns nothing, so a controller must take itself off the list when it is
// deactivated or destroyed.
std::vector<AnimationController*>& Live() {
  static std::vector<AnimationController*> live;
  return live;
}
// The flag makes this a one-time installation per process; a second system would advance every
// controller twice a frame.
void EnsureSystem() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddSystem(FramePhase::PostUpdate, "animation", [](float) {
    // Advance runs no game code, so the list cannot change under the walk.
    for (AnimationController* c : Live())
      if (c->enabled()) c->Advance(c->unscaledTime ? Time::unscaledDelta : Time::delta);
  });
  Engine::AddResetHook([] { Live().clear(); });
}
}  // namespace

// Only the listed members are copied. The new controller is not running, has warned about nothing,
// and takes its layer weights from the definition rather than from the source.
AnimationController::AnimationController(const AnimationController& o)
    : Component(o), unscaledTime(o.unscaledTime), def_(o.def_), params_(o.params_), speed_(o.speed_) {
  ResetLayers();
}

void AnimationController::OnActivate() {
  EnsureSystem();
  Live().push_back(this);
  running_ = true;
  // A layer that was played before activation keeps that state.
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].current.def || !def_) continue;
    const AnimLayerDef& ld = def_->layers[i];
    // With no default named, the first state is used. A layer without states gets null, which
    // leaves it idle: Advance and FireTransitions both skip a layer with no current state.
    const AnimStateDef* s = ld.defaultState.empty() ? (ld.states.empty() ? nullptr : &ld.states[0])
                                                    : ld.FindState(ld.defaultState);
    Start(layers_[i], s, 0.0);
  }
}

void AnimationController::OnDeactivate() {
  std::erase(Live(), this);
  running_ = false;
  // Disabling the component only pauses it; an object switched off starts
  // over from its default states when it is switched on again.
  if (!object().activeInHierarchy())
    for (auto& l : layers_) l = LayerRun{.weight = l.weight};
}

void AnimationController::OnDestroyed() {
  std::erase(Live(), this);
  running_ = false;
}

// Replaces parameters and layers together with the definition, because old state pointers would
// refer to the previous one. A null definition leaves no layers and no parameters.
void AnimationController::SetController(std::shared_ptr<const AnimationControllerDef> def) {
  def_ = std::move(def);
  params_.clear();
  if (def_)
    for (const auto& p : def_->parameters) params_.push_back({p.name, Param{p.type, p.defaultValue}});
  ResetLayers();
  if (running_ && def_) {
    // Already live: enter the default states now rather than at activation.
    for (size_t i = 0; i < layers_.size(); ++i) {
      const AnimLayerDef& ld = def_->layers[i];
      const AnimStateDef* s = ld.defaultState.empty() ? (ld.states.empty() ? nullptr : &ld.states[0])
                                                      : ld.FindState(ld.defaultState);
      Start(layers_[i], s, 0.0);
    }
  }
}

// A definition already registered under the path wins over a text file. A parsed text is
// registered, so the next load of that path skips parsing. On failure the controller in use stays
// as it was.
bool AnimationController::SetController(const std::string& path) {
  auto def = Assets::TryLoad<AnimationControllerDef>(path);
  if (!def) {
    // A text file of that path under the content folder, parsed once and kept.
    if (auto text = Assets::TryLoad<TextAsset>(path)) {
      def = AnimationControllerText::Parse(text->text, path);
      if (!def) return false;  // the parser said what is wrong
      Assets::Register<AnimationControllerDef>(path, def);
    }
  }
  if (!def) {
    Log::Errorf("AnimationController '{}': missing controller '{}'", name(), path);
    return false;
  }
  SetController(std::shared_ptr<const AnimationControllerDef>(def));
  return true;
}

void AnimationController::ResetLayers() {
  layers_.clear();
  if (!def_) return;
  for (const auto& ld : def_->layers) layers_.push_back(LayerRun{.weight = ld.weight});
}

// Setting the same definition again also returns layer weights to their defined values; speed_ is
// left alone.
void AnimationController::Rebind() {
  SetController(std::shared_ptr<const AnimationControllerDef>(def_));
}

// Insertion succeeds only for a new key, so each key logs once per controller. The keys outlive a
// change of definition.
void AnimationController::WarnOnce(const std::string& key, const std::string& text) const {
  if (warned_.insert(key).second) Log::Warning(text);
}

// Returns a valid layer index or -1. Callers rely on it: after a result of 0 or more they index
// layers_ and use the FindState result without checking for null.
int AnimationController::ResolveLayer(std::string_view state, int layer, const char* op) {
  if (!def_) {
    WarnOnce("nodef", fmt::format("AnimationController '{}': {} '{}' without a controller", name(), op, state));
    return -1;
  }
  if (layer < 0) {
    for (size_t i = 0; i < def_->layers.size(); ++i)
      if (def_->layers[i].FindState(state)) return int(i);
  } else if (layer < layerCount() && def_->layers[size_t(layer)].FindState(state)) {
    return layer;
  }
  WarnOnce(fmt::format("state|{}|{}", layer, state),
           fmt::format("AnimationController '{}': no state '{}' on layer {}", name(), state, layer));
  return -1;
}

void AnimationController::Start(LayerRun& l, const AnimStateDef* s, double time) {
  l.current = StateRun{s, time};
  l.next = StateRun{};
  l.blending = false;
  l.blendTime = l.blendDuration = 0.0;
}

// A duration of 0 or less, or a layer with nothing to blend from, becomes a plain Start.
void AnimationController::Blend(LayerRun& l, const AnimStateDef* s, double seconds, double time) {
  if (seconds <= 0.0 || !l.current.def) {
    Start(l, s, time);
    return;
  }
  // A blend that starts during a blend continues from the state being blended into.
  if (l.blending) l.current = l.next;
  l.next = StateRun{s, time};
  l.blending = true;
  l.blendTime = 0.0;
  l.blendDuration = seconds;
}

void AnimationController::Play(std::string_view state, int layer, float normalizedTime) {
  int li = ResolveLayer(state, layer, "Play");
  if (li < 0) return;
  const AnimStateDef* s = def_->layers[size_t(li)].FindState(state);
  // State time is kept in clip seconds, so 0.25 of a 2-second clip starts at 0.5.
  Start(layers_[size_t(li)], s, double(normalizedTime) * s->length);
}

void AnimationController::PlayInFixedTime(std::string_view state, int layer, float fixedTime) {
  int li = ResolveLayer(state, layer, "Play");
  if (li < 0) return;
  Start(layers_[size_t(li)], def_->layers[size_t(li)].FindState(state), fixedTime);
}

void AnimationController::CrossFade(std::string_view state, float normalizedDuration, int layer,
                                    float normalizedOffset) {
  int li = ResolveLayer(state, layer, "CrossFade");
  if (li < 0) return;
  const AnimStateDef* s = def_->layers[size_t(li)].FindState(state);
  // The duration is measured in playing time and the offset in clip time. A 2-second clip at speed
  // 2 plays for 1 second, so a duration of 0.25 blends for 0.25 seconds, while an offset of 0.25
  // starts at 0.5 clip seconds. Speed 0 uses the plain length to avoid dividing by zero.
  double stateSeconds = s->speed != 0 ? s->length / std::fabs(s->speed) : s->length;
  Blend(layers_[size_t(li)], s, double(normalizedDuration) * stateSeconds, double(normalizedOffset) * s->length);
}

void AnimationController::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                               float fixedOffset) {
  int li = ResolveLayer(state, layer, "CrossFade");
  if (li < 0) return;
  Blend(layers_[size_t(li)], def_->layers[size_t(li)].FindState(state), seconds, fixedOffset);
}

bool AnimationController::HasState(int layer, std::string_view state) const {
  return def_ && layer >= 0 && layer < layerCount() && def_->layers[size_t(layer)].FindState(state);
}

AnimatorStateInfo AnimationController::Info(const StateRun& s) {
  AnimatorStateInfo info;
  if (!s.def) return info;
  info.name = s.def->name;
  info.tag = s.def->tag;
  info.loop = s.def->loop;
  info.speed = s.def->speed;
  // Reported length is playing time, but normalizedTime below divides by the clip length, since
  // the stored time already includes the speed. At 3 seconds into a 2-second clip it is 1.5.
  info.length = s.def->speed != 0 ? s.def->length / std::fabs(s.def->speed) : s.def->length;
  // A clip without length is over as soon as it starts.
  info.normalizedTime = s.def->length > 0 ? float(s.time / s.def->length) : 1.0f;
  return info;
}

AnimatorStateInfo AnimationController::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layers_[size_t(layer)].current);
}

AnimatorStateInfo AnimationController::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[size_t(layer)].blending) return {};
  return Info(layers_[size_t(layer)].next);
}

bool AnimationController::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[size_t(layer)].blending;
}

float AnimationController::TransitionProgress(int layer) const {
  if (!IsInTransition(layer)) return 0.0f;
  const LayerRun& l = layers_[size_t(layer)];
  // Blend turns durations of 0 or less into Start, so the divisor is not zero while a blend runs.
  return float(std::min(1.0, l.blendTime / l.blendDuration));
}

int AnimationController::GetLayerIndex(std::string_view n) const {
  if (!def_) return -1;
  for (size_t i = 0; i < def_->layers.size(); ++i)
    if (def_->layers[i].name == n) return int(i);
  return -1;
}

float AnimationController::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[size_t(layer)].weight : 0.0f;
}

void AnimationController::SetLayerWeight(int layer, float w) {
  if (layer >= 0 && layer < layerCount()) layers_[size_t(layer)].weight = w;
}

const AnimationController::Param* AnimationController::FindParamConst(std::string_view n) const {
  for (const auto& [key, p] : params_)
    if (key == n) return &p;
  return nullptr;
}

// The type must match as well as the name, so SetFloat on an Int parameter is logged and ignored.
// The getters use FindParamConst, which does not look at the type.
AnimationController::Param* AnimationController::FindParam(std::string_view n, AnimParamType type, const char* op) {
  for (auto& [key, p] : params_)
    if (key == n && p.type == type) return &p;
  WarnOnce(fmt::format("param|{}|{}", op, n),
           fmt::format("AnimationController '{}': {} of unknown parameter '{}'", name(), op, n));
  return nullptr;
}

void AnimationController::SetFloat(std::string_view n, float v) {
  if (Param* p = FindParam(n, AnimParamType::Float, "SetFloat")) p->value = v;
}
float AnimationController::GetFloat(std::string_view n) const {
  const Param* p = FindParamConst(n);
  return p ? p->value : 0.0f;
}
void AnimationController::SetInteger(std::string_view n, int v) {
  // All parameter types share one float, which holds whole numbers exactly up to 16777216.
  if (Param* p = FindParam(n, AnimParamType::Int, "SetInteger")) p->value = float(v);
}
int AnimationController::GetInteger(std::string_view n) const {
  const Param* p = FindParamConst(n);
  return p ? int(p->value) : 0;
}
void AnimationController::SetBool(std::string_view n, bool v) {
  if (Param* p = FindParam(n, AnimParamType::Bool, "SetBool")) p->value = v ? 1.0f : 0.0f;
}
bool AnimationController::GetBool(std::string_view n) const {
  const Param* p = FindParamConst(n);
  return p && p->value != 0.0f;
}
void AnimationController::SetTrigger(std::string_view n) {
  if (Param* p = FindParam(n, AnimParamType::Trigger, "SetTrigger")) p->value = 1.0f;
}
void AnimationController::ResetTrigger(std::string_view n) {
  if (Param* p = FindParam(n, AnimParamType::Trigger, "ResetTrigger")) p->value = 0.0f;
}
bool AnimationController::HasParameter(std::string_view n) const { return FindParamConst(n) != nullptr; }

std::vector<AnimClipInfo> AnimationController::clips() const {
  std::vector<AnimClipInfo> out;
  if (!def_) return out;
  for (const auto& l : def_->layers)
    for (const auto& s : l.states) {
      // When several states share a clip name, the first one supplies the length and loop flag, in
      // agreement with ClipLength.
      const std::string& c = s.clipName();
      if (std::none_of(out.begin(), out.end(), [&](const AnimClipInfo& x) { return x.name == c; }))
        out.push_back({c, s.length, s.loop});
    }
  return out;
}

bool AnimationController::HasClip(std::string_view clip) const {
  if (!def_) return false;
  for (const auto& l : def_->layers)
    for (const auto& s : l.states)
      if (s.clipName() == clip) return true;
  return false;
}

float AnimationController::ClipLength(std::string_view clip) const {
  if (!def_) return 0.0f;
  for (const auto& l : def_->layers)
    for (const auto& s : l.states)
      if (s.clipName() == clip) return s.length;
  return 0.0f;
}

// Starts at most one transition, the first in definition order whose tests pass. A layer that is
// blending waits until the blend is over.
void AnimationController::FireTransitions(int li) {
  LayerRun& l = layers_[size_t(li)];
  if (l.blending || !l.current.def) return;
  const AnimLayerDef& ld = def_->layers[size_t(li)];
  for (const auto& t : ld.transitions) {
    bool any = t.from.empty() || t.from == "*";
    // An any-state transition is skipped when its target is already current. One with a named
    // source may lead back to the same state.
    if (any ? t.to == l.current.def->name : t.from != l.current.def->name) continue;
    // An exit time of 0.75 on a 2-second clip holds the transition back until 1.5 clip seconds.
    // The time keeps growing past 1, so the test stays passed while the state plays forward.
    if (t.hasExitTime && Info(l.current).normalizedTime < t.exitTime) continue;
    // All conditions must hold, and an empty list passes.
    bool ok = true;
    for (const auto& c : t.conditions) {
      const Param* p = FindParamConst(c.parameter);
      // A missing parameter counts as 0, so If fails on it and IfNot passes.
      float v = p ? p->value : 0.0f;
      switch (c.mode) {
        case AnimConditionMode::If: ok = v != 0.0f; break;
        case AnimConditionMode::IfNot: ok = v == 0.0f; break;
        case AnimConditionMode::Greater: ok = v > c.threshold; break;
        case AnimConditionMode::Less: ok = v < c.threshold; break;
        case AnimConditionMode::Equals: ok = v == c.threshold; break;
        case AnimConditionMode::NotEqual: ok = v != c.threshold; break;
      }
      if (!ok) break;
    }
    if (!ok) continue;
    // Definitions built in code do not go through the text parser's name check, so the target can
    // be missing here. The search then goes on with the next transition.
    const AnimStateDef* target = ld.FindState(t.to);
    if (!target) {
      WarnOnce("transition|" + t.to,
               fmt::format("AnimationController '{}': transition to missing state '{}'", name(), t.to));
      continue;
    }
    // A trigger is used up by the transition it fires.
    for (const auto& c : t.conditions)
      for (auto& [key, p] : params_)
        if (key == c.parameter && p.type == AnimParamType::Trigger) p.value = 0.0f;
    double stateSeconds = target->speed != 0 ? target->length / std::fabs(target->speed) : target->length;
    Blend(l, target, double(t.duration) * stateSeconds, double(t.offset) * target->length);
    return;
  }
}

void AnimationController::Advance(float dt) {
  if (!def_) return;
  double d = double(dt) * double(speed_);
  // Layers run in index order and share the parameters, so a trigger used up by layer 0 is already
  // cleared when layer 1 tests it.
  for (size_t i = 0; i < layers_.size(); ++i) {
    LayerRun& l = layers_[i];
    // A negative state or controller speed runs the time backwards, and it is not clamped at 0. If
    // both are negative, it runs forwards.
    if (l.current.def) l.current.time += d * l.current.def->speed;
    if (l.blending) {
      l.next.time += d * l.next.def->speed;
      // The absolute value lets a blend finish under a negative controller speed. State speeds do
      // not affect it, and a controller speed of 0 freezes it.
      l.blendTime += std::fabs(d);
      if (l.blendTime + Time::kDueSlack >= l.blendDuration) {
        // The target keeps the time it gathered during the blend, so it plays on without a jump.
        l.current = l.next;
        l.next = StateRun{};
        l.blending = false;
      }
    }
    // Checked after the blend has ended, so a follow-up transition can start in the same frame.
    // Its own blend time begins with the next Advance.
    FireTransitions(int(i));
  }
}

}  // namespace platform
