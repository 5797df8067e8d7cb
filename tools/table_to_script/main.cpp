// TableToScript: turns the shooter sheets into builder statements, or writes
// the sheets from the built tables.
#include <cstdio>
#include <exception>
#include <string>

#include "ShooterSheets.h"
#include "TableToScript.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: TableToScript [--sheets DIR] --out DIR\n"
               "       TableToScript --export-sheets DIR\n"
               "  --sheets DIR         text resources holding TextAsset/Table/* (default: the content resources)\n"
               "  --out DIR            folder for the five statement files\n"
               "  --export-sheets DIR  write the five sheets from the built tables under DIR\n");
}

}  // namespace

// Returns 0 on success, 1 when the work fails and 2 for a bad command line.
int main(int argc, char** argv) {
  std::string sheets = GAME_CONTENT_DIR;
  std::string out;
  std::string exportTo;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option in last place has no value and falls through to the usage text. When an option is
    // repeated, the last value wins.
    if ((a == "--sheets" || a == "--out" || a == "--export-sheets") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--sheets") sheets = v;
      else if (a == "--out") out = v;
      else exportTo = v;
    } else {
      Usage();
      return 2;
    }
  }
  // True when both or neither are set, so exactly one of --out and --export-sheets is required. An
  // empty value counts as not given, and --sheets plays no part in an export.
  if (out.empty() == exportTo.empty()) {
    Usage();
    return 2;
  }
  try {
    if (!exportTo.empty()) {
      tools::ShooterSheets::ExportAll(exportTo);
    } else {
      tools::TableToScript(sheets, out).RunAll();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "TableToScript: %s\n", e.what());
    return 1;
  }
  return 0;
}
