#pragma once
// The player's card shown to other players: icon, country, the tick of the
// last quit and the capture-tutorial mark.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserPlayerInfo : public Record<UserPlayerInfo> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserPlayerInfo::id_, &UserPlayerInfo::userIcon_, &UserPlayerInfo::userCountryFlag_,
        &UserPlayerInfo::userCountryIndex_, &UserPlayerInfo::userLastLoginTick_,
        &UserPlayerInfo::userPvpTutorial_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getUserIcon() const { return userIcon_; }
  void setUserIcon(int32_t value) { userIcon_ = value; }
  int32_t getUserCountryFlag() const { return userCountryFlag_; }
  void setUserCountryFlag(int32_t value) { userCountryFlag_ = value; }
  int32_t getUserCountryIndex() const { return userCountryIndex_; }
  void setUserCountryIndex(int32_t value) { userCountryIndex_ = value; }
  int64_t getUserLastLoginTick() const { return userLastLoginTick_; }
  void setUserLastLoginTick(int64_t value) { userLastLoginTick_ = value; }
  bool getUserPvpTutorial() const { return userPvpTutorial_; }
  void setUserPvpTutorial(bool value) { userPvpTutorial_ = value; }

 private:
  int32_t id_ = 0;
  int32_t userIcon_ = 0;
  int32_t userCountryFlag_ = 0;
  int32_t userCountryIndex_ = 0;
  int64_t userLastLoginTick_ = 0;
  bool userPvpTutorial_ = false;
};

}  // namespace game
