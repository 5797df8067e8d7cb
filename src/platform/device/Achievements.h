#pragma once
// The game-service achievements stand-in: it keeps an unlocked flag per
// achievement id and reports nothing anywhere.
#include <map>
#include <string>
#include <vector>

namespace platform {

class Achievements {
 public:
  static void Unlock(const std::string& id) { flags_[id] = true; }
  static void SetUnlocked(const std::string& id, bool unlocked) { flags_[id] = unlocked; }
  static bool IsUnlocked(const std::string& id) {
    auto it = flags_.find(id);
    return it != flags_.end() && it->second;
  }
  static void ClearAll() {
    for (auto& [id, flag] : flags_) flag = false;
  }
  static std::vector<std::string> Unlocked() {
    std::vector<std::string> out;
    for (const auto& [id, flag] : flags_)
      if (flag) out.push_back(id);
    return out;
  }

 private:
  inline static std::map<std::string, bool> flags_;
};

}  // namespace platform
