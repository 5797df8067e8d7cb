#pragma once
// Makes the buttons of a built screen reachable by a tap. Screens built
// with ButtonOf stack their buttons on the parent's centre with nothing for
// the pointer to hit, so only a call could press them; Place gives each
// such button a picture (which catches the pointer) and, where two or more
// share their parent's centre, a place of its own along the bottom of the
// parent in the order they were made, so a player's finger (and a scripted
// player's) can reach every one of them.
namespace platform {
class SceneObject;
}

namespace content {

class TapTargets {
 public:
  // Button size ButtonOf gives (a stacked one still has it and sits at 0,0).
  static constexpr float kWidth = 120, kHeight = 60, kGap = 10;

  // Every stacked button at or under `root`, active or not.
  static void Place(platform::SceneObject& root);
};

}  // namespace content
