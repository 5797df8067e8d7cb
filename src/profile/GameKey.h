/*
 * Holds fixed text keys, number codes and positions as static members of nested structs that have
 * no methods or changing state, so they are used by qualified name without making an object. The
 * number codes are plain int32_t rather than enums, so the compiler accepts a code from one group
 * where another is expected. The positions are const objects instead of constexpr, so they cannot
 * be used in constant expressions.
 */
#pragma once
// Nested constant groups shared by the game. Of all of them only the profile's
// key in the content store, GameSettingKey::StaticHelper_UserProfile, is read.
#include <cstdint>
#include <string_view>

#include "platform/base/Vec3.h"

namespace game {

struct GameKey {
  struct GameSettingKey {
    static constexpr std::string_view gameMusicKey = "GameMusicSetting";
    static constexpr std::string_view gameSfxKey = "GameSfxSetting";
    static constexpr std::string_view gameVoiceKey = "GameVoiceSetting";
    static constexpr std::string_view gameVersionKey = "GameVerionKey";
    static constexpr std::string_view gameImagePackKey = "GameImagePackKey";
    static constexpr std::string_view playerGetInvite = "KEY_GOT_INVITE";
    static constexpr std::string_view playerFbPageLike = "KEY_FBPAGE_LIKE";
    // Profiles are stored under this exact text, so with another spelling a lookup would miss
    // those already saved.
    static constexpr std::string_view StaticHelper_UserProfile = "StaticHelper_UserProfile";
    static constexpr std::string_view StaticHelper_AllMission = "StaticHelper_AllMission";
    static constexpr std::string_view StaticHelper_StartMission = "StaticHelper_StartMission";
    static constexpr std::string_view StaticHelper_StartMissionTeam = "StaticHelper_StartMissionTeam";
    static constexpr std::string_view StaticHelper_FriendProfile = "StaticHelper_FriendProfile";
    static constexpr std::string_view StaticHelper_USER_LIBRARY = "StaticHelper_USER_LIBRARY";
    // Differs from StaticHelper_AllMission in its text as well as its name, so the two are
    // separate keys.
    static constexpr std::string_view StaticHelper_ALL_MISSION = "StaticHelper_ALL_MISSION";
    static constexpr std::string_view StaticHelper_TournamentNotificationTime =
        "StaticHelper_TournamentNotificationTime";
  };

  // State and type codes overlap: 0 is Construction in both, while 1 is Normal as a state and
  // Produce as a type.
  struct BuildingKey {
    static constexpr int32_t gameBuildingState_Construction = 0;
    static constexpr int32_t gameBuildingState_Normal = 1;
    // A test for either name matches both states, and a switch listing both as cases does not
    // compile.
    static constexpr int32_t gameBuildingState_CanCollect = 1;  // the same as Normal
    static constexpr int32_t gameBuildingType_Construction = 0;
    static constexpr int32_t gameBuildingType_Produce = 1;
    static constexpr int32_t gameBuildingType_Effect = 2;
    static constexpr int32_t gameBuildingType_Shop = 3;
    static constexpr int32_t gameBuildingType_Factory = 4;
    static constexpr int32_t gameBuildingTypeID_Coin = 101;
    static constexpr int32_t gameBuildingTypeID_Gem = 102;
    static constexpr int32_t gameBuildingTypeID_PoliceStation = 201;
    static constexpr int32_t gameBuildingTypeID_FireStation = 202;
    static constexpr int32_t gameBuildingTypeID_Supermarket = 301;
  };

  struct EmployeeWorkingStatus {
    static constexpr int32_t Resting = 0;
    static constexpr int32_t Stocking = 1;
    static constexpr int32_t Selling = 2;
  };

  struct TweenKey {
    static constexpr int32_t Building_MovingArrow_Loading = 8001;
    static constexpr int32_t Building_Moving_Flashing_up = 8002;
    static constexpr int32_t Building_Moving_Flashing_down = 8003;
  };

  // In each box the three minimums add up to no more than the total: Golden has 5 + 1 + 5 = 11 of
  // 20, leaving 9 cards open. Raising a minimum has to keep that sum within the total.
  struct BoxCardAmount {
    static constexpr int32_t FreeBox_TotalCard = 5, FreeBox_MinRare = 0, FreeBox_MinEpic = 0, FreeBox_MinItem = 1;
    static constexpr float FreeBox_ChanceRare = 40, FreeBox_ChanceEpic = 10;
    static constexpr int32_t Brozen_TotalCard = 10, Brozen_MinRare = 2, Brozen_MinEpic = 0, Brozen_MinItem = 3;
    static constexpr float Brozen_ChanceRare = 40, Brozen_ChanceEpic = 20;
    static constexpr int32_t Golden_TotalCard = 20, Golden_MinRare = 5, Golden_MinEpic = 1, Golden_MinItem = 5;
    static constexpr float Golden_ChanceRare = 40, Golden_ChanceEpic = 30;
    static constexpr int32_t Myth_TotalCard = 40, Myth_MinRare = 8, Myth_MinEpic = 2, Myth_MinItem = 10;
    static constexpr float Myth_ChanceRare = 40, Myth_ChanceEpic = 30;
  };

  struct KeyOf3D {
    static constexpr float FloorHeight = 5.6f;
    static constexpr float FloorYAdjust = 1.3f;
    static constexpr float Elevator_Box_Stop_Y = 0.108f;
    // Open and closed positions differ along a slanted line with z staying 0. Opening moves the
    // left elevator door by (-0.246, 0.121) and the right one by (0.306, -0.152), so their travel
    // is unequal.
    inline static const platform::Vec3 Elevator_Door_Left_Open{-0.341f, 0.123f, 0};
    inline static const platform::Vec3 Elevator_Door_Left_Close{-0.095f, 0.002f, 0};
    inline static const platform::Vec3 Elevator_Door_Right_Open{0.47f, -0.29f, 0};
    inline static const platform::Vec3 Elevator_Door_Right_Close{0.164f, -0.138f, 0};
    // The entrance doors slant the other way, with y rising as x rises: opening moves the left one
    // by (-0.305, -0.151) and the right one by (0.333, 0.159).
    inline static const platform::Vec3 Entance_Door_Left_Open{-0.11f, -1.005f, 0};
    inline static const platform::Vec3 Entance_Door_Left_Close{0.195f, -0.854f, 0};
    inline static const platform::Vec3 Entance_Door_Right_Open{0.968f, -0.475f, 0};
    inline static const platform::Vec3 Entance_Door_Right_Close{0.635f, -0.634f, 0};
  };
};

}  // namespace game
