// The town player's lesser errands: what a player does now and then besides
// the missions and the buildings. On the map screen's look: the options'
// cloud buttons, the tips list, a tap on the mini map for the guide line,
// the skill page's tabs and refusals, the next town's info page held open
// while its traffic plays. On arriving at a map: a bite at the food cart
// when hurt, and now and then a look into the car shop (the car raised by
// its upgrade button when the coins allow), both through the stands' HUD
// button.
#include "TownPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "PlayerInput.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/MapGuideLine.h"

namespace content {
namespace {

bool Shown(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }

platform::SceneObject* Child(platform::SceneObject* parent, std::string_view path) {
  if (!Shown(parent)) return nullptr;
  platform::Transform* t = parent->transform().Find(path);
  return t ? &t->object() : nullptr;
}

// The street's car shot to a wreck: the car shop puts it back on its wheels.
bool CarWrecked() {
  auto* car = game::CarController::GetInstance().get();
  return car && !car->isAlive;
}

int64_t Coins() { return game::StaticHelper::GetUserProfile()->getUserCoins(); }

game::OneShopScript* OpenShop() {
  auto* hub = game::NewShopUIScript::GetInstance().get();
  game::OneShopScript* shop = hub ? hub->oneShop.get() : nullptr;
  return shop && Shown(&shop->object()) ? shop : nullptr;
}

std::shared_ptr<game::UserWeapon> Worn(int32_t slot) {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  const auto at = worn.find(slot);
  return at == worn.end() ? nullptr : at->second;
}

// The coins pay the worn car's next level on top of `keep` and the worn
// gun's next level (the guns come first).
bool CarLevelPaid(const game::UserWeapon& car, float keep) {
  auto gun = Worn(1);
  const float gunNext = gun && gun->getLevel() >= 1 ? game::VelkFormula::GetWeaponUpgradeCost(*gun) : 0.0f;
  return static_cast<float>(Coins()) >= keep + gunNext + game::VelkFormula::GetWeaponUpgradeCost(car);
}

}  // namespace

void TownPlayer::AddTourTaps() {
  using On = PageTap::On;
  using Kind = PageTap::Kind;
  // The cloud buttons before the options page's close: the profile put up,
  // then asked for back.
  const auto close = std::find_if(pageTaps_.begin(), pageTaps_.end(),
                                  [](const PageTap& t) { return t.on == On::Options && t.path == "OptionClose"; });
  pageTaps_.insert(close, {{On::Options, "Scaler/UploadBtn"}, {On::Options, "Scaler/DownloadBtn"}});
  // The tips list slides out; the mini map's icon tapped meanwhile; the
  // list slid back in.
  pageTaps_.push_back({On::Screen, "tipsBtn"});
  pageTaps_.push_back({On::Screen, "MiniMapTab"});
  pageTaps_.push_back({On::Screen, "", Kind::MapPick});
  pageTaps_.push_back({On::Screen, "tipsBtn"});
  // The skill page's weapon tabs, then back to the general one. With no
  // point left the upgrade button only says so; on the first look the reset
  // (nothing spent yet) says so too.
  pageTaps_.push_back({On::Screen, "SkillTab"});
  for (int page : {1, 2, 3, 4, 0}) pageTaps_.push_back({On::Screen, "SkillPage/Panel/PageBtn_" + std::to_string(page)});
  if (game::VelkFormula::GetSKilPointLeft() < 1) pageTaps_.push_back({On::Screen, "SkillPage/Panel/UpgradeBtn"});
  if (mapScreens_ == 1) pageTaps_.push_back({On::Screen, "SkillPage/Panel/ResetBtn"});
  pageTaps_.push_back({On::Screen, "SkillPage/SkillClose"});
}

bool TownPlayer::PickOnMiniMap(game::BigMapViewScript& screen, double now) {
  auto* map = screen.minimap.get();
  auto* camera = screen.CamII.get();
  auto* scroll = screen.MiniScroll.get();
  if (!map || !camera || !scroll || !Shown(&scroll->object()) || !Shown(&camera->object())) return false;
  const platform::Rect area = scroll->object().Get<platform::UiRect>()->screenRect();
  // The icons that show on the map's surface; a giver's first.
  auto* stands = game::CityObjectScript::GetInstance().get();
  auto isGiver = [stands](const platform::SceneObject* held) {
    if (!stands || !held) return false;
    for (auto& giver : stands->MissionNPC_Stand)
      if (giver.get() && &giver->object() == held) return true;
    return false;
  };
  int best = -1;
  platform::Vec2 at{};
  for (size_t i = 0; i < map->icons.size(); ++i) {
    platform::SceneObject* icon = map->icons[i].get();
    if (!Shown(icon)) continue;
    const platform::Vec3 p = camera->WorldToScreenPoint(icon->transform().position());
    const platform::Vec2 spot{p.x, p.y};
    if (p.z <= 0 || !area.Contains(spot) || !BotHands::Picks(spot, scroll->object())) continue;
    const int rank = i < map->iconHolder.size() && isGiver(map->iconHolder[i].get()) ? 2 : 1;
    if (rank > best) {
      best = rank;
      at = spot;
    }
  }
  if (best < 0 || !listHands_.TapPicked(at, scroll->object())) return false;
  lastTap_ = now;
  ++guideLinesDrawn_;
  return true;
}

bool TownPlayer::HoldInfoPage(double now) {
  if (mapScreens_ % kPagesEvery != 1) return false;
  auto* screen = game::BigMapViewScript::GetInstance().get();
  auto* page = screen ? screen->cityInfoPage.get() : nullptr;
  if (!page || !screen->isCityInfo) return false;
  if (infoHeldSince_ < 0) {
    infoHeldSince_ = now;
    since_ = now;  // the screen's limit counts from here
    ++infoPagesHeld_;
  }
  if (now - infoHeldSince_ < kInfoHold) return true;
  infoHeldSince_ = -1;
  return false;
}

bool TownPlayer::VisitStand(game::NPCStandScript* stand, double now) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  // The panel another stand opened on the way (the food cart's beside the
  // car shop's) is walked past: its button would buy what it offers.
  if (hud && Shown(hud->NPCInter_UI.get()) && (!stand || stand->isPlayerNear)) {
    Stop();
    if (now - lastTap_ >= kScreenStep && Tap(Child(hud->NPCInter_UI.get(), "NPCInter_Btn"), now)) return false;
    return true;
  }
  if (!stand || !Shown(&stand->object())) return false;
  WalkTo(stand->object().transform().position(), kStandReach);
  return true;
}

bool TownPlayer::StreetErrand(double now) {
  game::PlayerController& p = *game::PlayerController::GetInstance();
  auto* stands = game::CityObjectScript::GetInstance().get();
  if (errand_ == Errand::None) {
    ++arrivals_;
    if (!stands) return false;
    if (p.MaxHealth > 0 && p.Health < kHungry * p.MaxHealth && Coins() >= kMeatPrice && stands->FoodCart_Stand.get() &&
        Shown(&stands->FoodCart_Stand->object()))
      errand_ = Errand::Meat;
    else if ((arrivals_ - carShopAt_ >= kCarShopEvery || CarWrecked()) && stands->Car_Stand.get() &&
             Shown(&stands->Car_Stand->object()))
      errand_ = Errand::CarShop;
    else
      return false;
    if (errand_ == Errand::CarShop && CarWrecked()) ++wreckRepairs_;
    if (errand_ == Errand::CarShop) carShopAt_ = arrivals_;
    errandSince_ = now;
    errandStep_ = 0;
  }
  const auto over = [this] {
    Stop();
    errand_ = Errand::None;
    return false;
  };
  const bool late = now - errandSince_ >= kWalkLimit;
  if (errand_ == Errand::Meat) {
    switch (errandStep_) {
      case 0:
        if (late) {
          ++walksGivenUp_;
          return over();
        }
        if (!VisitStand(stands ? stands->FoodCart_Stand.get() : nullptr, now)) {
          healthAtBite_ = p.Health;
          errandStep_ = 1;
        }
        return true;
      default:
        // The meat in hand until it is eaten.
        Stop();
        if ((p.IsEating || now - lastTap_ < kScreenStep) && !late) return true;
        if (p.Health > healthAtBite_) ++meatsEaten_;
        return over();
    }
  }
  // The car shop: its stand's button, the car page, the worn car raised
  // while the coins hold beyond the buildings' and guns' share, its exit.
  game::OneShopScript* shop = OpenShop();
  switch (errandStep_) {
    case 0:
      if (shop) {
        ++carShopVisits_;
        carLevelsThisVisit_ = 0;
        boxTapped_ = false;
        errandSince_ = now;
        errandStep_ = 1;
        return true;
      }
      if (late) {
        ++walksGivenUp_;
        return over();
      }
      VisitStand(stands ? stands->Car_Stand.get() : nullptr, now);
      return true;
    case 1: {
      if (!shop) {
        errandStep_ = 2;
        return true;
      }
      Stop();
      if (now - lastTap_ < kScreenStep) return true;
      // The worn car: its box first when the page shows another. It is
      // raised from what the coins hold beyond the gun's next level, and not
      // while a map boss that beat the player waits (the guns come first).
      const std::shared_ptr<game::UserWeapon> mine = Worn(game::UserKey::Car_EquipPos_Id);
      auto shown = shop->displayWeapon;
      const bool owned = mine && shown == mine && mine->getLevel() >= 1;
      if (mine && !owned && !late && !boxTapped_)
        if (auto* grid = shop->allItemController.get())
          for (auto& ref : grid->cellList) {
            game::AllItemCell* cell = ref.get();
            if (!cell || !Shown(&cell->object())) continue;
            platform::Button* box = cell->weapon1 == mine ? cell->Down_Btn_1st.get()
                                    : cell->weapon2 == mine ? cell->Down_Btn_2nd.get()
                                                            : nullptr;
            if (box && Tap(&box->object(), now)) {
              boxTapped_ = true;
              return true;
            }
          }
      if (!late && owned && carLevelsThisVisit_ < kCarLevelsPerVisit && bossLostAtLevel_ < 0 &&
          CarLevelPaid(*shown, CoinsKept())) {
        const int32_t before = shown->getLevel();
        if (Tap(Child(shop->Info_Upgrade.get(), "UpgradeButton"), now)) {
          raisedCar_ = shown;
          carLevelAtTap_ = before;
          errandStep_ = 3;
        }
        return true;
      }
      Tap(shop->TheExit.get(), now);
      return true;
    }
    case 3:
      // What the tap raised, once it has landed.
      if (now - lastTap_ < kScreenStep) return true;
      if (raisedCar_ && raisedCar_->getLevel() > carLevelAtTap_) {
        ++carLevelsBought_;
        ++carLevelsThisVisit_;
      } else {
        carLevelsThisVisit_ = kCarLevelsPerVisit;  // the button did nothing: no more tries
      }
      raisedCar_ = nullptr;
      errandStep_ = 1;
      return true;
    default:
      // Out once the street is back.
      if (p.IsLockedStreetUI && !late) return true;
      return over();
  }
}

}  // namespace content
