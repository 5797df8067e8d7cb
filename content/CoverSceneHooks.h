#pragma once
// What the cover scene binds when it first runs: the language choice shows
// the profile's language, and the version check starts.
#include "app/CoverViewHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace content {

class CoverSceneHooks : public platform::Component {
 public:
  platform::Ref<game::CoverViewHandler> cover;
  bool checkVersion = true;

  void OnStart() override;
};

}  // namespace content
