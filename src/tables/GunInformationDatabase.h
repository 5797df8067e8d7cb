#pragma once
// A row of the city gun table: one gun type's magazine, timing, damage rate
// and how many fighters one shot hits.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class GunInformationDatabase : public Record<GunInformationDatabase> {
 public:
  int64_t getId() const { return id_; }
  void setId(int64_t value) { id_ = value; }
  const std::string& getName() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }
  int32_t getBulletCount() const { return bulletCount_; }
  void setBulletCount(int32_t value) { bulletCount_ = value; }
  double getHitTime() const { return hitTime_; }
  void setHitTime(double value) { hitTime_ = value; }
  double getReloadingTime() const { return reloadingTime_; }
  void setReloadingTime(double value) { reloadingTime_ = value; }
  double getDamageRate() const { return damageRate_; }
  void setDamageRate(double value) { damageRate_ = value; }
  int32_t getTargets() const { return targets_; }
  void setTargets(int32_t value) { targets_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&GunInformationDatabase::id_, &GunInformationDatabase::name_,
                      &GunInformationDatabase::bulletCount_, &GunInformationDatabase::hitTime_,
                      &GunInformationDatabase::reloadingTime_, &GunInformationDatabase::damageRate_,
                      &GunInformationDatabase::targets_};
  }

 private:
  int64_t id_ = 0;
  std::string name_;
  int32_t bulletCount_ = 0;
  double hitTime_ = 0;
  double reloadingTime_ = 0;
  double damageRate_ = 0;
  int32_t targets_ = 1;
};

}  // namespace game
