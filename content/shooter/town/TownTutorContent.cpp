/*
 * Builds three sets for the opening story in code: the ship yard, the tutorial overlay and the
 * tour of the first town. Each builder creates child objects, stores references to them in the
 * set's script, and calls the script's Init or OnCreate only after that, so a new field must be
 * filled before that call. The overlay and the tour are built at once under the object the caller
 * passes, and their script is returned. The ship yard is only registered as a template builder,
 * which fills the root it is handed.
 */
#include "shooter/town/TownTutorContent.h"

#include <string>

#include "UiBuild.h"
#include "platform/core/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/Map1TutorScript.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "shooter/worldmap/ShipYardScript.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

// A bare marker with no component, placed in `parent`'s local space; what it hangs under decides
// whether it moves.
platform::Ref<SceneObject> Spot(const std::string& name, SceneObject& parent, Vec3 at) {
  SceneObject& o = SceneObject::Create(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

// A walk-in area: the player's encounter box leads to its stand.
game::NPCStandScript& Area(const std::string& name, SceneObject& parent, Vec3 at) {
  SceneObject& o = SceneObject::Create(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& stand = o.Add<game::NPCStandScript>();
  // The trigger sits on a child and reports overlaps without blocking the walker; SetReturn points
  // it back to the stand's object. A size of 4 reaches 2 to each side: Aboard_GoArea at x 3, z 30
  // covers x 1 to 5 and z 28 to 32, so a player at Aboard_Pos_Player (z 20) has to walk to reach
  // it.
  SceneObject& box = SceneObject::Create(name + "_EncounterBox", &o);
  auto& coll = box.Add<platform::BoxCollider>();
  coll.SetSize({4, 3, 4});
  coll.SetTrigger(true);
  box.Add<game::CollisionReflector_V>().SetReturn(o);
  return stand;
}

// The quay lies along z = 17.5 at the town's west edge; the tanker docks off
// it and the boat runs from the tanker's side to the quay.
void BuildShipYard(SceneObject& root) {
  root.SetName("ShipYard");
  auto& yard = root.Add<game::ShipYardScript>();

  SceneObject& tanker = SceneObject::Create("MainTanker", &root);
  yard.MainTanker = tanker;
  // These are offsets from the tanker, not places in the yard, so the camera and figure spots
  // travel along when the tanker moves.
  yard.ShipSea_Cam_Pos = Spot("ShipSea_Cam_Pos", tanker, {30, 25, -40});
  yard.ShipSea_Cam_Look = Spot("ShipSea_Cam_Look", tanker, {0, 5, 10});
  yard.ShipSea_Cam_Pos_Nanme = Spot("ShipSea_Cam_Pos_Nanme", tanker, {4, 8, 6});
  yard.ShipSea_PlayerPos = Spot("ShipSea_PlayerPos", tanker, {0, 6, 0});
  yard.ShipSea_Sailor = Spot("ShipSea_Sailor", tanker, {2, 6, 1});

  SceneObject& boat = SceneObject::Create("MainSmallBoat", &root);
  yard.MainSmallBoat = boat;
  // Hangs under the boat for the same reason: the player's spot stays 1 above the boat's origin
  // wherever the boat goes.
  yard.BoatPark_Pos_Player = Spot("BoatPark_Pos_Player", boat, {0, 1, 0});

  // The quay's floor, from its edge at the boat's landing inland past the
  // car: the player and the actors stand on it from the landing on.
  platform::Physics::AddBox(SceneObject::Create("Quay", &root), {.center = kQuayCentre, .size = kQuaySize});

  // From here on the spots hang under the root and stay put while tanker and boat move. Their
  // coordinates share the yard's space with the quay's floor, so a change to the quay has to be
  // checked against them.
  yard.ShipPark_Cam_Pos = Spot("ShipPark_Cam_Pos", root, {-60, 30, 60});
  yard.ShipPark_Cam_Look = Spot("ShipPark_Cam_Look", root, {-130, 0, 30});
  yard.BoatPark_Cam_Pos = Spot("BoatPark_Cam_Pos", root, {10, 8, 30});
  yard.BoatPark_Cam_Look = Spot("BoatPark_Cam_Look", root, {-20, -5, 17.5f});
  yard.Aboard_Pos_Player = Spot("Aboard_Pos_Player", root, {0, 0, 20});
  yard.Aboard_Look_Player = Spot("Aboard_Look_Player", root, {0, 0, 30});
  yard.Aboard_Pos_Tobrin = Spot("Aboard_Pos_Tobrin", root, {6, 0, 34});
  yard.Aboard_RoadBlock = Spot("Aboard_RoadBlock", root, {0, 0, 14});
  yard.Aboard_GoArea = Area("Aboard_GoArea", root, {3, 0, 30});
  yard.Zoom_Pos_Tobrin = Spot("Zoom_Pos_Tobrin", root, {4, 2, 31});
  SceneObject& bomb = SceneObject::Create("Gang_Bomb", &root);
  bomb.transform().SetLocalPosition({10, 0, 45});
  yard.Gang_Bomb = bomb.Add<platform::ParticleEmitter>();
  // Four spots in a row at z 48, 4 apart and even about the middle: x is -6, -2, 2 and 6.
  for (int i = 0; i < 4; ++i)
    yard.Gang_Pos_GangAppear[static_cast<size_t>(i)] =
        Spot("Gang_Pos_GangAppear_" + std::to_string(i), root, {4.0f * static_cast<float>(i) - 6, 0, 48});
  yard.Gang_Evad_Tobrin = Spot("Gang_Evad_Tobrin", root, {12, 0, 30});
  yard.BlockArea_001 = Spot("BlockArea_001", root, {0, 0, 60});
  SceneObject& car = SceneObject::Create("Car_TheCar", &root);
  // The car stands at z 62 and Car_EnterArea is centred at z 60, 3 to its side; move them
  // together, or the walk-in area no longer lies by the car.
  car.transform().SetLocalPosition({0, 0, 62});
  yard.Car_TheCar = car;
  yard.Car_Pos_Tobrin = Spot("Car_Pos_Tobrin", root, {2, 0, 62});
  yard.Car_Look_Tobrin = Spot("Car_Look_Tobrin", root, {2, 0, 70});
  yard.Car_EnterArea = Area("Car_EnterArea", root, {-3, 0, 60});
  yard.Car_Pos_Cam = Spot("Car_Pos_Cam", root, {-15, 10, 50});
  // Must stay last, so that Init finds every reference above filled.
  yard.Init();
}

}  // namespace

game::NewTutorScript& PlaceNewTutor(SceneObject& parent) {
  auto& root = UiObject("NewTutor", parent, {0, 0}, {1334, 750});
  auto& tutor = root.Add<game::NewTutorScript>();
  // The press handler holds a checked reference instead of a plain one, so a tap that comes after
  // the script is gone does nothing. The full-screen area and the message button share this
  // handler, so both lead to PressNext.
  platform::Ref<game::NewTutorScript> ref(tutor);
  auto press = [ref] {
    if (ref) ref->PressNext();
  };

  auto& cam = SceneObject::Create("TutorCam", &root);
  tutor.TutorCam = cam.Add<platform::Camera>();
  // Switched off at once, so that it does not render beside the player's camera. The reference in
  // TutorCam is kept, and the view-quality chooser reads it later to reach this camera's effects.
  cam.SetActive(false);

  auto& bars = UiObject("BrevanePres", root, {0, 0}, {1334, 750});
  tutor.BrevanePres = bars.Get<platform::UiRect>();
  tutor.BrevanePres_txt = UiLabel("BrevanePres_txt", bars, {0, -300}, {800, 60}, "Tobrin's harbour");

  auto& box = UiObject("SpeechBox", root, {0, -260}, {1000, 200});
  tutor.SpeechBox = box.Get<platform::UiRect>();
  auto& line = UiLabel("Speech", box, {60, 0}, {840, 160}, "");
  // The typer goes on the label's own object, next to the text it works on, and the label starts
  // empty.
  tutor.speech = line.object().Add<game::SpeechTyper>();
  tutor.timePerWord = 0.02f;
  auto& head = UiObject("TutorHead", box, {-420, 60}, {120, 120});
  head.Add<platform::Image>();
  tutor.TutorHead = head.Add<game::SpriteChooser>();

  // The press area and the buttons catch taps through a clear picture.
  auto& screen = UiObject("ScreenPress", root, {0, 0}, {1334, 750});
  screen.Add<platform::Image>().SetColor({0, 0, 0, 0});
  auto& screenBtn = screen.Add<platform::Button>();
  screenBtn.onClick.Subscribe(screen, press);
  tutor.ScreenPress = screenBtn;

  auto& msgBox = UiObject("TutorMsgBox", root, {0, 200}, {700, 240});
  tutor.TutorMsgBox = msgBox.Get<platform::UiRect>();
  // The order matters: message i becomes TutorMsg[i]. The loop's 6 must match this array, as a
  // larger count would read past its end and a smaller one would drop messages.
  static constexpr const char* kMessages[] = {"Walk with the left stick", "Walk into the marked place",
                                              "Drag to aim; hold fire to shoot", "Beat the others",
                                              "The car is here", "Walk to the car"};
  for (int i = 0; i < 6; ++i) {
    // All six lie at the same spot in the box, so they overlap if more than one is on.
    auto& m = UiObject("TutorMsg" + std::to_string(i), msgBox, {0, 0}, {660, 200});
    UiLabel("Text", m, {0, 0}, {640, 180}, kMessages[i]);
    tutor.TutorMsg.emplace_back(*m.Get<platform::UiRect>());
  }
  auto& msgBtn = UiObject("TutorMsgBtn", msgBox, {0, -90}, {160, 60});
  msgBtn.Add<platform::Image>();
  auto& msgBtnBtn = msgBtn.Add<platform::Button>();
  msgBtnBtn.onClick.Subscribe(msgBtn, press);
  tutor.TutorMsgBtn = msgBtnBtn;
  // Two empty panels; they must be in the list before CloseExtraUI is called below.
  for (int i = 0; i < 2; ++i)
    tutor.ExtraUI.emplace_back(*UiObject("ExtraUI" + std::to_string(i), root, {0, 0}, {600, 400}).Get<platform::UiRect>());

  tutor.Black = Picture("Black", root);
  // Alpha 0 leaves the picture in place without hiding anything.
  tutor.Black->SetColor({0, 0, 0, 0});
  // The start height is the script's own constant, so the field begins where the script takes its
  // parked place to be.
  auto& inputter = UiObject("NameInputter", root, {0, game::NewTutorScript::kNameParkY}, {600, 200});
  tutor.NameInputter = inputter.Get<platform::UiRect>();
  // A field the keyboard types into (the story reads its text line).
  auto& field = UiObject("NameField", inputter, {0, 40}, {400, 60});
  field.Add<platform::Image>();
  tutor.name = Text("name", field);
  // Typing and story share one text object: the keyboard's input lands in the same label that
  // `tutor.name` refers to.
  field.Add<platform::TextInput>().textComponent = tutor.name;
  TappableButton("Confirm", inputter, tutor, [](game::NewTutorScript& t) { t.InputName(); }, {0, -60});
  // Switched off as a whole once its field and button are complete.
  inputter.SetActive(false);
  tutor.CloseExtraUI();
  // What creation does, now that the scene's fields are set.
  tutor.OnCreate();
  // The overlay's object is still active here; PlaceTownStart switches it off after the call.
  return tutor;
}

game::Map1TutorScript& AddFirstTownTour(SceneObject& ground) {
  // The object gets no position of its own, so the spots below read as coordinates of the ground.
  auto& o = SceneObject::Create("Map1Tutor", &ground);
  auto& tour = o.Add<game::Map1TutorScript>();
  tour.Looker = Spot("Looker", o, {});
  tour.BlockI = Spot("BlockI", o, {0, 0, 40});
  // The player's and Tobrin's spots come in pairs a few units apart, here 3 along z; shift both
  // when moving a stop, and its camera spots with them.
  tour.Weapon_Pos_Player = Spot("Weapon_Pos_Player", o, {-8, 0, 10});
  tour.Weapon_Pos_Tobrin = Spot("Weapon_Pos_Tobrin", o, {-8, 0, 13});
  tour.Weapon_Pos_Cam = Spot("Weapon_Pos_Cam", o, {-4, 6, 4});
  tour.Weapon_Look_Cam = Spot("Weapon_Look_Cam", o, {-16, 1, 18});
  tour.Mission_Pos_Cam = Spot("Mission_Pos_Cam", o, {6, 6, 4});
  tour.Mission_look_Cam = Spot("Mission_look_Cam", o, {14, 1, 20});
  tour.Business_Pos_Player = Spot("Business_Pos_Player", o, {20, 0, -10});
  tour.Business_Pos_Tobrin = Spot("Business_Pos_Tobrin", o, {22, 0, -8});
  tour.Business_Look_Player = Spot("Business_Look_Player", o, {30, 1, -20});
  tour.Business_Pos_Cam = Spot("Business_Pos_Cam", o, {16, 10, -4});
  tour.Business_look_Cam = Spot("Business_look_Cam", o, {30, 2, -20});
  tour.Car_Pos_Player = Spot("Car_Pos_Player", o, {-20, 0, -10});
  tour.Car_Pos_Tobrin = Spot("Car_Pos_Tobrin", o, {-22, 0, -8});
  tour.Car_Look_Player = Spot("Car_Look_Player", o, {-30, 0, -14});
  tour.Car_Pos_Cam = Spot("Car_Pos_Cam", o, {-14, 6, -4});
  // The line from this spot to City_Look_Cam drops 40 while running 27 towards negative z, a steep
  // view down.
  tour.City_Pos_Cam = Spot("City_Pos_Cam", o, {0, 40, -40});
  tour.City_Look_Cam = Spot("City_Look_Cam", o, {0, 0, -67});
  // Comes after all the spots, since OnCreate may already use them.
  tour.OnCreate();
  return tour;
}

// Stores only the function; no yard exists until the template is asked for. Call it before
// anything loads kShipYardTemplate.
void RegisterTownTutorContent() {
  platform::Assets::RegisterTemplate(game::BigMapCenter::kShipYardTemplate, BuildShipYard);
}

}  // namespace content
