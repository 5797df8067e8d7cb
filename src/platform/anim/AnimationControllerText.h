#pragma once
// Animation controller definitions written as text, so content can keep them
// as files under the content folder. One directive a line, words separated
// by spaces, '#' starts a comment:
//
//   layer Base Layer            starts a layer (before any: "Base Layer")
//   weight 1                    the layer's weight
//   state walk 1.0 loop         name, length in seconds, then optional
//     [clip NAME] [speed S] [tag T]
//   default idle                the layer's first state (else its first)
//   param speed float 0         float|int|bool|trigger, optional default
//   transition * -> dead if die
//   transition idle -> walk when speed > 0.1 duration 0.5
//   transition hurt -> idle exit 1 offset 0
//
// Transition conditions: "if P", "ifnot P", "when P > V" (also <, ==, !=).
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationControllerDef.h"

namespace platform {

struct AnimationControllerText {
  // Null, with an error naming the line, when the text is malformed.
  static std::shared_ptr<AnimationControllerDef> Parse(std::string_view text, const std::string& name);
};

}  // namespace platform
