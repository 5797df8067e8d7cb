/*
 * Lays out a row of boxes around currentIndex, follows a drag and settles on a box. Place does all
 * the positioning: a drag passes it the distance moved so far, and SnapTo passes zero once the
 * index is settled. EndDrag turns the distance into whole steps for SnapTo, which alone changes
 * currentIndex here and tells the buddy or car screen.
 */
#include "city/screens/ScrollSnapRect.h"

#include <cmath>

#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewHandler.h"
#include "platform/render/Material.h"
#include "platform/tweens/Tweens.h"

namespace game {

// The remainder of a negative number is negative in C++, so it is lifted by count: -1 in a row of
// 5 gives 4. An empty row gives 0, which avoids a division by zero.
int32_t ScrollSnapRect::Wrap(int32_t index, int32_t count) {
  if (count <= 0) return 0;
  const int32_t r = index % count;
  return r < 0 ? r + count : r;
}

void ScrollSnapRect::Place(float offset) {
  const int32_t n = Count();
  for (int32_t i = 0; i < n; ++i) {
    ScrollSnapBoxData* box = boxes[static_cast<size_t>(i)].get();
    if (!box) continue;
    // The shortest way round from the current box, so the row has no end.
    int32_t step = Wrap(i - currentIndex, n);
    // With 5 boxes and box 0 current, box 4 has step 4, which is above 2 and becomes -1, so it
    // stands just left of the centre.
    if (step > n / 2) step -= n;
    const float x = boxSpacing * static_cast<float>(step) + offset;
    const float s = i == currentIndex ? kCentreScale : 1.0f;
    if (box->rectTransform) {
      box->rectTransform->SetAnchoredPosition({x, box->rectTransform->anchoredPosition().y});
      box->rectTransform->transform().SetLocalScale({s, s, s});
    } else {
      box->transform().SetLocalScale({s, s, s});
    }
  }
}

void ScrollSnapRect::LayOut() { Place(0); }

void ScrollSnapRect::StartTurning(float seconds) {
  for (const auto& box : boxes) {
    if (!box || !box->rotatePoint) continue;
    platform::SceneObject* point = box->rotatePoint.get();
    point->transform().SetLocalEulerAngles({0, 0, 0});
    platform::Tweens::KillTarget(*point);
    platform::Ref<platform::SceneObject> ref(*point);
    platform::Tweens::Value(0.0f, 360.0f, seconds,
                            [ref](float v) {
                              if (ref) ref->transform().SetLocalEulerAngles({0, v, 0});
                            })
        .SetEase(platform::Ease::Linear)
        .SetLoops(platform::Tween::kEndless)
        .BindTo(*point);
  }
}

void ScrollSnapRect::StopTurning() {
  for (const auto& box : boxes) {
    if (!box || !box->rotatePoint) continue;
    box->rotatePoint->transform().SetLocalEulerAngles({0, 0, 0});
    platform::Tweens::KillTarget(*box->rotatePoint);
  }
}

// The index is not wrapped; one outside the row is ignored. A skinned renderer wins when both are
// set.
void ScrollSnapRect::TintModel(int32_t i, platform::Color colour) {
  if (i < 0 || i >= Count() || !boxes[static_cast<size_t>(i)]) return;
  ScrollSnapBoxData& box = *boxes[static_cast<size_t>(i)];
  platform::Renderer* r = box.skinMesh ? static_cast<platform::Renderer*>(box.skinMesh.get())
                                       : static_cast<platform::Renderer*>(box.mesh.get());
  if (!r) return;
  if (auto m = r->material()) m->SetColor("_MainColor", colour);
}

void ScrollSnapRect::SnapTo(int32_t index) {
  _dragged = 0;
  const int32_t n = Count();
  if (n == 0) return;
  const int32_t to = Wrap(index, n);
  // A short drag ends here: the row slides back, and the detail panel is not redrawn.
  if (to == currentIndex) {
    Place(0);
    return;
  }
  // Set before Place, which measures the steps and picks the enlarged box from it.
  currentIndex = to;
  Place(0);
  if (scrollId == kBuddyScroll) {
    if (BuddyViewHandler* buddies = BuddyViewHandler::instance.get()) buddies->SetDetailInfo(currentIndex);
  } else if (CarViewHandler* cars = CarViewHandler::instance.get()) {
    if (cars->detailData) cars->detailData->SetDetailInfo(currentIndex);
  }
}

void ScrollSnapRect::OnBeginDrag(platform::PointerEventData&) { _dragged = 0; }

void ScrollSnapRect::OnDrag(platform::PointerEventData& e) {
  _dragged += e.delta.x;
  Place(_dragged);
}

void ScrollSnapRect::OnEndDrag(platform::PointerEventData&) { EndDrag(_dragged); }

void ScrollSnapRect::EndDrag(float dx) {
  // Dragging left brings the boxes on the right to the centre.
  const int32_t steps = boxSpacing > 0 ? static_cast<int32_t>(std::lround(-dx / boxSpacing)) : 0;
  SnapTo(currentIndex + steps);
}

}  // namespace game
