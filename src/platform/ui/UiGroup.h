#pragma once
// A group over a UI subtree: alpha multiplies down the tree; with
// interactable off the widgets below do not react (they still catch the
// pointer, so nothing under them is hit); with blocksPointer off nothing in
// the subtree is hit and the pointer passes through to what lies below.
// ignoreParentGroups stops the walk up the tree.
#include "platform/core/Component.h"

namespace platform {

class UiGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool interactable = true;
  bool blocksPointer = true;
  bool ignoreParentGroups = false;

  // Walks the groups of `c`'s object and its ancestors (enabled groups only).
  static float EffectiveAlpha(const Component& c);
  static bool AllowsInteraction(const Component& c);
  static bool AllowsPointer(const Component& c);

 private:
  float alpha_ = 1.0f;
};

}  // namespace platform
