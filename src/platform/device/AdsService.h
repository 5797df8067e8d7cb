#pragma once
// A video ads service: initialised once with the game's id and a test flag,
// asked per placement whether a video is ready, and shown with a result
// callback that runs on the main thread on a later frame.
#include <functional>
#include <string>

namespace platform {

enum class AdShowResult { Finished, Skipped, Failed };

const char* AdShowResultName(AdShowResult r);

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, std::function<void(AdShowResult)> onResult) = 0;
  // A shown video whose result has not arrived yet.
  virtual bool isShowing() const = 0;
};

}  // namespace platform
