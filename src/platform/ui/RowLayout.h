#pragma once
// Children side by side from the left, `spacing` apart, each at its own size.
#include "platform/ui/UiLayout.h"

namespace platform {

class RowLayout : public UiLayout {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; Rebuild(); }

 protected:
  Vec2 Place(const std::vector<UiRect*>& children) override;

 private:
  float spacing_ = 0;
};

}  // namespace platform
