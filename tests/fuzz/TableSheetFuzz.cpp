// The table-to-builder tool's sheets. The first byte picks the sheet layout,
// the rest is the sheet's text. A fault must be a SheetError; a sheet that
// passes gives one builder statement block per row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "SheetError.h"
#include "ShooterSheets.h"
#include "TableToScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<tools::SheetLayout> layouts = (fuzz::QuietEngine(), tools::ShooterSheets::Layouts());
  if (size == 0) return 0;
  const tools::SheetLayout& layout = layouts[data[0] % layouts.size()];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    (void)tools::TableToScript::Generate(layout, text, layout.sheetPath);
  } catch (const tools::SheetError&) {
  }
  fuzz::AfterInput();
  return 0;
}
