#pragma once
// The game's own logger. Errors go to the engine's log; every other level and
// the debug drawing calls do nothing, so a release build writes errors only.
// Never throws; safe from writer threads (the engine log is thread-safe).
#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"

namespace platform {
class Object;
}

namespace game {

struct Debug {
  // The build switch that would enable the silent levels; nothing reads it.
  static constexpr std::string_view LOGGER_SYMBOL = "ENABLE_LOG";
  static constexpr bool isDebugBuild = false;

  template <class M>
  static void Log(const M&) {}
  template <class M>
  static void Log(const M&, const platform::Object*) {}
  template <class... A>
  static void LogFormat(std::string_view, const A&...) {}
  template <class... A>
  static void LogFormat(const platform::Object*, std::string_view, const A&...) {}

  template <class M>
  static void LogWarning(const M&) {}
  template <class M>
  static void LogWarning(const M&, const platform::Object*) {}
  template <class... A>
  static void LogWarningFormat(std::string_view, const A&...) {}
  template <class... A>
  static void LogWarningFormat(const platform::Object*, std::string_view, const A&...) {}

  // Writes the message's text to the engine log as an error.
  template <class M>
  static void LogError(const M& message) noexcept {
    WriteError(TextOf(message), nullptr);
  }
  // The same, naming the context object.
  template <class M>
  static void LogError(const M& message, const platform::Object* context) noexcept {
    WriteError(TextOf(message), context);
  }

  // ---- the two error channels ----
  // A programmer's mistake (the code broke its own promise): fatal in the
  // test build, so the fault cannot pass unnoticed; a release build (NDEBUG)
  // logs it as an error and the caller goes on.
  static void Assert(bool condition, std::string_view what) noexcept;
  // Bad data from outside (a save, a text file, a reply): logged as an error,
  // and the caller goes on with the safe value it names.
  template <class T>
  static T BadData(std::string_view what, T safeValue) noexcept {
    LogError(what);
    return safeValue;
  }

  template <class... A>
  static void LogErrorFormat(std::string_view, const A&...) {}
  template <class... A>
  static void LogErrorFormat(const platform::Object*, std::string_view, const A&...) {}
  static void LogException(const std::exception&) {}
  static void LogException(const std::exception&, const platform::Object*) {}

  static void DrawRay(const platform::Vec3&, const platform::Vec3&) {}
  static void DrawRay(const platform::Vec3&, const platform::Vec3&, const platform::Color&, float = 0,
                      bool = true) {}
  static void DrawLine(const platform::Vec3&, const platform::Vec3&) {}
  static void DrawLine(const platform::Vec3&, const platform::Vec3&, const platform::Color&, float = 0,
                       bool = true) {}

  // The text form of a logged value: texts as they are, truth values as
  // "True"/"False", numbers in decimal, failures by their message.
  static std::string TextOf(std::string_view text) { return std::string(text); }
  static std::string TextOf(const char* text) { return text ? std::string(text) : std::string(); }
  static std::string TextOf(const std::string& text) { return text; }
  static std::string TextOf(bool value) { return value ? "True" : "False"; }
  static std::string TextOf(const std::exception& e) { return e.what(); }
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
  static std::string TextOf(T value) {
    return NumberText(static_cast<std::conditional_t<std::is_floating_point_v<T>, double,
                                                     std::conditional_t<std::is_signed_v<T>, long long,
                                                                        unsigned long long>>>(value));
  }

 private:
  static std::string NumberText(long long value);
  static std::string NumberText(unsigned long long value);
  static std::string NumberText(double value);
  static void WriteError(const std::string& text, const platform::Object* context) noexcept;
};

}  // namespace game
