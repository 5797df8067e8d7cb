/*
 * Binds each shooter sheet to its table and writes the built tables out as tab-separated sheets.
 * Each factory takes an empty binding from Make, then lets a Binder add one column per call, so
 * the call order is the column order of the sheet. The same setter names and column kinds reach
 * the generator through the layout, while the access functions turn row values into cells and
 * cells back into values. ExportAll initialises the table store first, then turns each binding
 * into text and writes it at its resource path.
 */
#include "ShooterSheets.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "SheetError.h"
#include "tables/shooter/VelkDatabase.h"

namespace tools {

namespace {

using game::StageEnemyFactor;
using game::StageReward;
using game::UserWeaponInfo;

// Cells handed to `set` have been checked by the generator; a bad one here is
// a programming error, so it throws.
int32_t ParseInt(const std::string& text) {
  // from_chars takes no leading blank or plus sign and reports an empty text or a value beyond 32
  // bits through ec.
  int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops without an error at the first character it can't use: "12a" gives 12 with
  // `end` at the "a". Comparing `end` with the end of the text is what rejects such leftovers. A
  // trailing carriage return counts as one too, so it must be gone before the text gets here.
  if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not an int: " + text);
  return v;
}

// Same whole-text rule as ParseInt. Exponent forms such as "1e+05" are accepted, which DoubleCell
// needs because it can produce them.
double ParseDouble(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return v;
}

// Appends columns to a binding it refers to but doesn't own, so the binding must outlive the
// Binder. Each call returns the Binder itself, which allows the chained lists in the factories
// below.
template <class R>
class Binder {
 public:
  Binder(SheetBinding<R>& b) : b_(b) {}

  Binder& Int(const char* setter, int32_t (R::*get)() const, void (R::*set)(int32_t)) {
    // The two push_backs belong together: SheetText walks `access` while the generator walks
    // `layout.columns`, and index c must mean the same column in both.
    b_.layout.columns.push_back({setter, CellKind::Int});
    // The lambdas capture the member pointers by value and nothing of the Binder, so they stay
    // valid after the temporary Binder is gone and when the binding is returned or copied.
    b_.access.push_back({[get](const R& r) { return ShooterSheets::IntCell((r.*get)()); },
                         [set](R& r, const std::string& t) { (r.*set)(ParseInt(t)); }});
    return *this;
  }

  // Counterpart of Int for floating-point columns. The kind decides which check the generator
  // applies: "1.5" passes here but would be refused in an Int column.
  Binder& Double(const char* setter, double (R::*get)() const, void (R::*set)(double)) {
    b_.layout.columns.push_back({setter, CellKind::Double});
    b_.access.push_back({[get](const R& r) { return ShooterSheets::DoubleCell((r.*get)()); },
                         [set](R& r, const std::string& t) { (r.*set)(ParseDouble(t)); }});
    return *this;
  }

 private:
  SheetBinding<R>& b_;
};

// Starts a binding with no columns; the Binder adds them afterwards. The binding keeps only a
// pointer to the table, so `table` must outlive it, and rows are read when SheetText runs, not
// here.
template <class R>
SheetBinding<R> Make(const char* generator, const char* sheetPath, const char* rowType, const char* mapName,
                     const char* outputFile, const game::IntMap<R>& table) {
  SheetBinding<R> b;
  b.layout = {generator, sheetPath, rowType, mapName, outputFile, {}};
  b.table = &table;
  return b;
}

}  // namespace

std::string ShooterSheets::IntCell(int32_t value) { return std::to_string(value); }

std::string ShooterSheets::DoubleCell(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;  // 64 bytes hold any double
  // to_chars writes no terminating zero, so the string is built from the range up to `end`.
  return std::string(buf, end);
}

// Binds 24 columns. The setter strings are pasted into the generated statements as they stand, so
// each must match the setter's real spelling, "setCurrenyType" included; the compiler checks the
// member pointers but not the strings. Inserting a column shifts the later ones, and existing
// sheets must then shift with it.
SheetBinding<UserWeaponInfo> ShooterSheets::Weapon() {
  using R = UserWeaponInfo;
  auto b = Make("GenWeaponTable", "TextAsset/Table/UserWeaponRaw", "UserWeaponInfo", "WeaponInformationMap",
                "WeaponInformation.txt", game::VelkDatabase::WeaponInformationMap);
  Binder<R>(b)
      .Int("setId", &R::getId, &R::setId)
      .Int("setType", &R::getType, &R::setType)
      .Int("setGunType", &R::getGunType, &R::setGunType)
      .Int("setIndex", &R::getIndex, &R::setIndex)
      .Int("setUnlockLevel", &R::getUnlockLevel, &R::setUnlockLevel)
      .Double("setSpreadSpeed", &R::getSpreadSpeed, &R::setSpreadSpeed)
      .Double("setSpreadCoolDown", &R::getSpreadCoolDown, &R::setSpreadCoolDown)
      .Double("setSpreadMaxEffect", &R::getSpreadMaxEffect, &R::setSpreadMaxEffect)
      .Int("setMaxBullet", &R::getMaxBullet, &R::setMaxBullet)
      .Double("setShotInterval", &R::getShotInterval, &R::setShotInterval)
      .Double("setDamageBase", &R::getDamageBase, &R::setDamageBase)
      .Double("setDamageFactor", &R::getDamageFactor, &R::setDamageFactor)
      .Double("setShotRange", &R::getShotRange, &R::setShotRange)
      .Int("setCurrenyType", &R::getCurrenyType, &R::setCurrenyType)
      .Double("setReloadTime", &R::getReloadTime, &R::setReloadTime)
      .Double("setUnlockCost", &R::getUnlockCost, &R::setUnlockCost)
      .Double("setUpgradeCost", &R::getUpgradeCost, &R::setUpgradeCost)
      .Double("setUpgradeIns", &R::getUpgradeIns, &R::setUpgradeIns)
      .Double("setUpgradeFactor", &R::getUpgradeFactor, &R::setUpgradeFactor)
      .Double("setPrice", &R::getPrice, &R::setPrice)
      .Double("setCurrencyPrice", &R::getCurrencyPrice, &R::setCurrencyPrice)
      .Double("setUpTimeBase", &R::getUpTimeBase, &R::setUpTimeBase)
      .Double("setUpTimeIns", &R::getUpTimeIns, &R::setUpTimeIns)
      .Double("setUpTimeFactor", &R::getUpTimeFactor, &R::setUpTimeFactor);
  return b;
}

// Binds 12 columns. EnemyCareer and PlayerInfo use the same row type with other column sets, so
// what tells the three apart is the map, the sheet path and the output file.
SheetBinding<StageEnemyFactor> ShooterSheets::EnemyStage() {
  using R = StageEnemyFactor;
  auto b = Make("GenEnemyStageTable", "TextAsset/Table/EnemyStageRaw", "StageEnemyFactor",
                "StageFactorInformationMap", "StageFactorInformation.txt",
                game::VelkDatabase::StageFactorInformationMap);
  Binder<R>(b)
      .Int("setId", &R::getId, &R::setId)
      .Double("setBaseHp", &R::getBaseHp, &R::setBaseHp)
      .Double("setBaseAtk", &R::getBaseAtk, &R::setBaseAtk)
      .Double("setBaseDef", &R::getBaseDef, &R::setBaseDef)
      .Double("setBaseAspd", &R::getBaseAspd, &R::setBaseAspd)
      .Double("setVehHP", &R::getVehHP, &R::setVehHP)
      .Double("setVehDef", &R::getVehDef, &R::setVehDef)
      .Double("setBossHp", &R::getBossHp, &R::setBossHp)
      .Double("setVillHp", &R::getVillHp, &R::setVillHp)
      .Double("setVillVehHp", &R::getVillVehHp, &R::setVillVehHp)
      .Int("setCoinDrop", &R::getCoinDrop, &R::setCoinDrop)
      .Double("setCoinValue", &R::getCoinValue, &R::setCoinValue);
  return b;
}

// The first column is the career, not the id, so generated rows are added to the map under their
// career value. The id isn't part of this sheet, and no statement sets it.
SheetBinding<StageEnemyFactor> ShooterSheets::EnemyCareer() {
  using R = StageEnemyFactor;
  auto b = Make("GenEnemyCareerTable", "TextAsset/Table/EnemyCareerRaw", "StageEnemyFactor",
                "CareerFactorInformationMap", "CareerFactorInformation.txt",
                game::VelkDatabase::CareerFactorInformationMap);
  Binder<R>(b)
      .Int("setCareer", &R::getCareer, &R::setCareer)
      .Double("setBaseHp", &R::getBaseHp, &R::setBaseHp)
      .Double("setBaseAtk", &R::getBaseAtk, &R::setBaseAtk)
      .Double("setBaseDef", &R::getBaseDef, &R::setBaseDef)
      .Double("setBaseAspd", &R::getBaseAspd, &R::setBaseAspd);
  return b;
}

// Binds 23 columns. The sheet is named after StageInfo, while the generator, row type, map and
// output file are named after the reward.
SheetBinding<StageReward> ShooterSheets::StageInfo() {
  using R = StageReward;
  auto b = Make("GenStageRewardTable", "TextAsset/Table/StageInfoRaw", "StageReward", "StageRewardInformationMap",
                "StageRewardInformationMap.txt", game::VelkDatabase::StageRewardInformationMap);
  Binder<R>(b)
      .Int("setId", &R::getId, &R::setId)
      .Int("setType", &R::getType, &R::setType)
      .Double("setFuelCost", &R::getFuelCost, &R::setFuelCost)
      .Double("setBaseCoin", &R::getBaseCoin, &R::setBaseCoin)
      .Double("setBaseExp", &R::getBaseExp, &R::setBaseExp)
      .Double("setDiffEasy", &R::getDiffEasy, &R::setDiffEasy)
      .Double("setDiffNormal", &R::getDiffNormal, &R::setDiffNormal)
      .Double("setDiffHard", &R::getDiffHard, &R::setDiffHard)
      .Double("setDiffHell", &R::getDiffHell, &R::setDiffHell)
      .Double("setDiffImpossible", &R::getDiffImpossible, &R::setDiffImpossible)
      .Int("setVillCoinDrop", &R::getVillCoinDrop, &R::setVillCoinDrop)
      .Double("setVillCoinValue", &R::getVillCoinValue, &R::setVillCoinValue)
      .Int("setVillCarCoinDrop", &R::getVillCarCoinDrop, &R::setVillCarCoinDrop)
      .Double("setVillCarCoinValue", &R::getVillCarCoinValue, &R::setVillCarCoinValue)
      .Int("setCityNo", &R::getCityNo, &R::setCityNo)
      .Int("setCityAmount", &R::getCityAmount, &R::setCityAmount)
      .Int("setEnemyType", &R::getEnemyType, &R::setEnemyType)
      .Int("setEnemyAmount", &R::getEnemyAmount, &R::setEnemyAmount)
      .Double("setValue1", &R::getValue1, &R::setValue1)
      .Double("setValue2", &R::getValue2, &R::setValue2)
      .Double("setValue3", &R::getValue3, &R::setValue3)
      .Double("setValue4", &R::getValue4, &R::setValue4)
      .Double("setValue5", &R::getValue5, &R::setValue5);
  return b;
}

// Reads just three fields of the shared row type; the generated statements leave the others as the
// constructor sets them.
SheetBinding<StageEnemyFactor> ShooterSheets::PlayerInfo() {
  using R = StageEnemyFactor;
  auto b = Make("GenPlayerInfoTable", "TextAsset/Table/PlayerInfoRaw", "StageEnemyFactor", "PlayerInformationMap",
                "PlayerInformation.txt", game::VelkDatabase::PlayerInformationMap);
  Binder<R>(b)
      .Int("setId", &R::getId, &R::setId)
      .Double("setBaseHp", &R::getBaseHp, &R::setBaseHp)
      .Double("setBaseAtk", &R::getBaseAtk, &R::setBaseAtk);
  return b;
}

// Nothing ties this list to RunAll or ExportAll, so a new sheet has to be added to each of them by
// hand.
std::vector<SheetLayout> ShooterSheets::Layouts() {
  return {Weapon().layout, EnemyStage().layout, EnemyCareer().layout, StageInfo().layout, PlayerInfo().layout};
}

// Stops at the first sheet that can't be written; sheets written before it stay on disk.
void ShooterSheets::ExportAll(const std::string& folder) {
  namespace fs = std::filesystem;
  // Must come before the first SheetText call, which walks the tables.
  game::VelkDatabase::Init();
  auto write = [&](const SheetLayout& layout, const std::string& text) {
    // With folder "out" the weapon sheet lands at out/TextAsset/Table/UserWeaponRaw.txt. FindSheet
    // ignores the extension, so the same folder can serve as the sheet folder of a later generator
    // run.
    fs::path path = fs::path(folder) / (layout.sheetPath + ".txt");
    std::error_code ec;
    // The error code isn't read here: if the folder can't be made, the file doesn't open and the
    // stream check below reports it.
    fs::create_directories(path.parent_path(), ec);
    // Binary mode keeps the line feeds as they are. Text mode on Windows would write CR LF, and
    // the generator would carry the carriage returns into its statements.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the check that follows.
    out.close();
    if (!out) throw SheetError(path.string(), 0, 0, "cannot write the sheet");
  };
  // Rows come out in the order the map is walked. The map key itself isn't written; the first
  // column stands in for it when the sheet is read back.
  write(Weapon().layout, SheetText(Weapon()));
  write(EnemyStage().layout, SheetText(EnemyStage()));
  write(EnemyCareer().layout, SheetText(EnemyCareer()));
  write(StageInfo().layout, SheetText(StageInfo()));
  write(PlayerInfo().layout, SheetText(PlayerInfo()));
}

}  // namespace tools
