#pragma once
// What a generator needs to know of one sheet: where it is, which row type and
// map its statements build, and the setter each column feeds (column 0 first,
// which also gives the row's key).
#include <string>
#include <vector>

namespace tools {

enum class CellKind { Int, Double };

struct SheetColumn {
  std::string setter;
  CellKind kind;
};

struct SheetLayout {
  std::string generator;   // the generator's name, for messages
  std::string sheetPath;   // text resource path, without extension
  std::string rowType;
  std::string mapName;
  std::string outputFile;  // file name inside the output folder
  std::vector<SheetColumn> columns;
};

}  // namespace tools
