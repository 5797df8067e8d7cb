#pragma once
// The developers' test scene: the shooter world with the test room in front
// of it instead of the base room. The room's buttons are bound here (level-up
// of the five test guns and the HP, equip, stage up and down, start), with
// two developer buttons for the room's own AddCoin and SetMaxStage, as the
// stored test data of a new device is all zeros. Starting sets up the stage
// with the shooter's own run frame, so the stage really plays. Beside the
// room: the scrolling-list test, the device-simulation switch (F7) on the
// room's safe area and the sliding test animation.
#include <string>
#include <string_view>
#include <vector>

#include "Worlds.h"

namespace platform {
class SceneObject;
}

namespace content {

// Runs the test scene instead of the base room (game-run --test-room).
inline constexpr std::string_view kTestRoomSetting = "testRoom";
inline constexpr const char* kTestRoomCanvas = "TestRoomCanvas";
// The room's panel (under the room's object), fitted to the safe area.
inline constexpr const char* kTestRoomPanel = "Panel";
// What the developer buttons add: coins, and stages to the highest one.
inline constexpr int32_t kTestCoinGrant = 100;
inline constexpr int32_t kTestStageGrant = 10;

bool TestRoomChosen();
// The room's button paths under its object: "Panel/LevelUp_0" ...
std::string TestRoomLevelUpPath(int32_t id);  // 0-4 the guns, 5 the HP
std::string TestRoomEquipPath(int32_t gun);   // 0-4
inline constexpr const char* kTestRoomStageUp = "Panel/StageUp";
inline constexpr const char* kTestRoomStageDown = "Panel/StageDown";
inline constexpr const char* kTestRoomStart = "Panel/StartGame";
inline constexpr const char* kTestRoomAddCoin = "Panel/AddCoin";
inline constexpr const char* kTestRoomAddStages = "Panel/AddStages";

// The test room, its canvas and the developer tests, with the root's
// opening of the room (in place of the base room's).
void PlaceDeveloperTestScene(platform::SceneObject& root);
// What the test scene must hold besides the shooter world's parts.
std::vector<SceneNeed> DeveloperTestNeeds();
// Wraps the shooter world's entry: with the test-room setting on, the scene
// gets the test room and the test-room player plays it.
void RegisterDeveloperTestScene();

}  // namespace content
