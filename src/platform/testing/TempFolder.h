#pragma once
// A fresh, empty folder for a test, removed with everything in it when the
// object goes away. Test support shared by every subsystem's tests.
#include <string>

namespace platform {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag = "game");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, without a trailing "/".
  const std::string& path() const { return path_; }
  // path() + "/" + name.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace platform
