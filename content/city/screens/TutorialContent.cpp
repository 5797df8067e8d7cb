// The city tutorial's stand-in canvas and its template.
#include "TutorialContent.h"

#include <memory>
#include <string>

#include "UiBuild.h"
#include "city/CityHudParts.h"
#include "city/CharacterContent.h"
#include "city/CityWorldScene.h"
#include "city/world/AnimatorHandler.h"
#include "city/world/HumanBodyNode.h"
#include "city/screens/TutorialManager.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationControllerDef.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiGroup.h"

namespace content {
namespace {

using platform::Ref;
using platform::SceneObject;

// Gives the object a controller with one layer: a looping one-second idle state first, then the
// caller's states in their order. The controller gets its definition before the handler is added,
// so the handler never joins an object without one.
game::AnimatorHandler& Animator(SceneObject& o, const char* name, std::initializer_list<platform::AnimStateDef> states) {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = name;
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "idle", .length = 1.0f, .loop = true});
  for (const auto& s : states) layer.states.push_back(s);
  def->layers.push_back(std::move(layer));
  o.Add<platform::AnimationController>().SetController(def);
  return o.Add<game::AnimatorHandler>();
}

}  // namespace

// Creates the handler first, then fills its references while the parts are built. The mask records
// get just their names here; their lists stay empty until FillTutorialMasks runs against a HUD.
game::TutorialManager& BuildTutorial(SceneObject& parent) {
  SceneObject& root = FullScreen(UiObject("Tutorial", parent, {0, 0}, kScreenPanel));
  auto& tutorial = root.Add<game::TutorialManager>();
  // The layer dims the screen and takes every touch while a tutorial runs,
  // so only its next buttons move the game on.
  SceneObject& group = FullScreen(UiObject("Group", root, {0, 0}, kScreenPanel));
  group.Add<platform::Image>().SetColor({0, 0, 0, 0.5f});
  group.SetActive(false);
  tutorial.group = Ref<SceneObject>(group);

  // Three bare marks of size 1 by 1, at heights 400, 0 and -400, which carry a position and no
  // picture.
  tutorial.topPoint = Ref<SceneObject>(UiObject("TopPoint", group, {0, 400}, {1, 1}));
  tutorial.middlePoint = Ref<SceneObject>(UiObject("MiddlePoint", group, {0, 0}, {1, 1}));
  tutorial.bottomPoint = Ref<SceneObject>(UiObject("BottomPoint", group, {0, -400}, {1, 1}));

  // The message box: only its next button catches a tap.
  SceneObject& box = UiObject("MsgBox", group, {0, 0}, {640, 240});
  // Switched off apart from the layer, so showing the layer alone doesn't bring up an empty
  // message. The same holds for the focus frame below.
  box.SetActive(false);
  tutorial.uiMsgBoxGroup = Ref<SceneObject>(box);
  SceneObject& panel = UiObject("Panel", box, {0, 0}, {640, 240});
  tutorial.tutorMsgBox = Ref<platform::Image>(panel.Add<platform::Image>());
  tutorial.tutorMsgBox->pointerTarget = false;
  // This group sits on the panel, so it spans the panel and its text; the tutor's icon, the title
  // and the next button are the panel's siblings and stay outside it.
  tutorial.tutorMsgBoxCanvas = Ref<platform::UiGroup>(panel.Add<platform::UiGroup>());
  tutorial.tutorMsgText = Text("Message", panel);
  SceneObject& icon = UiObject("TutorIcon", box, {-260, 120}, {160, 160});
  tutorial.tutorIcon = Ref<platform::Image>(icon.Add<platform::Image>());
  tutorial.tutorIcon->pointerTarget = false;
  // With the idle state that Animator puts in front, the tutor ends up with four states.
  tutorial.tutorAnimator = Ref<game::AnimatorHandler>(Animator(
      icon, "Tutor",
      {{.name = "tutor_talk_0", .length = 1.0f}, {.name = "tutor_talk_1", .length = 1.0f},
       {.name = "tutor_talk_2", .length = 1.0f}}));
  tutorial.titleNameGroup = Ref<SceneObject>(UiObject("TitleName", box, {-260, 40}, {160, 40}));
  SceneObject& boxNext = TappableButton("MsgBoxNext", box, tutorial, [](auto& t) { t.NextButton(); }, {240, -90});
  tutorial.msgBoxNextButton = Ref<platform::Button>(boxNext.Get<platform::Button>());

  // The focus frame comes after the message box, so the box never covers
  // the frame's button.
  SceneObject& frame = UiObject("FocusFrame", group, {0, 0}, {100, 100});
  frame.Add<platform::Image>().pointerTarget = false;
  frame.SetActive(false);
  tutorial.uiFocusFrame = Ref<SceneObject>(frame);
  // Calls the same NextButton as the message box's button, so the tutorial moves on in one way
  // whichever of the two is tapped.
  SceneObject& focusNext = ButtonOf("FocusNext", frame, tutorial, [](auto& t) { t.NextButton(); });
  focusNext.Get<platform::UiRect>()->SetSize({60, 60});
  // Fully transparent, so the button adds nothing to the picture. Its pointerTarget is left alone,
  // unlike those of the frame and the arrow, which are turned off so they can't take the tap.
  focusNext.Add<platform::Image>().SetColor({1, 1, 1, 0});
  tutorial.focusNextButton = Ref<platform::Button>(focusNext.Get<platform::Button>());
  tutorial.arrowImage = Picture("Arrow", frame);
  tutorial.arrowImage->pointerTarget = false;
  tutorial.arrowImage->object().SetActive(false);

  // The character and the story camera hang under the root, not under the dimming layer, so they
  // can be shown while that layer is off.
  SceneObject& character = SceneObject::Create("OpeningCharacter", &root);
  tutorial.characterBodyNode = Ref<game::HumanBodyNode>(
      AddCharacterRig(character, std::string(kCharacterModelPrefix) + "Character_0"));
  tutorial.characterAnimatior = Ref<game::AnimatorHandler>(
      Animator(character, "OpeningCharacter",
               {{.name = "Tutorial_CharacterAnimation", .length = kCharacterOpeningLength}}));
  // Switched off once the rig and the animator are both attached and stored; the references stay
  // in the tutorial's fields for when it is shown.
  character.SetActive(false);

  SceneObject& camera = SceneObject::Create("StoryCamera", &root);
  tutorial.storyCamera = Ref<platform::Camera>(camera.Add<platform::Camera>());
  camera.SetActive(false);

  // One mask record per index; FillTutorialMasks fills them once the HUD stands.
  static constexpr const char* kNames[] = {
      "Introduction",     "CharacterOpening",      "OpenUIPlayerValue",   "OpenUICityLevel",
      "OpenTalent_1",     "OpenBossButton",        "HowToUseAndLevelUpWeapon", "HowToLevelUpMask",
      "HowToUseMask",     "OpenTalent_2",          "HowToUseAndLevelUpBag", "OpenTalent_3",
      "OpenUIShop",       "OpenUITowerAndTravel",  "HowToBuildAndBuyRoom", "HowToUseAndBuyVehicleBuddyTeam",
      "OpenUITalentMenu", "OpenUIAutoAttackBossButton"};
  // A record's position is its tutorial index, and FillTutorialMasks compares that position with
  // TutorialType values. The names must therefore keep the order of that enum: OpenUIPlayerValue
  // is third, at index 2, and OpenUIAutoAttackBossButton is last, at index 17. A name inserted in
  // one place alone would shift the reveals after it.
  for (const char* name : kNames) tutorial.dataBoxes.push_back({.typeName = name});
  return tutorial;
}

// Needs the records that BuildTutorial adds; with none, the loop has nothing to fill. It looks up
// the two HUD parts once, then puts each into either the hidden or the shown list of every record.
void FillTutorialMasks(game::TutorialManager& tutorial, SceneObject& hudRoot) {
  auto holder = [&hudRoot](std::string_view name) {
    // A path the HUD lacks is logged and gives an empty reference. The masks then leave that part
    // out and still handle the other one.
    platform::Transform* t = hudRoot.transform().Find(name);
    if (!t) platform::Log::Errorf("tutorial masks: the HUD has no '{}'", name);
    return t ? Ref<SceneObject>(t->object()) : Ref<SceneObject>();
  };
  const Ref<SceneObject> values = holder(kPlayerValueGroup);
  const Ref<SceneObject> autoCall = holder(kAutoCallBossSwitchPath);
  constexpr int32_t kRevealValues = static_cast<int32_t>(game::TutorialType::OpenUIPlayerValue);
  constexpr int32_t kRevealAutoCall = static_cast<int32_t>(game::TutorialType::OpenUIAutoAttackBossButton);
  // Each record states the whole mask of its index, so a login in the middle
  // of the chain shows exactly what that point of the chain has revealed.
  for (size_t i = 0; i < tutorial.dataBoxes.size(); ++i) {
    game::TutorialInterfaceData& data = tutorial.dataBoxes[i];
    const auto index = static_cast<int32_t>(i);
    // Both lists are emptied first, so a second call, for instance with a new HUD, replaces the
    // old entries and doesn't add to them.
    data.inactiveUIs.clear();
    data.activeUIs.clear();
    // The comparison is strict, so the part is already shown at its own reveal index: the values
    // are hidden at indices 0 and 1 and shown from 2 on.
    if (values) (index < kRevealValues ? data.inactiveUIs : data.activeUIs).push_back(values);
    // Hidden up to index 16 and shown at 17, the last record.
    if (autoCall) (index < kRevealAutoCall ? data.inactiveUIs : data.activeUIs).push_back(autoCall);
  }
}

// The template covers the canvas alone. Whoever creates it must still call FillTutorialMasks,
// since no HUD is known here.
void RegisterTutorialContent() {
  RegisterScreenTemplate(std::string(kTutorialTemplate), [](SceneObject& r) { BuildTutorial(r); });
}

}  // namespace content
