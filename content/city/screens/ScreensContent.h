#pragma once
// The stand-in canvases of the city's notice bar, popups and top screens:
// every reference their screens read, with buttons bound to the screens'
// operations. Tests build them directly; the game finds them as templates.
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class NoticeManager;
class TreasureBoxRewardHandler;
class OfflineRewardHandler;
class VideoOfferHandler;
class ComboHandler;
class DailyRewardViewHandler;
class SetupNewAccountHandler;
class PoliceRewardHandler;
class ShopViewHandler;
class TeammateViewHandler;
class MapViewHandler;
class BossStageAnimationHandler;
}  // namespace game

namespace content {

inline constexpr std::string_view kNoticeBarTemplate = "Prefabs/UI/NoticeBar";
inline constexpr std::string_view kRewardPopupTemplate = "Prefabs/UI/RewardPopup";
inline constexpr std::string_view kOfflineRewardTemplate = "Prefabs/UI/OfflineReward";
inline constexpr std::string_view kVideoOfferTemplate = "Prefabs/UI/VideoOffer";
inline constexpr std::string_view kComboTemplate = "Prefabs/UI/Combo";
inline constexpr std::string_view kPoliceRewardTemplate = "Prefabs/UI/PoliceReward";
inline constexpr std::string_view kShopViewTemplate = "Prefabs/UI/ShopView";
inline constexpr std::string_view kTeammateViewTemplate = "Prefabs/UI/TeammateView";
inline constexpr std::string_view kMapViewTemplate = "Prefabs/UI/MapView";
inline constexpr std::string_view kBossStageBannerTemplate = "Prefabs/UI/BossStageBanner";

// The three notice buttons with their frames; the buttons start hidden.
game::NoticeManager& BuildNoticeBar(platform::SceneObject& parent);
// The popups start hidden.
game::TreasureBoxRewardHandler& BuildRewardPopup(platform::SceneObject& parent);
game::OfflineRewardHandler& BuildOfflineReward(platform::SceneObject& parent);
game::VideoOfferHandler& BuildVideoOffer(platform::SceneObject& parent);
game::ComboHandler& BuildCombo(platform::SceneObject& parent);
game::PoliceRewardHandler& BuildPoliceReward(platform::SceneObject& parent);
// The top screens start closed.
game::ShopViewHandler& BuildShopView(platform::SceneObject& parent);
game::TeammateViewHandler& BuildTeammateView(platform::SceneObject& parent);
// The map screen holds its reward boxes.
game::MapViewHandler& BuildMapView(platform::SceneObject& parent);
// The boss call's banner; its bar starts hidden.
game::BossStageAnimationHandler& BuildBossStageBanner(platform::SceneObject& parent);
// The daily reward screen's window under its group: the countdown, the
// scrolled ladder of one box per table row, and the close button.
void BuildDailyRewardParts(game::DailyRewardViewHandler& daily);
// The new-account screen's parts under its group: the step titles with
// their arrows, the turning character, the choice arrows and the step buttons.
void BuildSetupNewAccountParts(game::SetupNewAccountHandler& setup);

// The named sprites the city screens and the tower's panels ask the HUD's
// atlases for beyond the common ones: tab frames, cell frames, button faces,
// room tab icons and chips. Adds to atlases registered before.
void RegisterCityScreenSprites();

// The equipment menu's, buddy screen's and car screen's templates (see
// CatalogueScreensContent.h) and the sprites above.
void RegisterCatalogueScreensContent();

// Registers the templates above, the catalogue screens' and the sprites.
void RegisterCityScreensContent();

}  // namespace content
