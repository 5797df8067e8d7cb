#pragma once
// A row of the stage reward table: fuel cost, coins, experience, difficulty
// factors and villager coins of a stage group.
#include <cstdint>
#include <memory>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"
#include "data/UserSetting.h"

namespace game {

class StageReward : public Record<StageReward> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getType() const { return type_; }
  void setType(int32_t value) { type_ = value; }
  double getFuelCost() const { return FuelCost_; }
  void setFuelCost(double value) { FuelCost_ = value; }
  double getBaseCoin() const { return BaseCoin_; }
  void setBaseCoin(double value) { BaseCoin_ = value; }
  double getBaseExp() const { return BaseExp_; }
  void setBaseExp(double value) { BaseExp_ = value; }
  double getDiffEasy() const { return DiffEasy_; }
  void setDiffEasy(double value) { DiffEasy_ = value; }
  double getDiffNormal() const { return DiffNormal_; }
  void setDiffNormal(double value) { DiffNormal_ = value; }
  double getDiffHard() const { return DiffHard_; }
  void setDiffHard(double value) { DiffHard_ = value; }
  double getDiffHell() const { return DiffHell_; }
  void setDiffHell(double value) { DiffHell_ = value; }
  double getDiffImpossible() const { return DiffImpossible_; }
  void setDiffImpossible(double value) { DiffImpossible_ = value; }
  int32_t getVillCoinDrop() const { return VillCoinDrop_; }
  void setVillCoinDrop(int32_t value) { VillCoinDrop_ = value; }
  double getVillCoinValue() const { return VillCoinValue_; }
  void setVillCoinValue(double value) { VillCoinValue_ = value; }
  int32_t getVillCarCoinDrop() const { return VillCarCoinDrop_; }
  void setVillCarCoinDrop(int32_t value) { VillCarCoinDrop_ = value; }
  double getVillCarCoinValue() const { return VillCarCoinValue_; }
  void setVillCarCoinValue(double value) { VillCarCoinValue_ = value; }
  int32_t getCityNo() const { return CityNo_; }
  void setCityNo(int32_t value) { CityNo_ = value; }
  int32_t getCityAmount() const { return CityAmount_; }
  void setCityAmount(int32_t value) { CityAmount_ = value; }
  int32_t getEnemyType() const { return EnemyType_; }
  void setEnemyType(int32_t value) { EnemyType_ = value; }
  int32_t getEnemyAmount() const { return EnemyAmount_; }
  void setEnemyAmount(int32_t value) { EnemyAmount_ = value; }
  double getValue1() const { return Value1_; }
  void setValue1(double value) { Value1_ = value; }
  double getValue2() const { return Value2_; }
  void setValue2(double value) { Value2_ = value; }
  double getValue3() const { return Value3_; }
  void setValue3(double value) { Value3_ = value; }
  double getValue4() const { return Value4_; }
  void setValue4(double value) { Value4_ = value; }
  double getValue5() const { return Value5_; }
  void setValue5(double value) { Value5_ = value; }
  // The record's own map object, shared with the caller; never null.
  const std::shared_ptr<IntMap<UserSetting>>& getExtraSetting() const { return ExtraSetting_; }
  void setExtraSetting(std::shared_ptr<IntMap<UserSetting>> map) { ExtraSetting_ = map ? std::move(map) : NewIntMap<UserSetting>(); }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&StageReward::id_, &StageReward::type_, &StageReward::FuelCost_,
                      &StageReward::BaseCoin_, &StageReward::BaseExp_, &StageReward::DiffEasy_,
                      &StageReward::DiffNormal_, &StageReward::DiffHard_, &StageReward::DiffHell_,
                      &StageReward::DiffImpossible_, &StageReward::VillCoinDrop_,
                      &StageReward::VillCoinValue_, &StageReward::VillCarCoinDrop_,
                      &StageReward::VillCarCoinValue_, &StageReward::CityNo_,
                      &StageReward::CityAmount_, &StageReward::EnemyType_,
                      &StageReward::EnemyAmount_, &StageReward::Value1_, &StageReward::Value2_,
                      &StageReward::Value3_, &StageReward::Value4_, &StageReward::Value5_,
                      &StageReward::ExtraSetting_};
  }

 private:
  int32_t id_ = 0;
  int32_t type_ = 0;
  double FuelCost_ = 0;
  double BaseCoin_ = 0;
  double BaseExp_ = 0;
  double DiffEasy_ = 0;
  double DiffNormal_ = 0;
  double DiffHard_ = 0;
  double DiffHell_ = 0;
  double DiffImpossible_ = 0;
  int32_t VillCoinDrop_ = 0;
  double VillCoinValue_ = 0;
  int32_t VillCarCoinDrop_ = 0;
  double VillCarCoinValue_ = 0;
  int32_t CityNo_ = 0;
  int32_t CityAmount_ = 0;
  int32_t EnemyType_ = 0;
  int32_t EnemyAmount_ = 0;
  double Value1_ = 0;
  double Value2_ = 0;
  double Value3_ = 0;
  double Value4_ = 0;
  double Value5_ = 0;
  std::shared_ptr<IntMap<UserSetting>> ExtraSetting_ = NewIntMap<UserSetting>();
};

}  // namespace game
