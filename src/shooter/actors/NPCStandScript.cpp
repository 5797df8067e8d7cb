/*
 * Sets up a standing figure or a door spot and answers when the player walks into its zone or
 * leaves it. Set-up stores the kind in npcType and fits the tag, ring, zone size and visible parts
 * to it; PlayerComeIn later reads that kind to choose which panel, shop or mission to open, and
 * PlayerGoOut closes them again. isDoor separates the two forms: a figure turns towards a nearby
 * player each frame, a door does not. Call init before set-up, because it hides the ring and cart
 * that set-up may show.
 */
#include "shooter/actors/NPCStandScript.h"

#include <stdexcept>
#include <string>

#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/worldmap/MissionOpenerScript.h"

namespace game {

namespace {

using Type = UserKey::StandNPCType;

// An unknown id is logged and gives an empty string, so the panel still opens, with a blank in
// place of the words.
std::string Text(int32_t id) {
  try {
    return GameText::LangMap(id);
  } catch (const std::out_of_range& e) {
    platform::Log::Errorf("Stand text missing: {}", e.what());
    return {};
  }
}

// The action is handed to the HUD, not run here. Without a HUD it is dropped along with the texts.
void OpenPanel(const std::string& description, const std::string& caption, std::function<void()> action) {
  auto* hud = BattleUIManager::GetInstance().get();
  if (!hud) return;
  hud->SwitchNPCInterUI(true);
  hud->SetNPCInterDes(description, caption);
  hud->SetNPCInterReaction(std::move(action));
}

PlayerController* Player() { return PlayerController::GetInstance().get(); }

}  // namespace

NPCStandScript::NPCStandScript()
    : Shop(VelkUtils::MakeColor(0, 86, 255)),
      Mission(VelkUtils::MakeColor(0, 148, 34)),
      ForSale(VelkUtils::MakeColor(255, 174, 0)) {}

// ---- set-up --------------------------------------------------------------------------------------

void NPCStandScript::FindAnimator() {
  // An animator already held is kept, so the children are not searched again while the handle is
  // set.
  if (CharAni) return;
  // The last child that carries an animator.
  for (platform::Transform* child : transform().children())
    if (auto* a = child->object().GetInChildren<platform::AnimationController>(true)) CharAni = a;
}

// Unlike Setup_Enterance this leaves isFixed alone. A kind with no case here just gets its type
// stored and the idle animation; a weapon shop becomes a door, but its ring is not coloured on
// this path.
void NPCStandScript::Setup_Stand(StandNPCType type) {
  FindAnimator();
  if (auto* a = CharAni.get()) a->Play("idle");
  npcType = type;
  switch (type) {
    case Type::MissionNPC:
      DressBody(kMissionBody);
      object().SetTag("Mission");
      break;
    case Type::MeatNPC:
      DressBody(kMeatBody);
      object().SetTag(std::string(UserKey::Tag_Food));
      break;
    case Type::Talker:
      DressBody(kTalkerBody);
      break;
    case Type::WeaponShop:
      SetDoor();
      object().SetTag(std::string(UserKey::Tag_Weapon));
      break;
    default:
      break;
  }
}

// The look is found by a name built from the number: id 3 would ask for "buddy_3".
void NPCStandScript::DressBody(int32_t id) {
  isDoor = false;
  if (auto* body = HBN.get()) body->SetupBuddy("buddy_" + std::to_string(id));
  ShowRing(false);
  SetZone(kStandZone);
}

void NPCStandScript::Setup_Enterance(StandNPCType type) {
  // Must come before EntranceSetup, which returns at once while isFixed is false.
  isFixed = true;
  npcType = type;
  EntranceSetup();
}

void NPCStandScript::EntranceSetup() {
  if (!isFixed) return;
  // Tag and colour are chosen before anything is changed, so a kind that is no door leaves the
  // object exactly as it was.
  std::string_view tag;
  platform::Color color;
  switch (npcType) {
    case Type::MissionNPC: tag = UserKey::Tag_Mission_Rob; color = Mission; break;
    case Type::MeatNPC: tag = UserKey::Tag_Food; color = Shop; break;
    case Type::WeaponShop: tag = UserKey::Tag_Weapon; color = Shop; break;
    case Type::CarShop: tag = UserKey::Tag_Garage; color = Shop; break;
    case Type::Casino: tag = UserKey::Tag_Casino; color = ForSale; break;
    case Type::Motel: tag = UserKey::Tag_Hotel; color = ForSale; break;
    case Type::Weed: tag = UserKey::Tag_Weed; color = ForSale; break;
    case Type::Salon: tag = UserKey::Tag_Salon; color = ForSale; break;
    case Type::LandScape: tag = UserKey::Tag_LandScape; color = ForSale; break;
    default: return;  // talkers and tutorial spots are no doors
  }
  SetDoor();
  // Has to follow SetDoor, which has just hidden both the character and the cart.
  if (npcType == Type::MeatNPC) {
    // The vendor stands at his cart.
    ShowCharacter(true);
    ShowCart(true);
  }
  Ring(color);
  object().SetTag(std::string(tag));
}

// Hides the character's own object but switches this one on, so the spot can still be entered. The
// ring is shown in whatever colour it has; EntranceSetup colours it afterwards.
void NPCStandScript::SetDoor() {
  isDoor = true;
  ShowCharacter(false);
  ShowRing(true);
  SetZone(kDoorZone);
  if (auto* a = agent.get()) a->SetEnabled(false);
  object().SetActive(true);
  ShowCart(false);
}

// The callback stays stored after it runs, so it is called again at each entry. No tag or zone is
// set here.
void NPCStandScript::Setup_Sudden(std::function<void()> callback) {
  isFixed = true;
  npcType = Type::Sudden;
  EnterCall = std::move(callback);
}

// Call it after set-up, which writes a tag of its own. Other numbers keep the present tag: 3 gives
// the kill tag and 10000 the boss tag, while 0 or 12 change nothing.
void NPCStandScript::SetMission(int32_t missionType) {
  if (missionType == 1)
    object().SetTag(std::string(UserKey::Tag_Mission_Rob));
  else if (missionType == 2)
    object().SetTag(std::string(UserKey::Tag_Mission_Car));
  else if (missionType == 3)
    object().SetTag(std::string(UserKey::Tag_Mission_Kill));
  else if (missionType >= 10000)
    object().SetTag(std::string(UserKey::Tag_Boss_Fight));
}

void NPCStandScript::init() {
  // The agent must not steer the rotation, since OnUpdate turns the figure by hand.
  if (auto* a = agent.get()) a->SetUpdateRotation(false);
  ShowRing(false);
  ShowCart(false);
}

void NPCStandScript::dataInput_Shop() { ShowCharacter(false); }

void NPCStandScript::SetZone(float side) {
  // Width and depth become the same side length; the height stays as it was.
  if (auto* zone = TheColl.get()) zone->SetSize({side, zone->size().y, side});
}

void NPCStandScript::ShowCharacter(bool on) {
  if (auto* body = HBN.get()) body->object().SetActive(on);
}

void NPCStandScript::ShowRing(bool on) {
  if (auto* ring = EntanceZone.get()) ring->object().SetActive(on);
}

void NPCStandScript::ShowCart(bool on) {
  if (auto* cart = FoodCart.get()) cart->SetActive(on);
}

void NPCStandScript::Ring(platform::Color color) {
  if (auto* ring = EntanceZone.get()) ring->ChangeColor(color);
}

// ---- the player in the zone -------------------------------------------------------------------------

void NPCStandScript::PlayerComeIn() {
  // Set before the kind is looked at, so a figure turns to the player even when it has nothing to
  // offer.
  isPlayerNear = true;
  SetNPCInteraction();
}

void NPCStandScript::SetNPCInteraction() {
  switch (npcType) {
    case Type::MissionNPC: {
      // A giver passed during a mission (on foot or in the car) offers
      // nothing: its Play would build a second mission over the first and
      // leave the first one's points and guards standing in the street.
      if (auto* missions = CityMissionScript::GetInstance().get(); missions && missions->IsPlayingMission()) return;
      // The object's name carries the mission slot: "7" opens slot 7, while a name that is no
      // number is logged and opens nothing. Renaming the object therefore changes its mission.
      int32_t slot = 0;
      if (!platform::TextFormat::TryParseInt(object().name(), slot)) {
        platform::Log::Errorf("Mission door '{}' is not named by its slot", object().name());
        return;
      }
      if (auto* opener = MissionOpenerScript::GetInstance().get()) opener->Setup(slot);
      break;
    }
    case Type::MeatNPC:
      // The action looks the player up when it runs instead of keeping a pointer, so a player gone
      // by then is simply skipped.
      OpenPanel(Text(kMeatText), Text(kEatText), [] {
        if (auto* p = Player()) p->EatTheMeat();
      });
      break;
    case Type::Talker:
      OpenPanel("Guy", "Talk", [] {
        if (auto* p = Player()) p->Talk();
      });
      break;
    case Type::Sudden:
      // Calling an empty std::function throws, so a spot with no callback must be passed over.
      if (EnterCall) EnterCall();
      break;
    case Type::WeaponShop:
      OpenPanel(Text(kWeaponShopText), Text(kEnterText), [] {
        if (auto* p = Player()) p->EnterShop(0);
      });
      break;
    case Type::CarShop:
      OpenPanel(Text(kCarShopText), Text(kEnterText), [] {
        if (auto* p = Player()) p->EnterShop_Car();
      });
      break;
    // The number is the building's index within the current town, so these five must keep the
    // order of the town's building data.
    case Type::Casino: OpenBuilding(0); break;
    case Type::Motel: OpenBuilding(1); break;
    case Type::Weed: OpenBuilding(2); break;
    case Type::Salon: OpenBuilding(3); break;
    case Type::LandScape: OpenBuilding(4); break;
    default: break;
  }
}

void NPCStandScript::OpenBuilding(int32_t index) {
  auto* buyer = BuildingBuyer::GetInstance().get();
  auto* town = BigMapCenter::GetInstance().get();
  if (!buyer || !town) return;
  // A town without this building makes the lookup throw; it is logged and no purchase panel is set
  // up.
  try {
    buyer->Setup(StaticHelper::GetCityBuilding(town->GetCurrentCityId(), index));
  } catch (const std::out_of_range& e) {
    platform::Log::Errorf("Town building {} of town {} missing: {}", index, town->GetCurrentCityId(), e.what());
  }
}

void NPCStandScript::PlayerGoOut() {
  isPlayerNear = false;
  if (auto* hud = BattleUIManager::GetInstance().get()) {
    hud->SwitchNPCInterUI(false);
    // Replaces the last panel's action with one that does nothing, so a late press cannot run it
    // after the player has left.
    hud->SetNPCInterReaction([] {});
  }
  // Opener and buyer are both told to close, whatever the kind, so nothing has to remember which
  // one was opened.
  if (auto* opener = MissionOpenerScript::GetInstance().get()) opener->DelayExit();
  if (auto* buyer = BuildingBuyer::GetInstance().get()) buyer->PressExit();
}

void NPCStandScript::OnUpdate() {
  if (!isPlayerNear || isDoor) return;
  auto* p = Player();
  if (!p) return;
  platform::SceneObject* body = p->MoveBody.get();
  // Aims at the player's moving body when there is one, otherwise at the player object itself.
  transform().LookAt(body ? body->transform().position() : p->transform().position());
  // Upright: no tilt about the sideways axis.
  platform::Vec3 e = transform().localEulerAngles();
  // Drops just the x angle that LookAt gives for a higher or lower target: (20, 90, 0) becomes (0,
  // 90, 0).
  transform().SetLocalEulerAngles({0, e.y, e.z});
}

}  // namespace game
