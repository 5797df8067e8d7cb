#include "city/CityWorldScene.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "UiBuild.h"
#include "city/CharacterContent.h"
#include "city/CityHudParts.h"
#include "data/SceneWiring.h"
#include "city/CityMapParts.h"
#include "city/CityTapTargets.h"
#include "city/buildings/BuildingsContent.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/LoginRanking.h"
#include "city/pvp/PvpContent.h"
#include "city/screens/CanvasData.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/PopupMessageBoxData.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/CatalogueScreensContent.h"
#include "city/screens/ScreensContent.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TalentViewContent.h"
#include "city/screens/TalentViewHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/AimHandler.h"
#include "city/world/AimSenderHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/CameraTPS.h"
#include "city/world/GameController.h"
#include "city/world/HumanController.h"
#include "city/world/FollowingTarget.h"
#include "city/world/HumanHpBar.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "data/ResourcePaths.h"
#include "fx/ButtonEffect.h"
#include "fx/NewUIClickEffect.h"
#include "fx/SelfPumpingImage.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameText.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/ui/UiGroup.h"
#include "platform/device/Md5Hex.h"
#include "platform/nav/MapGeometry.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCanvas.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/run/CarController.h"

namespace content {
namespace {

using platform::SceneObject;

SceneObject& Node(SceneObject& parent, const std::string& name, platform::Vec3 local) {
  auto& node = SceneObject::Create(name, &parent.transform());
  node.transform().SetLocalPosition(local);
  return node;
}

game::HumanController& Fighter(SceneObject& parent, const std::string& name, const std::string& model,
                               game::RoleType role) {
  auto& obj = Node(parent, name, {0, 0, 0});
  auto& f = obj.Add<game::HumanController>();
  f.roleType = role;
  if (role == game::RoleType::Emeny) AddEnemyRig(obj, f, model);
  else AddCharacterRig(obj, std::string(kCharacterModelPrefix) + model);
  // The hp bar over the head, on a small canvas the rig keeps across model
  // swaps ("NoDel"); an enemy's bar stands 150 canvas units up.
  auto& canvas = Node(obj, "NoDel", {0, 0, 0});
  canvas.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  auto& group = UiObject("hpBarGroup", canvas, {0, 0}, {120, 16});
  auto& bar = obj.Add<game::HumanHpBar>();
  bar.hpBarGroup = group;
  bar.hpBar = Picture("hpBar", group);
  bar.hpBar->SetFillAmount(1);
  bar.nameText = UiLabel("nameText", group, {0, 24}, {200, 30}, "", 18);
  bar.isEnemy = role == game::RoleType::Emeny;
  group.SetActive(false);
  obj.SetActive(role == game::RoleType::Player);
  return f;
}

// The developer test panel: hidden, a switch per developer handler with its label.
void BuildTestPanel(SceneObject& canvas, game::GameController& controller) {
  auto& panel = UiObject("TestPanel", canvas, {0, 0}, {600, 500});
  panel.SetActive(false);
  float y = 200;
  auto row = [&](const char* name, void (game::GameController::*press)(), const char* text) {
    auto& button = TappableButton(name, panel, controller, [press](game::GameController& c) { (c.*press)(); },
                                  {-150, y});
    auto& label = UiLabel("Label", button, {150, 0}, {160, 40}, text);
    label.SetColor(platform::Color::green());
    y -= 50;
    return platform::Ref<platform::Label>(label);
  };
  using C = game::GameController;
  controller.testingPerformance = row("TestingPerformanceButton", &C::TestingPerformanceButton, "Enable");
  controller.mainUIText = row("TestingUIButton", &C::TestingUIButton, "Enable");
  controller.mapText = row("TestingMapButton", &C::TestingMapButton, "Enable");
  controller.fpsText = row("TestingFpsButton", &C::TestingFpsButton, "30");
  controller.enemyText = row("TestingEnemyButton", &C::TestingEnemyButton, "Enable");
  controller.onVideoText = row("SetOnVideoAds", &C::SetOnVideoAds, "Enable");
  controller.onHeyzapText = row("SetOnHeyzapyAds", &C::SetOnHeyzapyAds, "Enable");
  controller.onAdColonyText = row("SetOnAnColonyAds", &C::SetOnAnColonyAds, "Enable");
  row("HeyzapTesting", &C::HeyzapTesting, "");
  row("AdsButton", &C::AdsButton, "");
  controller.centerPosition = panel.transform().position();
}

void BuildHud(SceneObject& root) {
  auto& hud = root.Add<game::InterfaceManager>();
  // The player's values (level, purse, experience) in one panel, which the
  // first tutorials keep hidden until they reveal it.
  auto& values = UiObject(std::string(kPlayerValueGroup), root, {0, 0}, kScreenPanel);
  hud.levelText = UiLabel("levelText", values, {-300, 300}, {80, 40}, "1");
  hud.coinText = UiLabel("coinText", values, {-100, 300}, {160, 40}, "0");
  hud.diamondText = UiLabel("diamondText", values, {100, 300}, {160, 40}, "0");
  hud.specialPointText = UiLabel("specialPointText", values, {300, 300}, {160, 40}, "0");
  hud.expText = UiLabel("expText", values, {-300, 260}, {80, 30}, "0 %");
  hud.floorCountryName = UiLabel("floorCountryName", root, {0, 250}, {300, 40}, "");
  // The floor panel shows and hides the auto-call switch itself; its holder
  // stays hidden until the tutorial that reveals the switch.
  auto& autoCallSwitch = UiObject(std::string(kAutoCallBossSwitch), root, {0, 0}, kScreenPanel);
  hud.autoCallBossGroup = UiObject("autoCallBossGroup", autoCallSwitch, {300, -250}, {120, 60});
  hud.weaponTypeIcon = UiObject("weaponTypeIcon", root, {-300, -250}, {80, 80}).Add<platform::Image>();
  AddTalentButtons(root, hud);
  AddPoliceWarning(root);
  AddInfoBars(root, hud);
  // The tower button enters the tower when the battle can stop.
  auto& towerButton = UiObject("towerButton", root, {-150, -250}, {120, 60});
  towerButton.Add<platform::Image>();
  towerButton.Add<platform::Button>().onClick.Subscribe(towerButton, [] {
    if (auto* tower = game::TowerViewHandler::instance.get()) tower->StartButton();
  });
  hud.towerButton = towerButton.Add<platform::UiGroup>();
  // The PvP buttons beside the boss button: the unlocked one enters the
  // tower like the tower button, the locked one tells when PvP opens.
  auto& pvpButton = UiObject("pvpButton", root, {300, -340}, {120, 50});
  pvpButton.Add<platform::Image>();
  pvpButton.Add<platform::Button>().onClick.Subscribe(pvpButton, [] {
    if (auto* tower = game::SceneWiring::Need(game::TowerViewHandler::instance, "TowerViewHandler"))
      tower->PvpButton();
  });
  auto& lockedPvpButton = UiObject("unlockedPvpButton", root, {160, -340}, {120, 50});
  lockedPvpButton.Add<platform::Image>();
  lockedPvpButton.Add<platform::Button>().onClick.Subscribe(lockedPvpButton, [] {
    if (auto* tower = game::SceneWiring::Need(game::TowerViewHandler::instance, "TowerViewHandler"))
      tower->UnlockedPvpButton();
  });
  auto& undergroundButton = UiObject("undergroundButton", root, {0, -250}, {120, 60});
  undergroundButton.Add<platform::Image>();
  undergroundButton.Add<platform::Button>().onClick.Subscribe(undergroundButton, [] {
    if (auto* underground = game::UndergroundViewHandler::instance.get()) underground->OpenMenuButton();
  });
  // The map screen's button, bottom left: the way back to the first city
  // for its special-point reward.
  auto& mapButton = UiObject("mapButton", root, {-300, -340}, {120, 50});
  mapButton.Add<platform::Image>();
  mapButton.Add<platform::Button>().onClick.Subscribe(mapButton, [] {
    if (auto* map = game::SceneWiring::Need(game::MapViewHandler::instance, "MapViewHandler")) map->OpenMenuButton();
  });
  // The top bar's screen buttons; the screens live beside the HUD, so a press
  // finds them by their singletons.
  auto topButton = [&root](const char* name, float x, auto open) -> platform::UiGroup& {
    auto& o = UiObject(name, root, {x, 360}, {100, 60});
    o.Add<platform::Image>();
    o.Add<platform::Button>().onClick.Subscribe(o, open);
    // Pressed, the button sinks under the finger.
    o.Add<game::NewUIClickEffect>();
    return o.Add<platform::UiGroup>();
  };
  hud.shopButton = topButton("shopButton", -200, [] {
    if (auto* shop = game::ShopViewHandler::instance.get()) shop->OpenMenuButton();
  });
  hud.talentButton = topButton("talentButton", -80, [] {
    if (auto* talents = game::TalentViewHandler::instance.get()) talents->OpenMenuButton();
  });
  hud.carButton = topButton("carButton", 40, [] {
    if (auto* cars = game::CarViewHandler::instance.get()) cars->OpenMenuButton();
  });
  // The equipment, buddy and teammate screens' buttons, which the tutorial points at.
  hud.characterButton = topButton("characterButton", 160, [] {
    if (auto* menu = game::MenuManager::instance.get()) menu->OpenMenuButton();
  }).object();
  hud.buddyButton = topButton("buddyButton", 280, [] {
    if (auto* buddies = game::BuddyViewHandler::instance.get()) buddies->OpenMenuButton();
  }).object();
  hud.teamButton = topButton("teamButton", -320, [] {
    if (auto* team = game::TeammateViewHandler::instance.get()) team->OpenMenuButton();
  }).object();
  // The tip marks on the top buttons, by tip index (shop, talent, car,
  // settings, tower, buddy); pressing a button takes its tip down.
  const platform::Ref<game::InterfaceManager> self(hud);
  SceneObject* tipped[] = {&hud.shopButton->object(), &hud.talentButton->object(), &hud.carButton->object(),
                           nullptr, &hud.towerButton->object(), hud.buddyButton.get()};
  for (int32_t i = 0; i < 6; ++i) {
    SceneObject& owner = tipped[i] ? *tipped[i] : root;
    auto& tip = UiObject("topButtonTip_" + std::to_string(i), owner, {40, 25}, {20, 20});
    tip.Add<platform::Image>().pointerTarget = false;
    tip.SetActive(false);
    hud.topButtonTips[static_cast<size_t>(i)] = tip;
    if (auto* button = tipped[i] ? tipped[i]->Get<platform::Button>() : nullptr)
      button->onClick.Subscribe(*tipped[i], [self, i] {
        if (self) self->DiableTopButtonTips(i);
      });
  }
  // The boss button's group; its challenge button shows once a boss floor's
  // shops are done and calls the boss.
  auto& bossGroup = UiObject("uiBossButton", root, {150, -250}, {120, 60});
  hud.uiBossButton = bossGroup;
  auto& challenge = UiObject("challengeButton", bossGroup, {0, 0}, {120, 60});
  challenge.Add<platform::Image>();
  challenge.Add<platform::Button>().onClick.Subscribe(challenge, [] {
    if (auto* battle = game::BattleManager::instance.get()) battle->BossBattleButton();
  });
  // A ring pulses behind the challenge while it shows.
  auto& ring = UiObject("challengeRing", challenge, {0, 0}, {120, 60});
  ring.transform().SetAsFirstSibling();
  auto& ringEffect = challenge.Add<game::ButtonEffect>();
  ringEffect.effectImage = ring.Add<platform::Image>();
  ringEffect.effectImage->pointerTarget = false;
  ringEffect.effectCanvasGroup = ring.Add<platform::UiGroup>();
  ringEffect.effectCanvasGroup->blocksPointer = false;
  challenge.SetActive(false);
  hud.challengeButton = challenge;
  hud.policeStarsGroup = UiObject("policeStarsGroup", root, {0, 120}, {300, 40});
  AddFloorPanel(root, hud);
  AddBattleControls(root, hud);
  MoveBattleButtonsIntoTheBattleHead(root, hud);
  // The full-screen catcher under the top screens (they are placed after the
  // HUD): shown while one is open, a tap beside them closes them.
  auto& catcher = TappableButton(
      "emptyScreenButton", root, hud, [](game::InterfaceManager& h) { h.CloseTopUIInterface(); }, {0, 0});
  FullScreen(catcher);
  catcher.SetActive(false);
  hud.emptyScreenButton = catcher;
  auto& marker = UiObject("aimGroup", root, {0, 0}, {80, 80});
  auto& aim = root.Add<game::AimHandler>();
  aim.aimCanvasGroup = marker.Add<platform::UiGroup>();
  aim.aimCanvasGroup->SetAlpha(0);
  aim.aimImage = UiObject("aimImage", marker, {0, 0}, {80, 80}).Add<platform::Image>();
  aim.aimImage->object().SetActive(false);
  AddHudLayers(root, hud);
}

// The loading and connecting overlays: full screen, a looping character and
// the waiting text with its dots.
std::shared_ptr<const platform::AnimationControllerDef> LoadingCharacter() {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = "Loading_character";
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "Loading_character", .length = 1.0f, .loop = true});
  def->layers.push_back(std::move(layer));
  return def;
}

void PlaceLoadingOverlays(SceneObject& canvasObject) {
  auto& node = StretchedRoot(Node(canvasObject, "LoadingView", {0, 0, 0}));
  auto& loading = node.Add<game::LoadingViewHandler>();
  auto overlay = [&node](const char* name, platform::Ref<SceneObject>& group, platform::Ref<platform::Label>& text,
                         platform::Ref<platform::AnimationController>& character) {
    auto& o = FullScreen(UiObject(name, node, {0, 0}, kScreenPanel));
    o.Add<platform::Image>().SetColor({0, 0, 0, 0.8f});
    text = UiLabel("text", o, {0, -100}, {400, 40}, "");
    auto& figure = UiObject("character", o, {0, 50}, {160, 160});
    figure.Add<platform::Image>();
    auto& anim = figure.Add<platform::AnimationController>();
    anim.SetController(LoadingCharacter());
    anim.SetEnabled(false);
    character = anim;
    o.SetActive(false);
    group = o;
  };
  overlay("loadingGroup", loading.loadingGroup, loading.mainLoadingText, loading.characterLoadingImage);
  overlay("connectingLoadingGroup", loading.connectingLoadingGroup, loading.connectingLoadingText,
          loading.connectingCharacterLoadingImage);
}

}  // namespace

void BuildPopupMessages(SceneObject& parent) {
  auto& root = UiObject("PopupMessage", parent, {0, 0}, kScreenPanel);
  auto& popup = root.Add<game::PopupMessageHandler>();
  auto& mini = UiObject("miniGroup", root, {0, 200}, {600, 100});
  popup.miniGroup = mini;
  popup.frame = UiObject("frame", mini, {0, 0}, {600, 100}).Get<platform::UiRect>();
  popup.canvasGroup = mini.Add<platform::UiGroup>();
  popup.messageText = UiLabel("messageText", mini, {0, 0}, {560, 80}, "");
  mini.SetActive(false);
  auto& boxObject = UiObject("actionMessage", root, {0, 0}, {600, 400});
  auto& box = boxObject.Add<game::PopupMessageBoxData>();
  box.group = UiObject("group", boxObject, {0, 0}, {600, 400});
  box.contant = UiLabel("contant", *box.group, {0, 80}, {560, 120}, "");
  auto yes = [](game::PopupMessageHandler& h) { h.ActionMessageCallBack(true); };
  auto no = [](game::PopupMessageHandler& h) { h.ActionMessageCallBack(false); };
  box.confirmButton = ButtonOf("confirmButton", *box.group, popup, yes).Get<platform::Button>();
  box.cancelButton = ButtonOf("cancelButton", *box.group, popup, no).Get<platform::Button>();
  box.closeButton = ButtonOf("closeButton", *box.group, popup, no).Get<platform::Button>();
  box.confirmText = UiLabel("confirmText", box.confirmButton->object(), {0, 0}, {120, 60}, "");
  box.cancelText = UiLabel("cancelText", box.cancelButton->object(), {0, 0}, {120, 60}, "");
  box.singleValueImage = Picture("singleValueImage", *box.group);
  box.singleValueText = Text("singleValueText", *box.group);
  for (int i = 0; i < 3; ++i) {
    box.valueImage.push_back(Picture("valueImage_" + std::to_string(i), *box.group));
    box.valueText.push_back(Text("valueText_" + std::to_string(i), *box.group));
  }
  popup.actionMessage = box;
  boxObject.SetActive(false);
}

namespace {

// The capture map: a square of roads with the defenders' four shops and the
// police stations where the capture boss waits; no traffic drives there.
void BuildCaptureMap(SceneObject& root) {
  root.SetName(std::string(game::GameController::kCaptureMap));
  auto* t = &root.transform();
  platform::MapGeometry::Ground(t, {.name = "ground", .size = {200, 1, 200}, .color = {0.4f, 0.4f, 0.45f, 1}});
  const platform::Color asphalt{0.2f, 0.2f, 0.22f, 1};
  platform::MapGeometry::Road(t, {-65, 0.02f, 0}, {65, 0.02f, 0}, 8,
                              {.name = "road_x", .size = {1, 0.2f, 1}, .area = 3, .color = asphalt});
  platform::MapGeometry::Road(t, {0, 0.02f, -65}, {0, 0.02f, 65}, 8,
                              {.name = "road_z", .size = {1, 0.2f, 1}, .area = 3, .color = asphalt});
  AddCityMapParts(root, 4, 2, false);
}

}  // namespace

void RegisterCityWorldTemplates() {
  RegisterCharacterTemplates();
  RegisterScreenTemplate(kCityHudTemplate, BuildHud);
  platform::Assets::RegisterTemplate(std::string(game::GameController::kCityFolder) +
                                         std::string(game::GameController::kCaptureMap),
                                     BuildCaptureMap);
}

namespace {

// The touch area over the screen that drives the player's fighter: a press
// fires, a touch going down and up holds an automatic gun's fire. It catches
// no pointer itself; the world pick hands it the taps that meet no HUD
// control and no tappable world object, so enemies and the police box keep
// their taps and two fingers on it still pinch the camera.
void PlaceScreenTouchArea(SceneObject& canvasObject, game::CameraTPS& tps) {
  auto* aim = canvasObject.GetInChildren<game::AimHandler>(true);
  auto* hud = canvasObject.GetInChildren<game::InterfaceManager>(true);
  if (!aim || !hud || !hud->uiBattle) {
    platform::Log::Error("city scene: the screen's touch area needs the HUD's aim handler and battle head");
    return;
  }
  // Under the battle head: it goes with it when the tower's head shows.
  auto& area = UiObject("CameraTPS", *hud->uiBattle, {0, 0}, kScreenPanel);
  area.transform().SetSiblingIndex(0);
  auto& trigger = area.Add<platform::EventTrigger>();
  const platform::Ref<game::CameraTPS> ref(tps);
  trigger.Add(platform::EventTriggerType::PointerClick, [ref](platform::PointerEventData&) {
    if (ref) ref->PressTheScreen();
  });
  trigger.Add(platform::EventTriggerType::PointerDown, [ref](platform::PointerEventData&) {
    if (ref) ref->ScreenPointerDown();
  });
  trigger.Add(platform::EventTriggerType::PointerUp, [ref](platform::PointerEventData&) {
    if (ref) ref->ScreenPointerUp();
  });
  aim->screenTouchArea = area;
}

// A screen's tips on the HUD button that opens it, at the given corners; a
// press of that button takes the level-up tip down (the screen then shows
// the marks on its own tabs or seats).
void PutTipsOnButton(SceneObject& button, std::initializer_list<std::pair<SceneObject*, platform::Vec2>> tips,
                     const platform::Ref<SceneObject>& levelUpTip) {
  for (const auto& [tip, corner] : tips) {
    if (!tip) continue;
    tip->transform().SetParent(&button.transform(), false);
    if (auto* rect = tip->Get<platform::UiRect>()) {
      rect->SetAnchoredPosition(corner);
      rect->SetSize({20, 20});
    }
    // A raised tip bobs on its button.
    if (!tip->Get<game::SelfPumpingImage>()) tip->Add<game::SelfPumpingImage>().Move_Y = 6.0f;
  }
  if (auto* press = button.Get<platform::Button>()) {
    press->onClick.Subscribe(button, [levelUpTip] {
      if (SceneObject* tip = levelUpTip.get()) tip->SetActive(false);
    });
  }
}

// The equipment menu's two tips sit on the HUD's character button, the
// teammate screen's level-up tip on the HUD's team button.
void PlaceMenuTips(SceneObject& canvasObject) {
  auto* menu = canvasObject.GetInChildren<game::MenuManager>(true);
  auto* team = canvasObject.GetInChildren<game::TeammateViewHandler>(true);
  auto* hud = canvasObject.GetInChildren<game::InterfaceManager>(true);
  SceneObject* character = hud ? hud->characterButton.get() : nullptr;
  SceneObject* teamButton = hud ? hud->teamButton.get() : nullptr;
  if (!menu || !character) {
    platform::Log::Error("city scene: the equipment menu's tips need the menu and the HUD's character button");
  } else {
    PutTipsOnButton(*character, {{menu->levelUpTip.get(), {40, 25}}, {menu->newTip.get(), {-40, 25}}}, menu->levelUpTip);
  }
  if (!team || !teamButton) {
    platform::Log::Error("city scene: the teammate screen's tip needs the screen and the HUD's team button");
  } else {
    PutTipsOnButton(*teamButton, {{team->levelUpTip.get(), {40, 25}}}, team->levelUpTip);
  }
}

}  // namespace

void PlaceCityWorld(SceneObject& root) {
  auto& controller = root.Add<game::GameController>();

  // The screens of the main road.
  auto& canvas = platform::UiCanvas::Create("CityCanvas");
  SceneObject& canvasObject = canvas.object();
  // The screens are laid out for a screen 1137 pixels high and scale with its height.
  canvasObject.Add<game::CanvasData>();
  if (auto hud = platform::Assets::LoadTemplate(kCityHudTemplate)) platform::Clone(*hud, &canvasObject.transform());
  // The popups and the top screens the scripted player visits: the reward
  // popup, the offline reward, the kill combo, the tower with its casino,
  // the underground, the spin wheel, the capture map with its result, the
  // settings' leaderboards, and the talent screen the tutorial opens.
  for (std::string_view path : {kRewardPopupTemplate, kOfflineRewardTemplate, kComboTemplate, kTowerViewTemplate,
                                kSpinWheelTemplate, kCaptureViewTemplate, kCapturePvpResultTemplate,
                                kSettingViewTemplate, kTalentViewTemplate, kShopViewTemplate, kEquipmentMenuTemplate,
                                kBuddyViewTemplate, kCarViewTemplate, kTeammateViewTemplate, kMapViewTemplate,
                                kVideoOfferTemplate, kPoliceRewardTemplate, kBossStageBannerTemplate})
    if (auto pf = platform::Assets::LoadTemplate(std::string(path))) platform::Clone(*pf, &canvasObject.transform());
  PlaceMenuTips(canvasObject);
  // The underground shares the tower's stock screen.
  // (The tower's copy, not its instance: no OnCreate has run while the scene is built.)
  game::TowerViewHandler* towerView = canvasObject.GetInChildren<game::TowerViewHandler>(true);
  content::BuildUndergroundScreen(canvasObject, towerView);
  // The stock screen opens over the underground as well as over the tower:
  // its layer goes above both (a tap on it would reach the floors below).
  if (towerView && towerView->stockViewHandler)
    if (platform::Transform* layer = towerView->stockViewHandler->transform().parent())
      layer->SetParent(&canvasObject.transform(), false);
  // The notice bar with its buttons (the wheel's free turn, the staff's
  // treasure, ...) above the HUD's left side.
  if (auto bar = platform::Assets::LoadTemplate(std::string(kNoticeBarTemplate))) {
    SceneObject& copy = platform::Clone(*bar, &canvasObject.transform());
    if (auto* notices = copy.GetInChildren<game::NoticeManager>(true))
      if (auto* rect = notices->object().Get<platform::UiRect>()) rect->SetAnchoredPosition({-300, 160});
  }
  Node(canvasObject, "LoginRanking", {0, 0, 0}).Add<LoginRanking>();
  BuildPopupMessages(canvasObject);
  auto& setupObject = StretchedRoot(Node(canvasObject, "SetupNewAccount", {0, 0, 0}));
  auto& setup = setupObject.Add<game::SetupNewAccountHandler>();
  setup.group = UiObject("group", setupObject, {0, 0}, {600, 400});
  setup.group->SetActive(false);
  setup.nameInputField = UiObject("nameInput", *setup.group, {0, 100}, {300, 50}).Add<platform::TextInput>();
  auto& dailyObject = StretchedRoot(Node(canvasObject, "DailyReward", {0, 0, 0}));
  auto& daily = dailyObject.Add<game::DailyRewardViewHandler>();
  daily.group = UiObject("group", dailyObject, {0, 0}, {600, 400});
  daily.group->SetActive(false);

  // Last, once every screen of the canvas stands: each button gets a place a tap reaches.
  CityTapTargets::Add(canvasObject);

  auto& weather = Node(root, "WeatherManager", {0, 0, 0}).Add<game::WeatherManager>();
  weather.psRaining = Node(weather.object(), "psRaining", {0, 20, 0});
  weather.psLighting = Node(weather.object(), "psLighting", {0, 20, 0});
  weather.psFog = Node(weather.object(), "psFog", {0, 0, 0});
  for (auto* fx : {weather.psRaining.get(), weather.psLighting.get(), weather.psFog.get()}) fx->SetActive(false);
  // The night's street light, off in the afternoon the scene starts in.
  auto& light = Node(weather.object(), "lighting", {0, 30, 0});
  light.Add<platform::Light>().type = platform::LightType::Point;
  light.SetActive(false);
  weather.lighting = light;

  // The director with its rosters.
  auto& battleObject = SceneObject::Create("BattleManager");
  auto& battle = battleObject.Add<game::BattleManager>();
  auto& fighters = Node(battleObject, "Fighters", {0, 0, 0});
  battle.players.emplace_back(Fighter(fighters, "Player", "Character_0", game::RoleType::Player));
  for (int i = 1; i <= 3; ++i)
    battle.players.emplace_back(
        Fighter(fighters, "Buddy_" + std::to_string(i), "Character_" + std::to_string(i), game::RoleType::Buddy));
  auto& enemyGroup = Node(fighters, "EnemyGroup", {0, 0, 0});
  auto& policeGroup = Node(fighters, "PoliceGroup", {0, 0, 0});
  for (int i = 0; i < 5; ++i)
    battle.enemys.emplace_back(
        Fighter(enemyGroup, "Enemy_" + std::to_string(i), "Staff_" + std::to_string(i + 1), game::RoleType::Emeny));
  for (int i = 0; i < 5; ++i)
    battle.polices.emplace_back(
        Fighter(policeGroup, "Police_" + std::to_string(i), "Police_" + std::to_string(i + 1), game::RoleType::Emeny));
  controller.enemyGroup = enemyGroup;
  controller.policeGroup = policeGroup;
  BuildTestPanel(canvasObject, controller);

  // The player's car: a nav agent, the standing points on both sides.
  auto& carObject = SceneObject::Create("CityCar");
  if (const int layer = CityCarLayer(); layer >= 0) carObject.SetLayer(layer);
  auto& agent = carObject.Add<platform::NavAgent>();
  platform::NavAgent::Def def;
  def.speed = 12;
  def.acceleration = 30;
  def.angularSpeed = 360;
  agent.Set(def);
  auto& car = carObject.Add<game::CarController>();
  // The weather's rain, lightning and fog are dragged after the car while
  // the camera follows it, so they stay where the player looks.
  weather.object().Add<game::FollowingTarget>().target = carObject;
  car._navMeshAgent = agent;
  // The trigger that rams the traffic; the agent moves it, so its body is kinematic.
  carObject.Add<platform::Body>().Set({.isKinematic = true, .useGravity = false});
  carObject.Add<platform::BoxCollider>().Set({.size = {2.2f, 1.5f, 4.5f}, .isTrigger = true});
  car.model = Node(carObject, "model", {0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    car.leftPoints.emplace_back(Node(carObject, "left_" + std::to_string(i), {-2.5f, 0, 1.5f - 1.0f * i}));
    car.rightPoints.emplace_back(Node(carObject, "right_" + std::to_string(i), {2.5f, 0, 1.5f - 1.0f * i}));
  }
  // The camera anchors on the car, and the main camera that uses them.
  auto& anchors = carObject.Add<game::CameraTPS>();
  anchors.Car_player = Node(carObject, "Car_player", {0, 0, 0});
  anchors.Cam_pos_car = Node(*anchors.Car_player, "Cam_pos_car", {0, 14, -14});
  anchors.Cam_pos_car->transform().SetLocalEulerAngles({45, 0, 0});
  anchors.Camera_3DCar = Node(carObject, "Camera_3DCar", {0, 0, 0});
  anchors.Cam_pos = Node(*anchors.Camera_3DCar, "Cam_pos", {0, 6, -8});
  anchors.playerCon = battle.players[0];
  PlaceScreenTouchArea(canvasObject, anchors);
  auto& cameraObject = SceneObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.Add<platform::Camera>();
  auto& camera = cameraObject.Add<game::SmoothCamera>();
  camera.cTPS = anchors;
  camera.rotatePoint = Node(carObject, "rotatePoint", {0, 0, 0});
  battle.car = platform::Ref<game::CityCarLink>(car);
  battle.policeCar = platform::Ref<game::PoliceCarLink>(PlacePoliceCar(nullptr));

  // The effect manager (texts, fly-ins, bullets, talent effects) and the
  // battle road's screens (defeat, boss reward, next day, city name); the
  // screens bind the director's hooks, so they come after it.
  for (const char* path : {game::ResourcePaths::kVisualEffectManager, game::ResourcePaths::kCityBattleScreens})
    if (auto pf = platform::Assets::LoadTemplate(path)) platform::Clone(*pf, &canvasObject.transform());

  // The daily reward ladder in its window, and the new account's steps.
  if (auto* daily = canvasObject.GetInChildren<game::DailyRewardViewHandler>(true)) BuildDailyRewardParts(*daily);
  if (auto* setup = canvasObject.GetInChildren<game::SetupNewAccountHandler>(true)) BuildSetupNewAccountParts(*setup);
  // The loading overlays cover every screen but the tutorial's layer.
  PlaceLoadingOverlays(canvasObject);

  // The tutorial's layer last, above every screen. It binds the banner, the
  // director's fight start, the capture screen and the car's route to its
  // tutorials when it is created, so it comes after all of them.
  if (auto pf = platform::Assets::LoadTemplate(std::string(kTutorialTemplate))) {
    SceneObject& layer = platform::Clone(*pf, &canvasObject.transform());
    auto* tutorial = layer.GetInChildren<game::TutorialManager>(true);
    auto* hud = canvasObject.GetInChildren<game::InterfaceManager>(true);
    if (tutorial && hud)
      FillTutorialMasks(*tutorial, hud->object());
    else
      platform::Log::Error("city scene: the tutorial's masks need the tutorial and the HUD");
  }
}

std::string CityStateHash() {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return {};
  std::string s = platform::TextFormat::Format(
      "floor {0} shops {1} coin {2} diamond {3} level {4} exp {5} battle {6}",
      {game::GameData::currentFloor(), game::GameData::targetShopCount(), game::GameData::coin(),
       game::GameData::diamond(), game::GameData::level(), game::GameData::exp(), static_cast<int32_t>(battle->status)});
  if (game::CarController* car = game::CarController::instance.get()) {
    const platform::Vec3 p = car->object().transform().position();
    s += platform::TextFormat::Format(" car {0} {1} {2} {3}",
                                      {static_cast<int32_t>(car->status), static_cast<int64_t>(std::lround(p.x * 100)),
                                       static_cast<int64_t>(std::lround(p.y * 100)), static_cast<int64_t>(std::lround(p.z * 100))});
  }
  // The tutorial's progress, the one running and its step.
  if (game::TutorialManager* tutorial = game::TutorialManager::instance.get())
    s += platform::TextFormat::Format(" tutorial {0} {1} {2}", {game::GameData::localTutorialIndex(),
                                                                 static_cast<int32_t>(tutorial->status),
                                                                 tutorial->_currentStep});
  for (const auto* list : {&battle->players, &battle->enemys, &battle->polices})
    for (const auto& f : *list)
      if (f) s += platform::TextFormat::Format(" {0}", {static_cast<int64_t>(std::llround(f->currentHp() * 100))});
  return platform::Md5Hex(s);
}

}  // namespace content
