#include "shooter/worldmap/NewOptionScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <fmt/format.h>

#include "profile/UserKey.h"
#include "profile/UserProfile.h"

namespace game {
namespace {

// Whole seconds as hours, minutes and seconds of two digits each.
std::string PlayTime(double seconds) {
  if (!(seconds > 0)) seconds = 0;
  auto total = static_cast<int64_t>(std::floor(std::min(seconds, 9.0e15)));
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace

void NewOptionScript::SetLoadSaveBox(const UserProfile& up) {
  if (platform::SceneObject* box = LoadSaveBox.get()) box->SetActive(true);
  auto row = up.getUserSettingMap()->find(UserKey::Time_HourGone);
  double played = row == up.getUserSettingMap()->end() || !row->second ? 0.0 : row->second->getDoubleValue();
  const std::string texts[] = {
      "Lv." + std::to_string(up.getUserLevel()),     up.getUserDisplayName(),
      std::to_string(up.getUserCurrentFloor()),      std::to_string(up.getUserCoins()),
      std::to_string(up.getUserDiamond()),           PlayTime(played),
  };
  for (size_t i = 0; i < Text_List.size() && i < std::size(texts); ++i) {
    if (platform::Label* label = Text_List[i].get()) label->SetText(texts[i]);
  }
}

}  // namespace game
