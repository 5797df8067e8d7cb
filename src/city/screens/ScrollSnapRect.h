#pragma once
// A snapping carousel of boxes in a row, one box wide per step. A drag moves
// the row; releasing it settles on the box nearest the centre, and the step
// buttons move one box either way. The row wraps: past the last box comes
// the first again, before the first the last.
//
// Settling on a box other than the current one makes it current, scales it
// to 1.2 (the others to 1) and redraws the screen's detail panel: the buddy
// screen's for scrollId 1, the car screen's for any other id.
#include <cstdint>
#include <vector>

#include "city/screens/ScrollSnapBoxData.h"
#include "platform/core/Component.h"
#include "platform/base/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class ScrollSnapRect : public platform::Component,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
 public:
  static constexpr int32_t kBuddyScroll = 1;
  static constexpr float kCentreScale = 1.2f;

  // The index `index` stands for in a row of `count` boxes, wrapped into 0..count-1.
  static int32_t Wrap(int32_t index, int32_t count);

  // Settles on a box (wrapped); the detail panel redraws only for a new box.
  void SnapTo(int32_t index);
  void NextScreen() { SnapTo(currentIndex + 1); }
  void PreviousScreen() { SnapTo(currentIndex - 1); }
  // Lays the boxes out around the current one without settling anew.
  void LayOut();
  // Each box's model turns about its vertical axis once per `seconds`, from
  // a zero rotation; stopping resets the rotation.
  void StartTurning(float seconds);
  void StopTurning();
  // The "_MainColor" of box i's model (skinned or plain).
  void TintModel(int32_t i, platform::Color colour);

  void OnBeginDrag(platform::PointerEventData& e) override;
  void OnDrag(platform::PointerEventData& e) override;
  void OnEndDrag(platform::PointerEventData& e) override;
  // A release after dragging the row by dx pixels (left is negative).
  void EndDrag(float dx);

  int32_t scrollId = 0;
  std::vector<platform::Ref<ScrollSnapBoxData>> boxes;
  int32_t currentIndex = 0;
  // The distance between two box centres.
  float boxSpacing = 240;

 private:
  int32_t Count() const { return static_cast<int32_t>(boxes.size()); }
  void Place(float offset);
  float _dragged = 0;
};

}  // namespace game
