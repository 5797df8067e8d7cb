#pragma once
// Device and application facts. Headless they hold settable values; tests
// and the runner set them as a device would report them.
#include <cstdint>
#include <string>

#include "platform/base/Rect.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

// Screen-sleep settings as the device knows them.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

struct App {
  inline static int targetFrameRate = -1;  // kept, not enforced headless
  inline static RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  inline static std::string version = "1.0.0";
  inline static std::string systemLanguage = "English";
  inline static int systemMemorySize = 4096;  // megabytes
  inline static int screenWidth = 1334;
  inline static int screenHeight = 750;
  inline static Rect safeArea{0, 0, 1334, 750};
  inline static int sleepTimeout = SleepTimeout::SystemSetting;
  inline static std::string lastOpenedUrl;

  static bool isMobilePlatform() {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
  }
  // The persistent data folder; created on first use.
  static const std::string& persistentDataPath();
  // The same path, without making the folder (for a check that it changed).
  static const std::string& persistentDataPathAsSet();
  static void SetPersistentDataPath(const std::string& path);
  // Logs the address; nothing is opened headless.
  static void OpenUrl(const std::string& url);
  // Runs the quit notices at the end of this frame, then the loop ends.
  static void Quit();
};

}  // namespace platform
