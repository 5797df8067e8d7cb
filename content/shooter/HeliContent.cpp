#include "shooter/HeliContent.h"

#include <string>

#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/MiniGunScript.h"

namespace content {
namespace {

using platform::SceneObject;

// Model `type`: a hull with its main and tail rotors.
void BuildModel(SceneObject& root, int type) {
  root.SetName("Heli_" + std::to_string(type));
  SceneObject::Create("Hull", &root);
  SceneObject::Create("main_rotor", &root).transform().SetLocalPosition({0, 2, 0});
  SceneObject::Create("tail_rotor", &root).transform().SetLocalPosition({0, 1, -5});
}

void BuildMiniGun(SceneObject& root) {
  root.SetName("MiniGun");
  auto& gun = root.Add<game::MiniGunScript>();
  auto& tube = SceneObject::Create("Tube", &root);
  gun.Tube = tube;
  auto& muzzle = SceneObject::Create("ShotPos", &tube);
  muzzle.transform().SetLocalPosition({0, 0, 1});
  gun.ShotPos = muzzle;
  gun.ShotLight = SceneObject::Create("ShotLight", &muzzle).Add<platform::ParticleEmitter>();
}

}  // namespace

void RegisterHeliTemplates() {
  for (int type = 0; type <= 1; ++type)
    platform::Assets::RegisterTemplate("Prefabs/Car/Heli_" + std::to_string(type),
                                       [type](SceneObject& r) { BuildModel(r, type); });
  platform::Assets::RegisterTemplate(kMiniGunTemplate, BuildMiniGun);
}

void PlacePlayerHeli(SceneObject& root) {
  auto& o = SceneObject::Create("PlayerHeli", &root);
  o.transform().SetLocalPosition({0, 15, 0});
  auto& heli = o.Add<game::HeliController>();
  auto& tilt = SceneObject::Create("PartalPos", &o);
  heli.PartalPos = tilt;
  // It stands in the scene with the transport's model, so that a stage that
  // seats a side gunner without choosing a model still shows one and spins
  // its rotors; a stage that chooses loads its own in its place.
  auto& model = SceneObject::Create("Heli_0", &tilt);
  BuildModel(model, 0);
  model.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  heli.Body = model;
  if (auto* main = model.transform().Find("main_rotor")) heli.MainRotor = main->object();
  if (auto* tail = model.transform().Find("tail_rotor")) heli.TailRotor = tail->object();
  heli.PlayerPos = SceneObject::Create("PlayerPos", &tilt);
  auto& side = SceneObject::Create("PlayerPos_Side", &tilt);
  side.transform().SetLocalPosition({1.5f, 0, 0});
  heli.PlayerPos_Side = side;
  auto& muzzle = SceneObject::Create("ShootPos", &tilt);
  muzzle.transform().SetLocalPosition({0, -1, 3});
  heli.ShootPos = muzzle;
  auto& land = SceneObject::Create("PlayerLandPos", &o);
  land.transform().SetLocalPosition({0, -15, 0});
  heli.PlayerLandPos = land;
  // The boarding area on the ground under the helicopter: a player walking
  // into it is offered the enter button.
  auto& enter = SceneObject::Create("HeliEnterColl", &land);
  platform::Physics::AddBox(enter, {.size = {6, 4, 6}, .isTrigger = true});
  heli.Rods = SceneObject::Create("Rods", &o);
  // The probe stands apart so that warping it never moves the helicopter.
  auto& probe = SceneObject::Create("LandProbe", &root);
  heli.nma = probe.Add<platform::NavAgent>();
  o.SetActive(false);
  // Hidden until a stage seats the player: the scene names it meanwhile.
  game::HeliController::instance = heli;
}

}  // namespace content
