#pragma once
// Plays animation states by name. States, clips and their lengths come from
// an AnimationControllerDef. Each layer has a current state whose progress is
// a normalised time (elapsed clip time over the clip's length) that keeps
// growing past 1 for looping and non-looping states alike, and, during a
// blend, a next state. Advanced once a frame in the PostUpdate phase by
// scaled time (times the controller's speed and the state's speed), only
// while enabled on an active object. Disabling the component pauses it;
// deactivating the object returns every layer to its default state when it
// is next activated.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationControllerDef.h"
#include "platform/core/Component.h"

namespace platform {

struct AnimatorStateInfo {
  std::string name;  // empty when the layer has no state
  std::string tag;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds at the state's speed
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
  bool IsTag(std::string_view t) const { return !tag.empty() && tag == t; }
};

struct AnimClipInfo {
  std::string name;
  float length = 0.0f;
  bool loop = false;
};

class AnimationController : public Component {
 public:
  AnimationController() = default;
  // A copy has the same definition, speed and parameter values, and starts
  // from the default states.
  AnimationController(const AnimationController& o);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  void SetController(std::shared_ptr<const AnimationControllerDef> def);
  // The definition registered under path, else a text file of that path
  // (AnimationControllerText); false, logged, when missing or malformed.
  bool SetController(const std::string& path);
  const std::shared_ptr<const AnimationControllerDef>& controller() const { return def_; }

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  // Advance by unscaled rather than scaled time.
  bool unscaledTime = false;

  // Starts a state from normalisedTime, replacing any blend. A layer below 0
  // means the first layer that has the state. A missing state is logged once
  // and leaves the layer as it was.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  void PlayInFixedTime(std::string_view state, int layer = 0, float fixedTime = 0.0f);
  // Blends into a state over a fraction of the target state's length (or a
  // time in seconds), starting the target at the offset. A duration of 0
  // switches at once.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = 0, float normalizedOffset = 0.0f);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0, float fixedOffset = 0.0f);

  bool HasState(int layer, std::string_view state) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended into (empty name when there is no blend).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // How far the blend is, 0 to 1 (0 without a blend).
  float TransitionProgress(int layer) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float w);

  // Parameters; a name the definition lacks is logged once and ignored.
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // The clips of all states, each name once, in definition order.
  std::vector<AnimClipInfo> clips() const;
  bool HasClip(std::string_view clip) const;
  // Length in seconds of the first clip of that name, 0 when there is none.
  float ClipLength(std::string_view clip) const;

  // Back to the default states and parameter values.
  void Rebind();
  // One frame (run by the engine).
  void Advance(float dt);

 private:
  struct StateRun {
    const AnimStateDef* def = nullptr;
    double time = 0.0;  // clip seconds since the state started
  };
  struct LayerRun {
    StateRun current, next;
    bool blending = false;
    double blendTime = 0.0, blendDuration = 0.0;
    float weight = 1.0f;
  };
  struct Param {
    AnimParamType type;
    float value;
  };

  void ResetLayers();
  int ResolveLayer(std::string_view state, int layer, const char* op);
  void Start(LayerRun& l, const AnimStateDef* s, double time);
  void Blend(LayerRun& l, const AnimStateDef* s, double seconds, double time);
  void FireTransitions(int layerIndex);
  Param* FindParam(std::string_view name, AnimParamType type, const char* op);
  const Param* FindParamConst(std::string_view name) const;
  void WarnOnce(const std::string& key, const std::string& text) const;
  static AnimatorStateInfo Info(const StateRun& s);

  std::shared_ptr<const AnimationControllerDef> def_;
  std::vector<LayerRun> layers_;
  std::vector<std::pair<std::string, Param>> params_;
  float speed_ = 1.0f;
  bool running_ = false;  // between OnActivate and OnDeactivate
  mutable std::set<std::string> warned_;
};

}  // namespace platform
