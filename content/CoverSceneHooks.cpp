/*
 * Shows the profile's language in the cover's menu without raising its change event, then starts
 * the version check; without a cover view it does neither.
 */
#include "CoverSceneHooks.h"

#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"

namespace content {

void CoverSceneHooks::OnStart() {
  game::CoverViewHandler* view = cover.get();
  if (!view) return;
  if (auto profile = game::StaticHelper::GetUserProfile(); profile && view->languageMenu)
    view->languageMenu->SetValueWithoutNotify(profile->getUserGameLanguage());
  if (checkVersion) view->CheckVersion();
}

}  // namespace content
