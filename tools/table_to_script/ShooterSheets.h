#pragma once
// The five shooter sheets bound to their tables: for each column the setter it
// feeds and how a row's value becomes a cell and a cell becomes a value. The
// generator uses only the layouts; exporting sheets from the built tables (and
// reading generated statements back) uses the bindings.
#include <functional>
#include <string>
#include <vector>

#include "SheetLayout.h"
#include "data/IntMap.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/UserWeaponInfo.h"

namespace tools {

template <class R>
struct SheetColumnAccess {
  std::function<std::string(const R&)> text;             // the row's value as a cell
  std::function<void(R&, const std::string&)> set;       // a checked cell into the row
};

template <class R>
struct SheetBinding {
  SheetLayout layout;
  std::vector<SheetColumnAccess<R>> access;  // parallel to layout.columns
  const game::IntMap<R>* table = nullptr;
};

struct ShooterSheets {
  static SheetBinding<game::UserWeaponInfo> Weapon();
  static SheetBinding<game::StageEnemyFactor> EnemyStage();
  static SheetBinding<game::StageEnemyFactor> EnemyCareer();
  static SheetBinding<game::StageReward> StageInfo();
  static SheetBinding<game::StageEnemyFactor> PlayerInfo();

  // The five layouts in the order RunAll generates them.
  static std::vector<SheetLayout> Layouts();

  // Cell texts that read back to the same value: shortest round-trip form.
  static std::string IntCell(int32_t value);
  static std::string DoubleCell(double value);

  // Writes the five sheets of the built tables under `folder`, each at its
  // resource path with ".txt"; throws SheetError when a file cannot be written.
  static void ExportAll(const std::string& folder);

  template <class R>
  static std::string SheetText(const SheetBinding<R>& binding) {
    std::string out;
    for (const auto& [key, row] : *binding.table) {
      for (size_t c = 0; c < binding.access.size(); ++c) {
        if (c > 0) out += '\t';
        out += binding.access[c].text(*row);
      }
      out += '\n';
    }
    return out;
  }
};

}  // namespace tools
