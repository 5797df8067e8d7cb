#pragma once
// Binds a label to one text id: while enabled it follows the scene's
// GameLanguageManager and shows the id's text followed by AfterText after
// every load. An id the catalogue lacks leaves the label's text as it is.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

class GameLanguageManager;

class GameTextLoader : public platform::Component {
 public:
  int32_t languageIndex = 0;
  std::string AfterText;
  // Found on this object at the first refresh when unset.
  platform::Ref<platform::Label> _text;
  // Repeats the enable step 0.2 s after the first run, for labels enabled
  // before their scene's manager existed or loaded.
  bool isStart = false;

  GameTextLoader() = default;
  // A copy starts unsubscribed.
  GameTextLoader(const GameTextLoader& o)
      : Component(o), languageIndex(o.languageIndex), AfterText(o.AfterText), _text(o._text), isStart(o.isStart) {}

  void OnActivate() override;
  void OnStart() override;
  void OnDeactivate() override;

  // The refresh step, subscribed to the manager's refresh event.
  void OnRefreshLanguage();

 private:
  void Enable();

  platform::Ref<GameLanguageManager> subscribedTo_;
  uint64_t subscription_ = 0;
};

}  // namespace game
