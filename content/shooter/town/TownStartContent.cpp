#include "shooter/town/TownStartContent.h"

#include "UiBuild.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PostEffects.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "shooter/base/NewShopScript.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/TownTutorContent.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace content {
namespace {

using platform::SceneObject;

// Canvases by what must lie on top: the HUD (0), the shop pages, the
// tutorial overlay, the chooser.
constexpr int32_t kHubOrder = 10, kTutorOrder = 20, kChooserOrder = 30;

SceneObject& Canvas(const char* name, int32_t order) {
  auto& c = SceneObject::Create(name);
  c.Add<platform::UiRect>().SetSize({1334, 750});
  c.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  c.Add<platform::UiCanvas>().SetSortOrder(order);
  return c;
}

platform::Ref<platform::PostEffects> Effects(SceneObject* camera) {
  if (!camera) return {};
  auto* fx = camera->Get<platform::PostEffects>();
  return fx ? *fx : camera->Add<platform::PostEffects>();
}

game::CameraPPBDetector& PlaceChooser(game::NewTutorScript& tutor) {
  auto& canvas = Canvas(kChooserCanvas, kChooserOrder);
  // The fields are set before it is created, as the scene has them.
  canvas.SetActive(false);
  auto& chooser = canvas.Add<game::CameraPPBDetector>();
  auto& panel = UiObject("SSAOsetter", canvas, {0, 0}, {700, 360});
  panel.Add<platform::Image>().SetColor({0, 0, 0, 0.8f});
  UiLabel("Title", panel, {0, 110}, {640, 60}, "Better view?");
  TappableButton("Use", panel, chooser, [](game::CameraPPBDetector& c) { c.PressUse_tutor(); }, {-150, -80});
  TappableButton("NotUse", panel, chooser, [](game::CameraPPBDetector& c) { c.PressNotUse_tutor(); }, {150, -80});
  chooser.SSAOsetter_rect = panel.Get<platform::UiRect>();
  // The player's camera and the tutorial camera follow the choice.
  if (auto* player = game::PlayerController::GetInstance().get()) chooser.CamList.push_back(Effects(player->TheCam.get()));
  if (auto* cam = tutor.TutorCam.get()) chooser.CamList.push_back(Effects(&cam->object()));
  canvas.SetActive(true);
  return chooser;
}

// The shop interiors of the 3D town: the weapon shop (0) and the garage (1),
// each with the spot the shop camera takes inside. All start switched off.
void PlaceShopInteriors() {
  auto& root = SceneObject::Create("NewShop");
  root.SetActive(false);
  auto& shops = root.Add<game::NewShopScript>();
  auto& group = SceneObject::Create("TheShopGroup", &root);
  shops.TheShopGroup = group;
  const char* names[] = {"WeaponShopInside", "GarageInside"};
  for (int i = 0; i < 2; ++i) {
    auto& inside = SceneObject::Create(names[i], &group);
    inside.transform().SetLocalPosition({0, -200.0f - 40.0f * static_cast<float>(i), 0});
    auto& spot = SceneObject::Create("CamPos", &inside);
    spot.transform().SetLocalPosition({0, 2, -6});
    shops.TheShop.emplace_back(inside);
    shops.TheCamPos.emplace_back(spot);
  }
  auto& cam = SceneObject::Create("ShopCam", &group);
  cam.Add<platform::Camera>();
  shops.TheCam = cam;
  root.SetActive(true);
}

}  // namespace

void PlaceTownStart(SceneObject& root) {
  auto* start = root.Get<game::KavoCenter>();
  if (!start) return;
  start->isForceGoTutor = false;
  start->TutorId = -1;
  start->isForceGoTown = false;
  start->isClearAllTutor = false;

  auto& hub = Canvas("NewShopUICanvas", kHubOrder);
  hub.SetActive(false);
  hub.Add<game::NewShopUIScript>();
  hub.SetActive(true);
  PlaceShopInteriors();

  auto& tutor = PlaceNewTutor(Canvas(kTutorCanvas, kTutorOrder));
  tutor.object().SetActive(false);
  start->NewTutor = tutor;
  PlaceChooser(tutor);
}

}  // namespace content
