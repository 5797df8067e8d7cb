/*
 * Runs one reel as a routine that takes 80-unit steps until it is told to stop. Step moves the
 * strip down, and when the move ends NextSlot recycles one icon and advances the result index by
 * one, so the index keeps naming the icon on the same line. StopAnimation only sets _isDone, which
 * the routine sees once the current step has been waited out. A reel that then finds all three
 * stopped adds the slow steps and ends the spin through SlotMachineHandler.
 */
#include "city/buildings/casino/SlotMachineBoxAnimation.h"

#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"

namespace game {

namespace {

SlotMachineHandler* Machine() {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  return tower ? tower->slotMachineHandler.get() : nullptr;
}

int32_t DrawSymbol() { return platform::Random::IntRange(0, 7); }

}  // namespace

// Gives -1 while Init has not filled the symbols; Payout checks for negative symbols before it
// indexes its table.
int32_t SlotMachineBoxAnimation::currentItemId() const {
  size_t i = static_cast<size_t>(currentIndex);
  return i < slotsItemIds.size() ? slotsItemIds[i] : -1;
}

void SlotMachineBoxAnimation::ShowSymbol(size_t icon, int32_t symbol) {
  SlotMachineHandler* machine = Machine();
  if (icon < slotsIcons.size() && slotsIcons[icon] && machine &&
      static_cast<size_t>(symbol) < machine->slotImages.size())
    slotsIcons[icon]->SetSprite(machine->slotImages[static_cast<size_t>(symbol)]);
}

void SlotMachineBoxAnimation::Init() {
  _isDone = true;
  slotsItemIds.clear();
  // The first recycle must take the lowest icon (0) and put it just above the
  // top one, whatever number of icons the strip holds; otherwise an icon in
  // view jumps and the result icon leaves the line it is paid on.
  const int32_t n = static_cast<int32_t>(slotsIcons.size());
  // With 5 icons nextIndex starts at 4 and _slotIconYpos at 240, so the first NextSlot wraps to
  // icon 0 and puts it at 320.
  nextIndex = n > 0 ? n - 1 : 0;
  currentIndex = 2;
  _slotIconYpos = -80.0f + 80.0f * static_cast<float>(n - 1);
  _moveLocalYpos = 0;
  if (movePoint) movePoint->transform().SetLocalPosition({0, 0, 0});
  for (size_t i = 0; i < slotsIcons.size(); ++i) {
    int32_t symbol = DrawSymbol();
    ShowSymbol(i, symbol);
    slotsItemIds.push_back(symbol);
    if (slotsIcons[i]) slotsIcons[i]->transform().SetLocalPosition({0, -80.0f + 80.0f * static_cast<float>(i), 0});
  }
}

void SlotMachineBoxAnimation::StartAnimation() {
  if (!_isDone) return;
  if (stopButton) stopButton->SetSprite(InterfaceManager::getEnoughButtonSprite(true));
  _isDone = false;
  StartRoutine(SlotAnimation());
}

void SlotMachineBoxAnimation::StopAnimation() {
  if (_isDone) return;
  SoundHandler::SelectButtonSound();
  if (stopButton) stopButton->SetSprite(InterfaceManager::getEnoughButtonSprite(false));
  _isDone = true;
}

void SlotMachineBoxAnimation::NextSlot() {
  if (slotsItemIds.empty()) return;
  int32_t n = static_cast<int32_t>(slotsItemIds.size());
  nextIndex = nextIndex + 1 >= n ? 0 : nextIndex + 1;
  // Icon heights keep growing in the strip's coordinates while Step lowers the strip by the same
  // 80, so the two offsets must change together.
  _slotIconYpos += 80;
  size_t next = static_cast<size_t>(nextIndex);
  if (next < slotsIcons.size() && slotsIcons[next])
    slotsIcons[next]->transform().SetLocalPosition({0, _slotIconYpos, 0});
  int32_t symbol = DrawSymbol();
  ShowSymbol(next, symbol);
  slotsItemIds[next] = symbol;
  currentIndex = currentIndex + 1 >= n ? 0 : currentIndex + 1;
}

void SlotMachineBoxAnimation::Step(float seconds) {
  // The target is an absolute height, so a tween that replaces an unfinished one still ends on a
  // whole step.
  _moveLocalYpos -= 80;
  platform::Ref<SlotMachineBoxAnimation> self(this);
  if (movePoint) {
    platform::Tweens::KillTarget(*movePoint);
    platform::Tweens::MoveLocalY(movePoint->transform(), _moveLocalYpos, seconds).OnComplete([self] {
      if (self) self->NextSlot();
    });
  } else {
    platform::Tweens::DelayedCall(seconds, [self] {
      if (self) self->NextSlot();
    }).BindTo(*this);
  }
}

platform::Routine SlotMachineBoxAnimation::SlotAnimation() {
  int32_t counter = 3;
  while (!_isDone) {
    Step(0.15f);
    co_await platform::Wait(0.15);
  }
  SlotMachineHandler* machine = Machine();
  // Reels stopped earlier leave here with a count below 3; only a reel that sees all three stopped
  // goes on to the slow steps.
  if (!machine || machine->getIsDoneCount() != 3) co_return;
  while (counter > 0) {
    // Counter 3, 2, 1 gives steps of 0.2, 0.8 and 1.4 seconds.
    float d = 2.0f - 0.6f * static_cast<float>(counter);
    Step(d);
    co_await platform::Wait(d);
    --counter;
  }
  // Looked up again because the tower or the machine may have gone during the waits.
  machine = Machine();
  if (machine && machine->getIsDoneCount() == 3) machine->EndGameButton();
}

}  // namespace game
