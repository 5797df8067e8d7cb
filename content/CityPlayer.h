#pragma once
// The city world's scripted player. The city plays itself; the player sets
// up the new account (name, skin, mask), claims the daily reward, calls the
// boss once a boss floor's shops are done, and takes every defeat's respawn
// the cheapest way (the free one from a random respawn point). Goal:
// "floor=N" ends the run on reaching floor N.
#include <cstdint>

#include "WorldPlayer.h"

namespace content {

class CityPlayer : public WorldPlayer {
 public:
  static constexpr const char* kPlayerName = "CityDriver";
  static constexpr int32_t kSkin = 2;
  static constexpr int32_t kMask = 1;

  void BeforeFrame() override;
  void AfterFrame() override;
  bool done() const override;
  std::vector<std::string> goals() const override { return {"floor=N"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;

 private:
  int32_t goalFloor_ = 0;
  int64_t setupFrames_ = 0;
  bool accountDone_ = false;
  bool dailyDone_ = false;
  int32_t lastStatus_ = 0;
  int64_t battlesWon_ = 0, battlesLost_ = 0, deaths_ = 0, respawns_ = 0;
  int32_t highestFloor_ = 0, highestCity_ = 0;
};

}  // namespace content
