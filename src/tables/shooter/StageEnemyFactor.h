#pragma once
// A row of three shooter tables: enemy factors by stage group, multipliers by
// strength class and player levels. Each table fills only the fields it needs.
#include <cstdint>
#include <memory>
#include <tuple>

#include "profile/IntMap.h"
#include "profile/RecordCodec.h"
#include "profile/UserSetting.h"

namespace game {

class StageEnemyFactor : public Record<StageEnemyFactor> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getCareer() const { return Career_; }
  void setCareer(int32_t value) { Career_ = value; }
  double getBaseHp() const { return BaseHp_; }
  void setBaseHp(double value) { BaseHp_ = value; }
  double getBaseAtk() const { return BaseAtk_; }
  void setBaseAtk(double value) { BaseAtk_ = value; }
  double getBaseDef() const { return BaseDef_; }
  void setBaseDef(double value) { BaseDef_ = value; }
  double getBaseAspd() const { return BaseAspd_; }
  void setBaseAspd(double value) { BaseAspd_ = value; }
  double getVehHP() const { return VehHP_; }
  void setVehHP(double value) { VehHP_ = value; }
  double getVehDef() const { return VehDef_; }
  void setVehDef(double value) { VehDef_ = value; }
  double getBossHp() const { return BossHp_; }
  void setBossHp(double value) { BossHp_ = value; }
  double getVillHp() const { return VillHp_; }
  void setVillHp(double value) { VillHp_ = value; }
  double getVillVehHp() const { return VillVehHp_; }
  void setVillVehHp(double value) { VillVehHp_ = value; }
  int32_t getCoinDrop() const { return CoinDrop_; }
  void setCoinDrop(int32_t value) { CoinDrop_ = value; }
  double getCoinValue() const { return CoinValue_; }
  void setCoinValue(double value) { CoinValue_ = value; }
  // The record's own map object, shared with the caller; never null.
  const std::shared_ptr<IntMap<UserSetting>>& getExtraSetting() const { return ExtraSetting_; }
  void setExtraSetting(std::shared_ptr<IntMap<UserSetting>> map) { ExtraSetting_ = map ? std::move(map) : NewIntMap<UserSetting>(); }

  // The columns of the three sheets, in sheet order; the first is the row's
  // key. A career row is keyed by its strength class and keeps id 0.
  static constexpr auto StageSheetColumns() {
    return std::tuple{&StageEnemyFactor::id_, &StageEnemyFactor::BaseHp_, &StageEnemyFactor::BaseAtk_,
                      &StageEnemyFactor::BaseDef_, &StageEnemyFactor::BaseAspd_, &StageEnemyFactor::VehHP_,
                      &StageEnemyFactor::VehDef_, &StageEnemyFactor::BossHp_, &StageEnemyFactor::VillHp_,
                      &StageEnemyFactor::VillVehHp_, &StageEnemyFactor::CoinDrop_,
                      &StageEnemyFactor::CoinValue_};
  }
  static constexpr auto CareerSheetColumns() {
    return std::tuple{&StageEnemyFactor::Career_, &StageEnemyFactor::BaseHp_, &StageEnemyFactor::BaseAtk_,
                      &StageEnemyFactor::BaseDef_, &StageEnemyFactor::BaseAspd_};
  }
  static constexpr auto PlayerSheetColumns() {
    return std::tuple{&StageEnemyFactor::id_, &StageEnemyFactor::BaseHp_, &StageEnemyFactor::BaseAtk_};
  }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&StageEnemyFactor::id_, &StageEnemyFactor::Career_,
                      &StageEnemyFactor::BaseHp_, &StageEnemyFactor::BaseAtk_,
                      &StageEnemyFactor::BaseDef_, &StageEnemyFactor::BaseAspd_,
                      &StageEnemyFactor::VehHP_, &StageEnemyFactor::VehDef_,
                      &StageEnemyFactor::BossHp_, &StageEnemyFactor::VillHp_,
                      &StageEnemyFactor::VillVehHp_, &StageEnemyFactor::CoinDrop_,
                      &StageEnemyFactor::CoinValue_, &StageEnemyFactor::ExtraSetting_};
  }

 private:
  int32_t id_ = 0;
  int32_t Career_ = 0;
  double BaseHp_ = 0;
  double BaseAtk_ = 0;
  double BaseDef_ = 0;
  double BaseAspd_ = 0;
  double VehHP_ = 0;
  double VehDef_ = 0;
  double BossHp_ = 0;
  double VillHp_ = 0;
  double VillVehHp_ = 0;
  int32_t CoinDrop_ = 0;
  double CoinValue_ = 0;
  std::shared_ptr<IntMap<UserSetting>> ExtraSetting_ = NewIntMap<UserSetting>();
};

}  // namespace game
