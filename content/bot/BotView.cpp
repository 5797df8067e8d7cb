/*
 * Answers a bot's questions about the screen from the live objects, with null treated as not
 * shown.
 */
#include "BotView.h"

#include <charconv>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace content {

float BotView::Now() { return platform::Time::unscaledNow; }

bool BotView::Shown(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }

bool BotView::Usable(const platform::SceneObject* o) {
  if (!Shown(o)) return false;
  if (auto* b = o->Get<platform::Button>(); b && !b->IsInteractable()) return false;
  // Checks a group on the object itself, not one on its parents. An alpha of 0.995 passes, 0.95
  // does not.
  if (auto* g = o->Get<platform::UiGroup>(); g && (!g->interactable || g->alpha() < 0.99f)) return false;
  return true;
}

platform::SceneObject* BotView::ButtonNamed(const platform::SceneObject* root, std::string_view name) {
  if (!Shown(root)) return nullptr;
  for (platform::Button* b : root->GetAllInChildren<platform::Button>())
    if (b->object().name() == name && b->object().activeInHierarchy()) return &b->object();
  return nullptr;
}

// Reads from the first character: "12/30" gives 12 and "1,250" gives 1, while "x5", a leading
// space or a number too big for int64_t gives the fallback.
int64_t BotView::Number(const platform::Label* label, int64_t fallback) {
  if (!label) return fallback;
  const std::string& t = label->text();
  int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && end != t.data() ? v : fallback;
}

}  // namespace content
