#pragma once
// Objects the whole run needs (the clock, sound, texts...): each is made
// once, before the first scene is built, in the order they were added, and
// kept across scenes, like an engine's autoloads. Content adds them; the
// first scene load starts them, each in a build scope of its own, so a later
// service's OnCreate can read an earlier one's.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

class Services {
 public:
  // Fills the service's object, named `name`. A later Add of the same name
  // replaces the builder and keeps its place in the order.
  static void Add(std::string name, std::function<void(SceneObject&)> build);
  // Makes, in order, every service not made yet in this run of the engine.
  // Scenes::LoadNow calls it before it builds a scene.
  static void StartAll();
  // True once the service was made in this run (it may have been destroyed since).
  static bool Started(std::string_view name);
  // In start order.
  static std::vector<std::string> Names();
  // Engine::Reset: every service is made again by the next scene load.
  static void Reset();
  // Forgets every service (tests that add their own).
  static void Clear();
};

}  // namespace platform
