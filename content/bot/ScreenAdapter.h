#pragma once
// What a bot knows of one screen or page: whether it shows, and which
// button a player taps for each action it offers ("open", "close",
// "buy", ...). The actions are the screen's own words; a planner asks for
// them by name and the hands tap what the adapter points at. The adapter
// only looks: it never calls the screen's handlers.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class SceneObject;
}

namespace content {

class BotHands;

class ScreenAdapter {
 public:
  using Finder = std::function<platform::SceneObject*()>;

  ScreenAdapter(std::string name, std::function<bool()> isOpen) : name_(std::move(name)), isOpen_(std::move(isOpen)) {}

  // Names an action and how to find its button now (null while it is not shown).
  ScreenAdapter& On(std::string action, Finder button);

  const std::string& name() const { return name_; }
  // Within a look (BotLook) the answer is asked once.
  bool IsOpen() const;
  // The button for `action` a tap would reach now, or null.
  platform::SceneObject* ButtonFor(std::string_view action) const;
  bool Offers(std::string_view action) const { return ButtonFor(action) != nullptr; }
  // Taps the action's button; false when it cannot be tapped now.
  bool Press(BotHands& hands, std::string_view action) const;
  // The actions it knows, in the order given.
  std::vector<std::string> actions() const;

 private:
  // The action's button as shown now, tappable or not (null when none).
  platform::SceneObject* Find(std::string_view action) const;

  std::string name_;
  std::function<bool()> isOpen_;
  mutable uint64_t openLook_ = 0;  // the look `open_` was found in
  mutable bool open_ = false;
  std::vector<std::pair<std::string, Finder>> actions_;
};

}  // namespace content
