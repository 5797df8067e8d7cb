#pragma once
// Opening the application's store page. Headless nothing opens: the address
// is logged and remembered (App::lastOpenedUrl).
#include <string>

namespace platform {

class StorePage {
 public:
  // The setting storePageUrl.
  static std::string Url();
  static void Open();
  static void Open(const std::string& url);
  static int opened() { return opened_; }

 private:
  inline static int opened_ = 0;
};

}  // namespace platform
