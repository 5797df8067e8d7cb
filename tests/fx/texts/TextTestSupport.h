/*
 * Gives text tests a known start: SetUp resets the engine, log, assets and the static text map,
 * then selects a private data folder and installs an English profile. Tests change the language
 * through the row kept in setting_.
 */
#pragma once
// A current profile holding the language setting, as the shooter profile
// builder leaves it, and a private data folder for the preferences file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/device/Preferences.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"

namespace texts_test {

// The returned row is the same object the profile's map holds, so a caller switches language by
// writing to it.
inline std::shared_ptr<game::UserSetting> InstallProfile(double language) {
  auto profile = std::make_shared<game::UserProfile>();
  auto row = std::make_shared<game::UserSetting>();
  row->setDoubleValue(language);
  profile->getUserSettingMap()->emplace(game::UserKey::LanguageStatus, row);
  game::StaticHelper::UpdateUserProfile(profile);
  return row;
}

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Log::Clear();
    platform::Assets::Reset();
    game::GameLanguageManager::languageMap.clear();
    platform::Assets::SetContentFolder(GAME_CONTENT_DIR);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "texts_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    // Names of parameterised tests contain slashes, which would turn one folder into nested ones.
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / name;
    // Clears what an earlier run with the same process id may have left.
    std::filesystem::remove_all(dir_);
    platform::App::SetPersistentDataPath(dir_.string());
    // Must follow the path change, so that the preferences are read from the new folder.
    platform::Preferences::Reload();
    setting_ = InstallProfile(0);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  std::shared_ptr<game::UserSetting> setting_;
};

}  // namespace texts_test
