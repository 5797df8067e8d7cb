// The animation controller text format. Malformed text gives no definition
// (and an error naming the line); a definition that parses must drive a
// controller without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSetup.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationControllerDef.h"
#include "platform/anim/AnimationControllerText.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (fuzz::QuietEngine(), true);
  (void)ready;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto def = platform::AnimationControllerText::Parse(text, "fuzz");
  if (def) {
    platform::Engine::Reset();
    auto& animator = platform::SceneObject::Create("fuzz").Add<platform::AnimationController>();
    animator.SetController(def);
    // Every parameter set once and a few frames, so transitions fire.
    for (const auto& p : def->parameters) {
      animator.SetFloat(p.name, 1.0f);
      animator.SetTrigger(p.name);
    }
    for (int frame = 0; frame < 8; ++frame) animator.Advance(0.25f);
    for (size_t li = 0; li < def->layers.size(); ++li) {
      for (const auto& state : def->layers[li].states) animator.CrossFade(state.name, 0.5f, static_cast<int>(li));
    }
    animator.Advance(0.25f);
    platform::Engine::Reset();
  }
  fuzz::AfterInput();
  return 0;
}
