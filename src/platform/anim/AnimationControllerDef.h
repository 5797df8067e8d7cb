#pragma once
// What content defines for an animation controller: layers of named states
// (each playing a clip of a given length, looping or not), parameters, and
// transitions that fire on parameters or at an exit time. Built by content
// and handed to AnimationController::SetController directly or registered
// under a path (Assets::Register<AnimationControllerDef>).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimParamType { Float, Int, Bool, Trigger };
enum class AnimConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
  AnimConditionMode mode = AnimConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;  // for the numeric modes
};

struct AnimTransitionDef {
  std::string from;  // "*" or empty: from any state (never into itself)
  std::string to;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  float duration = 0.0f;  // fraction of the target state's length
  float offset = 0.0f;    // normalised start time in the target
};

struct AnimStateDef {
  std::string name;
  std::string clip;  // empty: a clip of the state's own name
  float length = 1.0f;  // seconds of the clip at speed 1
  bool loop = false;
  float speed = 1.0f;
  std::string tag;
  const std::string& clipName() const { return clip.empty() ? name : clip; }
};

struct AnimLayerDef {
  std::string name = "Base Layer";
  float weight = 1.0f;
  std::string defaultState;  // empty: the first state
  std::vector<AnimStateDef> states;
  std::vector<AnimTransitionDef> transitions;

  const AnimStateDef* FindState(std::string_view n) const {
    for (const auto& s : states)
      if (s.name == n) return &s;
    return nullptr;
  }
};

struct AnimParamDef {
  std::string name;
  AnimParamType type = AnimParamType::Float;
  float defaultValue = 0.0f;  // ints and bools by value (bool: non-zero)
};

struct AnimationControllerDef {
  std::string name;
  std::vector<AnimLayerDef> layers;
  std::vector<AnimParamDef> parameters;
};

}  // namespace platform
