// The town's standing figures and door spots: set-ups by kind, their rings
// and tags, what they offer when the player walks into their zone, and
// leaving it.
#include <gtest/gtest.h>

#include <string>

#include "ActorFixture.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/actors/SmallBossContent.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/worldmap/MissionOpenerScript.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;
using Type = UserKey::StandNPCType;

// Each test starts from the small scene built here: a hidden interaction panel, a mission popup, a
// building buyer and a town. Tests then copy a figure with Stand(), choose its kind through one of
// the Setup_ calls, and bring the player in either by PlayerComeIn() on the figure or by
// identify_Enter() on the player with the figure's zone. The second way also covers the step from
// the zone object to its figure.
class StandTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    content::RegisterSmallBossTemplates();
    auto& panel = SceneObject::Create("NPCInter", &hud->object());
    // Starts hidden, so a later PanelShown() that returns true must come from the figure under
    // test.
    panel.SetActive(false);
    hud->NPCInter_UI = panel;
    hud->NPCInter_Des = SceneObject::Create("Des", &panel).Add<platform::Label>();
    hud->NPCInter_BtnDes = SceneObject::Create("Btn", &panel).Add<platform::Label>();
    opener = &SceneObject::Create("Opener").Add<MissionOpenerScript>();
    buyer = &SceneObject::Create("Buyer").Add<BuildingBuyer>();
    buyer->Scaler = SceneObject::Create("Scaler", &buyer->object()).Add<platform::UiRect>();
    town = &SceneObject::Create("Town").Add<BigMapCenter>();
    // Each text carries its own id, so a label reading "text 15000003" proves which entry was
    // looked up, not just that some text was set.
    for (int32_t id : {15000003, 15000007, 15000028, 15000039, 15000040})
      GameLanguageManager::languageMap[id] = "text " + std::to_string(id);
    // The new components get one frame before the test body starts using them.
    Frames(1);
  }
  // Copies the shared template under a chosen name. The name matters for mission doors, which take
  // their slot number from it. The tag is reset so that a tag seen after a set-up was put there by
  // that set-up.
  NPCStandScript& Stand(const std::string& name = "Stand") {
    NPCStandScript& s = Copy<NPCStandScript>(content::kStandTemplate);
    s.object().SetName(name);
    s.object().SetTag("Untagged");
    return s;
  }
  static SceneObject& Zone(NPCStandScript& s) { return s.TheColl->object(); }
  // Reads the max end of the ring's start colour, so colour checks made through this say nothing
  // about the min end.
  static platform::Color RingColor(const NPCStandScript& s) { return s.EntanceZone->ring1->startColor.max; }
  bool PanelShown() const { return hud->NPCInter_UI->activeSelf(); }
  MissionOpenerScript* opener = nullptr;
  BuildingBuyer* buyer = nullptr;
  BigMapCenter* town = nullptr;
};

// ---- set-ups --------------------------------------------------------------------------------------

TEST_F(StandTest, EachEntranceKindBecomesADoorWithItsRingAndTag) {
  // One row per kind: the tag and ring colour its door must end up with. Mission doors have a
  // colour of their own, vendor and shops share one, and the buildings that can be bought share
  // another.
  struct Case {
    Type::Value type;
    const char* tag;
    platform::Color ring;
  };
  const platform::Color shop = VelkUtils::MakeColor(0, 86, 255);
  const platform::Color forSale = VelkUtils::MakeColor(255, 174, 0);
  const Case cases[] = {{Type::MissionNPC, "Mission_Rob", VelkUtils::MakeColor(0, 148, 34)},
                        {Type::MeatNPC, "Food", shop},
                        {Type::WeaponShop, "Weapon", shop},
                        {Type::CarShop, "Garage", shop},
                        {Type::Casino, "Casino", forSale},
                        {Type::Motel, "Hotel", forSale},
                        {Type::Weed, "Weed", forSale},
                        {Type::Salon, "Salon", forSale},
                        {Type::LandScape, "LandScape", forSale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    NPCStandScript& s = Stand();
    // Read before the set-up recolours the ring, since the alpha must survive the change. The
    // alpha of the table's colours is not compared.
    const float alpha = s.EntanceZone->ring1->startColor.max.a;
    s.Setup_Enterance(c.type);
    EXPECT_TRUE(s.isFixed);
    EXPECT_TRUE(s.isDoor);
    EXPECT_EQ(s.npcType, c.type);
    EXPECT_EQ(s.object().tag(), c.tag);
    platform::Color ring = RingColor(s);
    EXPECT_FLOAT_EQ(ring.r, c.ring.r);
    EXPECT_FLOAT_EQ(ring.g, c.ring.g);
    EXPECT_FLOAT_EQ(ring.b, c.ring.b);
    EXPECT_FLOAT_EQ(ring.a, alpha);  // the ring keeps its own alpha
    EXPECT_TRUE(s.EntanceZone->object().activeSelf());
    // A door's zone is 3.5 wide and deep; a figure made by Setup_Stand gets 4.5 instead.
    EXPECT_EQ(s.TheColl->size(), (Vec3{3.5f, 2, 3.5f}));
    EXPECT_FALSE(s.agent->enabled());
    // Only the meat vendor stands at his cart.
    const bool vendor = c.type == Type::MeatNPC;
    EXPECT_EQ(s.HBN->object().activeSelf(), vendor);
    EXPECT_EQ(s.FoodCart->activeSelf(), vendor);
  }
}

// Going through Setup_Enterance does not by itself make a door: these two kinds become fixed but
// get no door flag, tag or visible ring.
TEST_F(StandTest, TalkersAndTutorialSpotsAreNoDoors) {
  for (Type::Value type : {Type::Talker, Type::Sudden}) {
    NPCStandScript& s = Stand();
    s.Setup_Enterance(type);
    EXPECT_TRUE(s.isFixed);
    EXPECT_FALSE(s.isDoor);
    EXPECT_EQ(s.object().tag(), "Untagged");
    EXPECT_FALSE(s.EntanceZone->object().activeSelf());
  }
}

// The same kinds give other results here than through Setup_Enterance: MissionNPC is tagged
// "Mission" instead of "Mission_Rob", and neither isFixed nor the ring is switched on. The talker
// gets no tag of its own and so stays "Untagged".
TEST_F(StandTest, StandingFiguresAreDressedAndKeepOrTakeTheirTags) {
  struct Case {
    Type::Value type;
    const char* body;
    const char* tag;
  };
  const Case cases[] = {{Type::MissionNPC, "buddy_3", "Mission"},
                        {Type::MeatNPC, "buddy_5", "Food"},
                        {Type::Talker, "buddy_3", "Untagged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    NPCStandScript& s = Stand();
    s.Setup_Stand(c.type);
    EXPECT_FALSE(s.isDoor);
    EXPECT_FALSE(s.isFixed);
    EXPECT_EQ(s.HBN->bodyName, std::string(HumanBodyNode::kCharacterTemplatePrefix) + c.body);
    EXPECT_EQ(s.object().tag(), c.tag);
    EXPECT_FALSE(s.EntanceZone->object().activeSelf());
    EXPECT_EQ(s.TheColl->size(), (Vec3{4.5f, 2, 4.5f}));
    EXPECT_TRUE(s.CharAni->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  }
}

TEST_F(StandTest, AStandingWeaponShopIsADoorWithoutTheShopColour) {
  NPCStandScript& s = Stand();
  // Taken before the set-up, because the template's own colour is what must remain afterwards.
  const platform::Color before = RingColor(s);
  s.Setup_Stand(Type::WeaponShop);
  EXPECT_TRUE(s.isDoor);
  EXPECT_EQ(s.object().tag(), "Weapon");
  EXPECT_EQ(RingColor(s), before);
  EXPECT_FALSE(s.HBN->object().activeSelf());
}

TEST_F(StandTest, MissionDoorsAreTaggedByTheirMissionKind) {
  NPCStandScript& s = Stand();
  // The cases pin the limits: 1 and 2 have their own tags, 3 up to 9999 share "Mission_Kill", and
  // 10000 upwards is a boss. One figure runs through the whole list, so the second 2, coming after
  // 10000, shows that a boss tag is replaced again.
  const std::pair<int32_t, const char*> cases[] = {{1, "Mission_Rob"}, {2, "Mission_Car"}, {3, "Mission_Kill"},
                                                   {4, "Mission_Kill"}, {9999, "Mission_Kill"}, {10000, "BossFight"},
                                                   {2, "Mission_Car"}, {20001, "BossFight"}};
  for (auto [kind, tag] : cases) {
    s.SetMission(kind);
    EXPECT_EQ(s.object().tag(), tag) << kind;
  }
}

// ---- the player's approach ----------------------------------------------------------------------

TEST_F(StandTest, ThePlayersEncounterBoxOpensTheShopPanelAndLeavingClosesIt) {
  NPCStandScript& s = Stand();
  s.Setup_Enterance(Type::WeaponShop);
  // An ASSERT, because the steps below depend on the zone being recognisable as an encounter box.
  ASSERT_NE(Zone(s).name().find("_EncounterBox"), std::string::npos);
  player->identify_Enter(Zone(s));
  EXPECT_TRUE(s.isPlayerNear);
  EXPECT_EQ(player->talkingNpc.get(), &s);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(hud->NPCInter_Des->text(), "text 15000003");
  EXPECT_EQ(hud->NPCInter_BtnDes->text(), "text 15000007");
  // Leaving undoes all that entering set: the near flag, the player's reference to the figure and
  // the panel. It also starts the mission popup's close, even though a shop was entered here.
  player->identify_Exit(Zone(s));
  EXPECT_FALSE(s.isPlayerNear);
  EXPECT_FALSE(player->talkingNpc);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(platform::Tweens::IsTweening(opener->tweenId_Mover));  // the popup's delayed close
}

TEST_F(StandTest, TheCarShopAndTheTalkerOfferTheirOwnTexts) {
  NPCStandScript& car = Stand();
  car.Setup_Enterance(Type::CarShop);
  car.PlayerComeIn();
  EXPECT_EQ(hud->NPCInter_Des->text(), "text 15000028");
  EXPECT_EQ(hud->NPCInter_BtnDes->text(), "text 15000007");
  // Closes the car shop's offer first, so the panel seen below was opened by the talker.
  car.PlayerGoOut();
  NPCStandScript& talker = Stand();
  talker.Setup_Stand(Type::Talker);
  talker.PlayerComeIn();
  EXPECT_TRUE(PanelShown());
  // The talker's texts are fixed words and do not come from the language map.
  EXPECT_EQ(hud->NPCInter_Des->text(), "Guy");
  EXPECT_EQ(hud->NPCInter_BtnDes->text(), "Talk");
  hud->PressInteractive();  // talking does nothing
  EXPECT_TRUE(PanelShown());
}

TEST_F(StandTest, TheMeatVendorsButtonFeedsThePlayerAndLeavingDisarmsIt) {
  profile->setUserCoins(100);
  NPCStandScript& s = Stand();
  s.Setup_Enterance(Type::MeatNPC);
  player->identify_Enter(Zone(s));
  EXPECT_EQ(hud->NPCInter_Des->text(), "text 15000039");
  EXPECT_EQ(hud->NPCInter_BtnDes->text(), "text 15000040");
  hud->PressInteractive();
  // The meal costs 10, so 100 coins become 90. A button still armed after leaving could charge
  // again and bring the balance to 80, which the last check would catch.
  EXPECT_EQ(profile->getUserCoins(), 90);
  EXPECT_TRUE(player->IsEating);
  Seconds(2);
  player->identify_Exit(Zone(s));
  hud->PressInteractive();
  EXPECT_EQ(profile->getUserCoins(), 90);
}

TEST_F(StandTest, AMissionDoorOpensTheMissionOfItsSlot) {
  // The object's name is the slot: "2" leads to entry 2 of the town's mission map.
  NPCStandScript& s = Stand("2");
  s.Setup_Enterance(Type::MissionNPC);
  // The current town's slot 2 holds a mission, so the popup shows its row.
  BigMapCenter* center = BigMapCenter::GetInstance().get();
  // Uses the city the scene's town reports, or city 1 if there is no town, so that the test edits
  // the same mission map the door reads.
  auto town = StaticHelper::GetUserProfile()->getUserCityMap()->at(center ? center->GetCurrentCityId() : 1);
  town->getMissionMap()->at(2)->setIntValue(3);
  s.PlayerComeIn();
  EXPECT_EQ(opener->casheMission, town->getMissionMap()->at(2));
  // A mission door goes straight to the popup and leaves the interaction panel closed.
  EXPECT_FALSE(PanelShown());
  NPCStandScript& bad = Stand("Giver");
  bad.Setup_Enterance(Type::MissionNPC);
  // Cleared so that the mission left by the first door cannot be mistaken for one opened by the
  // second, whose name is no slot number.
  opener->casheMission = nullptr;
  bad.PlayerComeIn();
  EXPECT_EQ(opener->casheMission, nullptr);
  EXPECT_TRUE(platform::Log::Contains("Mission door 'Giver' is not named by its slot"));
}

TEST_F(StandTest, ABuildingDoorOpensThatBuildingOfTheCurrentTown) {
  town->CurrentCityId = 2;
  // The order matters: a kind's position is its building index in the town, so Casino is 0, Motel
  // 1 and LandScape 4.
  const Type::Value kinds[] = {Type::Casino, Type::Motel, Type::Weed, Type::Salon, Type::LandScape};
  for (int32_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    NPCStandScript& s = Stand();
    s.Setup_Enterance(kinds[k]);
    // Reset on each round, so a door that opens nothing fails instead of passing on the building
    // from the round before.
    buyer->casheShop = nullptr;
    s.PlayerComeIn();
    EXPECT_EQ(buyer->casheShop, StaticHelper::GetCityBuilding(2, k));
    s.PlayerGoOut();
  }
}

TEST_F(StandTest, ATutorialSpotRunsItsCallbackAndNothingWithoutOne) {
  NPCStandScript& s = Stand();
  // The callback counts by reference, so exactly one call per entry can be checked.
  int32_t calls = 0;
  s.Setup_Sudden([&] { ++calls; });
  player->identify_Enter(Zone(s));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(PanelShown());
  player->identify_Exit(Zone(s));
  NPCStandScript& empty = Stand();
  empty.Setup_Sudden(nullptr);
  empty.PlayerComeIn();
  // With a null callback the entry still counts: the figure notes the player as near and nothing
  // is called.
  EXPECT_TRUE(empty.isPlayerNear);
}

TEST_F(StandTest, AFigureFacesTheNearPlayerUprightAndADoorNeverTurns) {
  auto& body = SceneObject::Create("MoveBody");
  // Straight along x gives a heading of 90 degrees. The height of 3 is deliberate: aiming directly
  // at the body would also tilt the figure by about 17 degrees, and the pitch check below expects
  // 0.
  body.transform().SetPosition({10, 3, 0});
  player->MoveBody = body;
  NPCStandScript& figure = Stand();
  figure.Setup_Stand(Type::Talker);
  NPCStandScript& door = Stand();
  door.Setup_Enterance(Type::CarShop);
  Frames(1);
  EXPECT_NEAR(figure.transform().eulerAngles().y, 0, 1e-3);  // not near yet
  figure.PlayerComeIn();
  door.PlayerComeIn();
  // The turn happens in the frame update, not in PlayerComeIn(), and one frame is enough to
  // complete it.
  Frames(1);
  EXPECT_NEAR(figure.transform().eulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(figure.transform().localEulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(door.transform().eulerAngles().y, 0, 1e-3);
}

TEST_F(StandTest, AnEncounterBoxWithoutAFigureIsLoggedAndIgnored) {
  auto& box = SceneObject::Create("Lost_EncounterBox");
  // The box has a reflector but no figure to lead to. Entering must log its name and leave the
  // player's talkingNpc empty.
  box.Add<CollisionReflector_V>();
  player->identify_Enter(box);
  EXPECT_FALSE(player->talkingNpc);
  EXPECT_TRUE(platform::Log::Contains("Encounter box 'Lost_EncounterBox' leads to no standing figure"));
  player->identify_Exit(box);  // leaving a box never entered is harmless
  EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace game::testing
