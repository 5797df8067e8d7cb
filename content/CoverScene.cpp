/*
 * Builds the cover screen by hand: first the visible objects, then the components that refer to
 * them, and last the button clicks. RegisterCoverResources has to run before BuildCoverScene,
 * which loads the same title paths back. The language number ties the parts together, as the title
 * pictures, the dropdown's options and the profile's language follow one order. At run time the
 * clicks go to the cover view handler, while the hooks component sets the menu from the profile.
 */
#include "CoverScene.h"

#include <memory>

#include "CoverSceneHooks.h"
#include "UiBuild.h"
#include "app/CoverScipt.h"
#include "app/CoverViewHandler.h"
#include "app/GameStartUpManager.h"
#include "fx/SpriteChooser.h"
#include "fx/UIClickEffect.h"
#include "fx/texts/GameTextLoader.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiCanvas.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;

namespace {

// The path doubles as the sprite's name, so a loaded sprite can be told by its path. Only name and
// size are set; no pixels are loaded here.
std::shared_ptr<platform::Sprite> MakeSprite(const char* path, Vec2 size) {
  auto s = std::make_shared<platform::Sprite>();
  s->name = path;
  s->size = size;
  return s;
}

}  // namespace

// Sizes and paths are paired by index: entry 1 registers the traditional Chinese title at 480 by
// 200. Another language needs an entry in both arrays and a higher loop bound.
void RegisterCoverResources() {
  const Vec2 sizes[] = {{600, 200}, {480, 200}, {480, 200}};
  for (int i = 0; i < 3; ++i)
    platform::Assets::Register<platform::Sprite>(kCoverTitleSprites[i], MakeSprite(kCoverTitleSprites[i], sizes[i]));
}

void BuildCoverScene() {
  // The save writer it needs is a service, made before this scene.
  SceneObject& startUp = SceneObject::Create(kStartUpObject);
  startUp.Add<game::GameStartUpManager>();

  platform::UiCanvas& canvas = platform::UiCanvas::Create("CoverCanvas");
  SceneObject& root = canvas.object();

  // Title picture, sized by the chosen language's picture.
  SceneObject& title = UiObject("GameName", root, {0, 150}, {600, 200});
  auto& titleImage = title.Add<platform::Image>();
  titleImage.SetSprite(platform::Assets::Load<platform::Sprite>(kCoverTitleSprites[0]));
  titleImage.pointerTarget = false;
  auto& chooser = title.Add<game::SpriteChooser>();
  // Filled in the order of kCoverTitleSprites, so the position in the list equals the language
  // number. Clearing first keeps that true whatever the list held before.
  chooser.item.clear();
  for (const char* path : kCoverTitleSprites) chooser.item.push_back(platform::Assets::Load<platform::Sprite>(path));

  // Start button with its blinking label.
  SceneObject& start = UiObject(kStartButtonObject, root, {0, -180}, {320, 96});
  start.Add<platform::Image>();
  auto& startButton = start.Add<platform::Button>();
  start.Add<game::UIClickEffect>();
  platform::Label& startText = UiLabel("StartText", start, {0, 0}, {320, 96}, "Start", 40);

  // Language choice.
  SceneObject& languageGroup = UiObject("LanguageGroup", root, {480, -300}, {300, 100});
  platform::Label& languageText = UiLabel("LanguageText", languageGroup, {0, 30}, {300, 40}, "");
  // The language label's one text, in the language shown.
  auto& languageLabel = languageText.object().Add<game::GameTextLoader>();
  languageLabel.languageIndex = game::CoverViewHandler::kLanguageTextId;
  languageLabel.isStart = true;
  SceneObject& menuObject = UiObject("LanguageMenu", languageGroup, {0, -20}, {260, 48});
  menuObject.Add<platform::Image>();
  auto& menu = menuObject.Add<platform::Dropdown>();
  menu.captionText = UiLabel("Caption", menuObject, {0, 0}, {260, 48}, "");
  // The order is part of the contract: CoverSceneHooks passes the profile's language number as the
  // selected index, so 2 has to be simplified Chinese.
  menu.SetOptions({"English", "繁體中文", "简体中文"});

  // Progress bar, hidden until start is pressed.
  SceneObject& progressGroup = UiObject("ProgressBarGroup", root, {0, -180}, {800, 60});
  SceneObject& barObject = UiObject("ProgressBar", progressGroup, {0, 0}, {800, 30});
  auto& bar = barObject.Add<platform::Image>();
  // A filled image shows a fraction of its width, so progress is drawn by changing the fill amount
  // and not the size. Zero matches the "0%" label below.
  bar.type = platform::ImageType::Filled;
  bar.fillMethod = platform::FillMethod::Horizontal;
  bar.SetFillAmount(0.0f);
  bar.pointerTarget = false;
  platform::Label& progressText = UiLabel("ProgressText", progressGroup, {0, 40}, {200, 40}, "0%");

  // Update popup: a panel scaled in, with the store button.
  SceneObject& versionGroup = UiObject("VersionGroup", root, {0, 0}, {1334, 750});
  // Black at 0.6 opacity over the 1334 by 750 area dims the cover behind the panel.
  versionGroup.Add<platform::Image>().SetColor({0, 0, 0, 0.6f});
  SceneObject& panel = UiObject("VersionPanel", versionGroup, {0, 0}, {640, 360});
  panel.Add<platform::Image>();
  UiLabel("VersionMessage", panel, {0, 60}, {600, 120}, "A new version is available.");
  SceneObject& upgrade = UiObject("UpgradeButton", panel, {0, -100}, {260, 80});
  upgrade.Add<platform::Image>();
  auto& upgradeButton = upgrade.Add<platform::Button>();
  UiLabel("UpgradeText", upgrade, {0, 0}, {260, 80}, "Update");
  // Built in full and then switched off, so the handler can be given its references now and the
  // popup needs no building later.
  versionGroup.SetActive(false);

  SceneObject& coverObject = SceneObject::Create("CoverView", &root);
  // The handler's parts are bound by hand from here on, so a part built above stays unknown to it
  // until it is assigned below.
  auto& cover = coverObject.Add<game::CoverViewHandler>();
  cover.languageText = languageText;
  cover.startText = startText;
  cover.startButton = start;
  cover.languageGroup = languageGroup;
  cover.progressBarGroup = progressGroup;
  cover.progressBar = bar;
  cover.progressText = progressText;
  cover.versionGroup = versionGroup;
  cover.versionUIGroup = panel;
  cover.languageMenu = menu;
  cover.gameNameImage = titleImage;

  auto& coverScript = coverObject.Add<game::CoverScipt>();
  // StartBtn takes the start label, not the button object.
  coverScript.StartBtn = startText;
  coverScript.Title = chooser;

  auto& hooks = coverObject.Add<CoverSceneHooks>();
  hooks.cover = cover;

  // The clicks capture a Ref and not the plain reference: if the handler is gone when a click
  // arrives, get() gives null and the click does nothing.
  platform::Ref<game::CoverViewHandler> view(cover);
  startButton.onClick.Subscribe(cover, [view] {
    if (auto* c = view.get()) c->StartButton();
  });
  upgradeButton.onClick.Subscribe(cover, [view] {
    if (auto* c = view.get()) c->LinkToUpgradeAppButton();
  });
}

}  // namespace content
