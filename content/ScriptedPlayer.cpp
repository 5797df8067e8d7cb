#include "ScriptedPlayer.h"

#include "ContentRegistry.h"
#include "CoverScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiRect.h"

namespace content {

void ScriptedPlayer::BeforeFrame() {
  if (tapped_ || platform::Time::unscaledNowPrecise < lookSeconds_) return;
  if (platform::Scenes::activeSceneName() != kCoverScene) return;
  platform::SceneObject* start = platform::FindByName(kStartButtonObject);
  if (!start || !start->activeInHierarchy()) return;
  auto* rect = start->Get<platform::UiRect>();
  if (!rect) return;
  platform::Rect r = rect->screenRect();
  platform::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  // Down and up in one go: the input system spreads them over two frames.
  platform::Input::PressTouch(0, centre);
  platform::Input::ReleaseTouch(0);
  tapped_ = true;
}

bool ScriptedPlayer::inGame() const { return platform::Scenes::activeSceneName() == kGameScene; }

void ScriptedPlayer::AfterFrame() {
  if (gameStartedAt_ < 0 && inGame()) gameStartedAt_ = platform::Time::unscaledNowPrecise;
}

}  // namespace content
