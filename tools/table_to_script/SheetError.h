#pragma once
// A fault in a sheet or an output file, with where it was found. Line and
// column count from 1; 0 means the fault concerns the whole file.
#include <stdexcept>
#include <string>

namespace tools {

class SheetError : public std::runtime_error {
 public:
  SheetError(std::string file, int line, int column, const std::string& message)
      : std::runtime_error(Describe(file, line, column, message)),
        file_(std::move(file)),
        line_(line),
        column_(column) {}

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  static std::string Describe(const std::string& file, int line, int column, const std::string& message) {
    std::string where = file;
    if (line > 0) where += ", line " + std::to_string(line);
    if (column > 0) where += ", column " + std::to_string(column);
    return where + ": " + message;
  }

  std::string file_;
  int line_;
  int column_;
};

}  // namespace tools
