/*
 * Turns tab-separated sheets into source statements that rebuild the table rows. Run takes a
 * layout from ShooterSheets, finds and reads the sheet, has Generate build the whole script in
 * memory and only then opens the output file. Generate splits the text with TextToList, checks
 * each cell a column needs and pastes it into a setter call. The object holds just the two
 * folders, so the generators share no other state and can run alone or in any order.
 */
#include "TableToScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SheetError.h"
#include "ShooterSheets.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// The whole cell must be a 32-bit integer: "-7" passes, while "", " 5", "+5", "1.0" and
// "2147483648" fail.
bool IsInt(const std::string& cell) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return !cell.empty() && ec == std::errc() && end == cell.data() + cell.size();
}

// A finite decimal number; "inf" and "nan" would not build.
bool IsDouble(const std::string& cell) {
  // A number too large for a double, such as "1e999", is refused through ec; isfinite catches the
  // words from_chars would accept.
  double v = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return !cell.empty() && ec == std::errc() && end == cell.data() + cell.size() && std::isfinite(v);
}

// A line's last cell without the carriage return of a CR LF line end.
std::string WithoutCarriageReturn(const std::string& cell) {
  // Removes one carriage return at most: "7\r" gives "7" and "\r" gives an empty text.
  return !cell.empty() && cell.back() == '\r' ? cell.substr(0, cell.size() - 1) : cell;
}

// The sheet at its resource path, taken as is or with any extension.
fs::path FindSheet(const std::string& folder, const std::string& resourcePath) {
  fs::path base = fs::path(folder) / resourcePath;
  std::error_code ec;
  if (fs::is_regular_file(base, ec)) return base;
  fs::path dir = base.parent_path();
  // An empty path means not found; Run turns it into the error.
  if (!fs::is_directory(dir, ec)) return {};
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    // stem() drops only the last extension, so UserWeaponRaw.txt matches but UserWeaponRaw.txt.bak
    // doesn't. If several files match, the directory order, which is unspecified, decides.
    if (entry.is_regular_file(ec) && entry.path().stem() == base.filename()) return entry.path();
  }
  return {};
}

}  // namespace

TableToScript::TableToScript(std::string sheetFolder, std::string outputFolder)
    : sheetFolder_(std::move(sheetFolder)), outputFolder_(std::move(outputFolder)) {}

// Each generator writes its own file, so outputs finished before a fault remain.
void TableToScript::RunAll() const {
  GenWeaponTable();
  GenEnemyStageTable();
  GenEnemyCareerTable();
  GenStageRewardTable();
  GenPlayerInfoTable();
}

void TableToScript::GenWeaponTable() const { Run(ShooterSheets::Weapon().layout); }
void TableToScript::GenEnemyStageTable() const { Run(ShooterSheets::EnemyStage().layout); }
void TableToScript::GenEnemyCareerTable() const { Run(ShooterSheets::EnemyCareer().layout); }
void TableToScript::GenStageRewardTable() const { Run(ShooterSheets::StageInfo().layout); }
void TableToScript::GenPlayerInfoTable() const { Run(ShooterSheets::PlayerInfo().layout); }

void TableToScript::Run(const SheetLayout& layout) const {
  fs::path sheet = FindSheet(sheetFolder_, layout.sheetPath);
  if (sheet.empty()) {
    throw SheetError((fs::path(sheetFolder_) / layout.sheetPath).string(), 0, 0, "sheet not found");
  }
  std::ifstream in(sheet, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A file that didn't open fails here. An empty file sets the fail state on `text`, not on `in`,
  // so it passes on and Generate reports that it has no rows.
  if (!in) throw SheetError(sheet.string(), 0, 0, "cannot read the sheet");

  // Must finish before the target is opened, since opening truncates it; a faulty sheet thus
  // leaves the previous output intact.
  std::string script = Generate(layout, text.str(), sheet.string());

  fs::path target = fs::path(outputFolder_) / layout.outputFile;
  // The output folder isn't created here; if it doesn't exist, the open fails and the check after
  // close reports it.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << script;
  out.close();
  if (!out) throw SheetError(target.string(), 0, 0, "cannot write the output file");
}

std::string TableToScript::Generate(const SheetLayout& layout, const std::string& text, const std::string& file) {
  auto lines = TextToList(text);
  // The editor's final line feed leaves an empty last line; so may a few more,
  // with or without a carriage return.
  while (!lines.empty() && lines.back().size() == 1 && WithoutCarriageReturn(lines.back()[0]).empty()) lines.pop_back();
  if (lines.empty()) throw SheetError(file, 0, 0, "the sheet has no rows");

  // The type name is written once, so the first statement declares `temp` and later lines only
  // assign to it.
  std::string out = layout.rowType;
  for (size_t l = 0; l < lines.size(); ++l) {
    const auto& cells = lines[l];
    // Only lines at the end were dropped, so this matches the line number in the sheet. Errors
    // about a whole file use 0.
    const int lineNo = static_cast<int>(l) + 1;
    out += " temp = new " + layout.rowType + "();";
    for (size_t c = 0; c < layout.columns.size(); ++c) {
      const SheetColumn& column = layout.columns[c];
      const int columnNo = static_cast<int>(c) + 1;
      // Too few cells is a fault, but cells beyond the last column are ignored. An empty line
      // between rows still has one empty cell, so it fails the number check instead.
      if (c >= cells.size()) {
        throw SheetError(file, lineNo, columnNo,
                         "the line has " + std::to_string(cells.size()) + " cells but " +
                             std::to_string(layout.columns.size()) + " are needed (" + column.setter + ")");
      }
      const std::string& cell = cells[c];
      // The statement copies the cell as it stands, a line end's carriage
      // return included; the check reads the last cell without it.
      const std::string number = c + 1 == cells.size() ? WithoutCarriageReturn(cell) : cell;
      bool ok = column.kind == CellKind::Int ? IsInt(number) : IsDouble(number);
      if (!ok) {
        throw SheetError(file, lineNo, columnNo,
                         "\"" + cell + "\" is not " + (column.kind == CellKind::Int ? "an integer" : "a number") +
                             " (" + column.setter + ")");
      }
      out += "temp." + column.setter + "(" + cell + ");";
    }
    out += layout.mapName + ".Add(" + cells[0] + ", temp );\n";
  }
  return out;
}

// Neither the line list nor a line's cell list is ever empty: "1\t2\n" gives the cells "1" and
// "2", then a line with one empty cell, and an empty text gives just that last line. Generate
// relies on this when it trims the end.
std::vector<std::vector<std::string>> TableToScript::TextToList(const std::string& rawText) {
  std::vector<std::vector<std::string>> lines;
  size_t start = 0;
  while (true) {
    size_t end = rawText.find('\n', start);
    std::string line = rawText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::vector<std::string> cells;
    size_t cellStart = 0;
    while (true) {
      size_t tab = line.find('\t', cellStart);
      cells.push_back(line.substr(cellStart, tab == std::string::npos ? std::string::npos : tab - cellStart));
      if (tab == std::string::npos) break;
      cellStart = tab + 1;
    }
    lines.push_back(std::move(cells));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace tools
