#pragma once
// The developer tool that turns the five tab-separated shooter sheets into the
// builder statements of the shooter table store, one output file per sheet.
//
// A sheet has no header line; line feeds end lines and tabs separate cells.
// Empty lines at the end of a sheet (the one an editor leaves after the last
// line) are ignored. Only line feeds end lines, so a carriage return before a
// line feed stays at the end of its line's last cell. Every cell a generator
// reads must be a number of its column's kind (the check reads a last cell
// without its carriage return); it is copied into the statements unchanged,
// carriage return included. Faults throw SheetError naming the file, the
// line and the column, before the output is written.
#include <string>
#include <vector>

#include "SheetLayout.h"

namespace tools {

class TableToScript {
 public:
  // `sheetFolder` holds the text resources (sheets are found at their resource
  // path with any extension); outputs are written into `outputFolder`.
  TableToScript(std::string sheetFolder, std::string outputFolder);

  // Runs the five generators in order; the first fault stops the run.
  void RunAll() const;
  void GenWeaponTable() const;
  void GenEnemyStageTable() const;
  void GenEnemyCareerTable() const;
  void GenStageRewardTable() const;
  void GenPlayerInfoTable() const;

  // The statements for one sheet's text; `file` names the sheet in errors.
  static std::string Generate(const SheetLayout& layout, const std::string& text, const std::string& file);

 private:
  void Run(const SheetLayout& layout) const;
  static std::vector<std::vector<std::string>> TextToList(const std::string& rawText);

  std::string sheetFolder_;
  std::string outputFolder_;
};

}  // namespace tools
