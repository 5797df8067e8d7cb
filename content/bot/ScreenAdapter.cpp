/*
 * Maps action names to finder callbacks: Find runs the finder, ButtonFor adds the hands' tap test,
 * and Press hands the unfiltered result to BotHands::Tap.
 */
#include "ScreenAdapter.h"

#include "BotHands.h"
#include "BotLook.h"

namespace content {

ScreenAdapter& ScreenAdapter::On(std::string action, Finder button) {
  actions_.emplace_back(std::move(action), std::move(button));
  return *this;
}

bool ScreenAdapter::IsOpen() const {
  const uint64_t look = BotLook::current();
  // Look 0 is not cached: with it, isOpen_ is asked again on each call.
  if (look != 0 && openLook_ == look) return open_;
  const bool open = isOpen_ && isOpen_();
  if (look != 0) {
    openLook_ = look;
    open_ = open;
  }
  return open;
}

platform::SceneObject* ScreenAdapter::Find(std::string_view action) const {
  // Duplicate names are not refused: the first one added wins, even when its finder is empty or
  // returns null.
  for (const auto& [name, find] : actions_)
    if (name == action) return find ? find() : nullptr;
  return nullptr;
}

platform::SceneObject* ScreenAdapter::ButtonFor(std::string_view action) const {
  platform::SceneObject* b = Find(action);
  return BotHands::CanTap(b) ? b : nullptr;
}

// The hands check the button is on top themselves: one pick a press, none
// while they wait between taps.
bool ScreenAdapter::Press(BotHands& hands, std::string_view action) const { return hands.Tap(Find(action)); }

std::vector<std::string> ScreenAdapter::actions() const {
  std::vector<std::string> out;
  for (const auto& a : actions_) out.push_back(a.first);
  return out;
}

}  // namespace content
