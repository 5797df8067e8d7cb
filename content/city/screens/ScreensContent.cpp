// The city screens' stand-in canvases and their templates.
#include "ScreensContent.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "TalentViewContent.h"
#include "TutorialContent.h"
#include "UiBuild.h"
#include "city/ModelLayers.h"
#include "city/screens/BossStageAnimationHandler.h"
#include "city/screens/ComboHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MapRewardBoxHandler.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/PoliceRewardHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "platform/anim/AnimationController.h"
#include "city/world/AnimatorHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/HumanBodyNode.h"
#include "fx/AutoDisable.h"
#include "fx/SelfFadingScaleImage.h"
#include "fx/SelfFlashingItemLight.h"
#include "fx/SelfRepeatMoveUI.h"
#include "fx/SelfRotatingImage.h"
#include "fx/SelfScalingImage.h"
#include "fx/ShinningOutline.h"
#include "fx/UIClickEffectII.h"
#include "platform/ui/TextOutline.h"
#include "platform/core/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGroup.h"
#include "tables/GameDatabase.h"

namespace content {
namespace {

using platform::Ref;
using platform::SceneObject;

// Makes the part of a screen that opens and closes. The builders put the handler on an active root
// and the visible parts under this inactive child, so the handler's object is already active while
// its screen is closed. The handler opens the screen by switching this child on through its group
// reference.
SceneObject& Hidden(std::string name, SceneObject& parent) {
  SceneObject& o = UiObject(std::move(name), parent, {0, 0}, kScreenPanel);
  o.SetActive(false);
  return o;
}

// A stand-in picture of the scene.
std::shared_ptr<platform::Sprite> StandIn(std::string name) {
  // Each call makes a new sprite, so two calls with the same name give two separate objects;
  // compare such pictures by name, not by pointer.
  return std::make_shared<platform::Sprite>(platform::Sprite{std::move(name), {64, 64}, nullptr});
}

// One animation state for Clips to create. The name is a bare pointer, so the text has to live
// until Clips has read it; the callers pass string literals.
struct Clip {
  const char* name;
  float length;
  bool loop;
};

// An animator with the named clips on one layer, driven through its handler.
game::AnimatorHandler& Clips(SceneObject& host, std::initializer_list<Clip> clips) {
  // Every call builds its own definition, named after the host, with one layer that holds the
  // clips in the order given. Two hosts can therefore use the same state name without sharing
  // anything.
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = host.name();
  platform::AnimLayerDef layer;
  for (const Clip& c : clips) layer.states.push_back({.name = c.name, .length = c.length, .loop = c.loop});
  def->layers.push_back(std::move(layer));
  // The controller is added and given its definition before the handler joins it on the same
  // object, so the handler never sits beside a controller without states.
  host.Add<platform::AnimationController>().SetController(def);
  return host.Add<game::AnimatorHandler>();
}

// A picture that only shows, under the parent: taps pass through it.
SceneObject& Shine(std::string name, SceneObject& parent, platform::Vec2 size) {
  SceneObject& o = UiObject(std::move(name), parent, {0, 0}, size);
  o.Add<platform::Image>().pointerTarget = false;
  return o;
}

}  // namespace

// Builds the notice bar, whose root stays active; only the single buttons are switched off. The
// icon list is indexed by the enum's number and its loop includes RatingOurApps, so a NoticeType
// value added after that one needs the loop's bound moved to get an icon.
game::NoticeManager& BuildNoticeBar(SceneObject& parent) {
  // At the HUD's left edge, clear of the popups' buttons in the middle.
  SceneObject& root = UiObject("NoticeBar", parent, {-480, -120}, {360, 120});
  auto& bar = root.Add<game::NoticeManager>();
  // The icons by NoticeType value.
  for (int32_t type = 0; type <= static_cast<int32_t>(game::NoticeType::RatingOurApps); ++type)
    bar.noticeIcons.push_back(StandIn("notice_" + std::to_string(type)));
  // Frames, buttons and the index handed to StartButton all use the same i, so entry i of each
  // array belongs to slot i. Slots are 100 wide and start 120 apart, which leaves 20 between
  // neighbours.
  for (int32_t i = 0; i < game::NoticeManager::kSlots; ++i) {
    SceneObject& slot = UiObject("Slot" + std::to_string(i), root, {120.0f * static_cast<float>(i), 0}, {100, 100});
    bar.effectFrames[static_cast<size_t>(i)] = Ref<SceneObject>(UiObject("Frame", slot, {0, 0}, {100, 100}));
    // The index is captured by value. A reference to the loop variable would dangle once the loop
    // has ended.
    SceneObject& button = ButtonOf("Button", slot, bar, [i](auto& b) { b.StartButton(i); });
    // The image sits on the button object itself, so the handler can reach the button's object
    // through this one reference.
    bar.noticeButtons[static_cast<size_t>(i)] = Ref<platform::Image>(button.Add<platform::Image>());
    // A new notice pings until it is tapped.
    Shine("Ping", button, {100, 100}).Add<game::SelfFadingScaleImage>();
    // Only the button starts off, and the ping under it is hidden with it. The slot and its frame
    // stay active, so the frame has to be switched separately.
    button.SetActive(false);
  }
  return bar;
}

// Builds the popup that shows a reward. The root carries the handler and the main animator, the
// group carries what is seen, and the unlock and level-up pictures each have an animator of their
// own.
game::TreasureBoxRewardHandler& BuildRewardPopup(SceneObject& parent) {
  SceneObject& root = UiObject("RewardPopup", parent, {0, 0}, kScreenPanel);
  auto& popup = root.Add<game::TreasureBoxRewardHandler>();
  SceneObject& group = Hidden("Group", root);
  popup.group = Ref<SceneObject>(group);
  // The group's UiGroup covers everything below it, so the popup can fade as a whole without
  // touching each picture and label.
  popup.canvasGroup = Ref<platform::UiGroup>(group.Add<platform::UiGroup>());
  popup.titleImage = Picture("TitleImage", group);
  popup.titleText = Text("Title", group);
  popup.discriptionText = Text("Description", group);
  popup.itemIcon = Picture("Icon", group);
  popup.itemValueText = Text("Amount", group);
  popup.effectImage = Ref<SceneObject>(UiObject("Light", group, {0, 0}, {300, 300}));
  // The light's rays turn behind the reward (the popup tweens the light itself).
  Shine("Rays", *popup.effectImage, {300, 300}).Add<game::SelfRotatingImage>().interval = 4.0f;
  // Outside the group: closing the popup leaves the flying icons to land and pay.
  popup.rewardPoint = Ref<SceneObject>(UiObject("RewardPoint", root, {0, 0}, {1, 1}));
  popup.unlockImage = Ref<SceneObject>(UiObject("UnlockImage", group, {0, 0}, {200, 200}));
  popup.levelUpImage = Ref<SceneObject>(UiObject("LevelUpImage", group, {0, 0}, {200, 200}));
  // This animator is on the root, not on the group, so it is on an active object even while the
  // group is closed. The opening clip plays once and the idle clip loops.
  popup.animatorHandler = Clips(root, {{"Notice_Open", 0.3f, false}, {"Notice_Idle", 1.0f, true}});
  // The unlock and level-up pictures use the same state name. They do not clash, because each
  // object has its own controller and definition.
  popup.unlockImageAnimatorHandler = Clips(*popup.unlockImage, {{"Notice_UnlockImage", 0.6f, false}});
  popup.levelUpAnimatorHandler = Clips(*popup.levelUpImage, {{"Notice_UnlockImage", 0.6f, false}});
  // The treasure box's pictures by reward type.
  popup.rewardImages = {nullptr, StandIn("Coin"), StandIn("SpecialPoint"), StandIn("Diamond"), StandIn("SpecialPoint")};
  SceneObject& offline = UiObject("Offline", group, {0, 0}, {400, 200});
  popup.offlineGroup = Ref<SceneObject>(offline);
  // The order matters to whoever writes the texts: index 0 is the coins, index 1 the experience.
  // Both labels lie under the offline group and disappear with it.
  popup.offlineValueTexts = {Text("Coins", offline), Text("Exp", offline)};
  popup.tutorialEnableGroup = Ref<SceneObject>(UiObject("TutorialGroup", group, {0, 0}, {400, 100}));
  ButtonOf("Get", group, popup, [](auto& p) { p.GetButton(); });
  ButtonOf("Close", group, popup, [](auto& p) { p.CloseButton(); });
  return popup;
}

// Builds the offline reward screen: three labels with a bar for each, and a coin line. The bars
// and labels are bound one by one, so their order under the group carries no meaning.
game::OfflineRewardHandler& BuildOfflineReward(SceneObject& parent) {
  SceneObject& root = UiObject("OfflineReward", parent, {0, 0}, kScreenPanel);
  auto& reward = root.Add<game::OfflineRewardHandler>();
  SceneObject& group = Hidden("Group", root);
  reward.group = Ref<SceneObject>(group);
  reward.titleText = Text("Title", group);
  reward.killedGuardCount = Text("KilledGuards", group);
  reward.shopRobbetyCount = Text("ShopRobbery", group);
  reward.expCount = Text("Exp", group);
  reward.killedGuardBar = Picture("KilledGuardBar", group);
  reward.shopRobbetyBar = Picture("ShopRobberyBar", group);
  reward.expBar = Picture("ExpBar", group);
  // The coin label is a child of this object, so switching the coin group off hides the amount
  // too.
  SceneObject& coins = UiObject("Coins", group, {0, 0}, {300, 60});
  reward.coinGroup = Ref<SceneObject>(coins);
  reward.coinCount = Text("CoinCount", coins);
  ButtonOf("Close", group, reward, [](auto& r) { r.CloseButton(); });
  return reward;
}

// Builds the video offer. Both buttons are kept as objects besides being wired, so the handler can
// show or hide each one separately.
game::VideoOfferHandler& BuildVideoOffer(SceneObject& parent) {
  SceneObject& root = UiObject("VideoOffer", parent, {0, 0}, kScreenPanel);
  auto& offer = root.Add<game::VideoOfferHandler>();
  SceneObject& group = Hidden("Group", root);
  offer.group = Ref<SceneObject>(group);
  // The frame starts with width 0 and its full height of 400, so it opens sideways. The shop, map
  // and boss frames do the reverse, with a width of 720 and height 0.
  offer.frame = Ref<platform::UiRect>(UiObject("Frame", group, {0, 0}, {0, 400}).Get<platform::UiRect>());
  offer.itemIcon = Picture("Icon", group);
  // The icons by reward kind: coins, diamonds, special points.
  offer.rewardImages = {game::InterfaceManager::getCoinSprite(), game::InterfaceManager::getDiamondSprite(),
                        game::InterfaceManager::getSpecialPointSprite()};
  offer.itemValueText = Text("Amount", group);
  offer.rewardButton = Ref<SceneObject>(ButtonOf("Video", group, offer, [](auto& o) { o.VideoButton(); }));
  offer.closeButton = Ref<SceneObject>(ButtonOf("Close", group, offer, [](auto& o) { o.CloseButton(); }));
  offer.tutorialEnableGroup = Ref<SceneObject>(UiObject("TutorialGroup", group, {0, 0}, {400, 100}));
  // The halo hangs under this object, so switching the glow on or off takes the halo with it.
  offer.imageEffect = Ref<SceneObject>(UiObject("Glow", group, {0, 0}, {300, 300}));
  Shine("Halo", *offer.imageEffect, {300, 300}).Add<game::SelfScalingImage>();
  return offer;
}

// Builds the combo display. The number of labels follows the size of the handler's own array, so a
// change to that array needs no change here.
game::ComboHandler& BuildCombo(SceneObject& parent) {
  SceneObject& root = UiObject("Combo", parent, {0, 0}, {400, 120});
  auto& combo = root.Add<game::ComboHandler>();
  SceneObject& group = Hidden("Group", root);
  combo.group = Ref<SceneObject>(group);
  combo.canvasGroup = Ref<platform::UiGroup>(group.Add<platform::UiGroup>());
  combo.comboFrame = Picture("Frame", group);
  for (size_t i = 0; i < combo.texts.size(); ++i) {
    combo.texts[i] = Text("Style" + std::to_string(i), group);
    // The kill count's outline runs through hot colours while it shows.
    SceneObject& text = combo.texts[i]->object();
    // The outline component must exist before it is bound, so it is added to the label's object
    // and handed over in the same statement. Each label has its own outline and its own colour
    // run.
    auto& shine = text.Add<game::ShinningOutline>();
    shine.outline = Ref<platform::TextOutline>(text.Add<platform::TextOutline>());
    // The list begins and ends with yellow, so a run that starts over does so on the colour it
    // ended with, without a jump.
    shine.Color = {platform::Color::yellow(), platform::Color{1, 0.5f, 0, 1}, platform::Color::red(),
                   platform::Color::yellow()};
    shine.period = 0.15f;
    shine.IsAwake = true;
  }
  // The kill text is the first style label, not an extra one. Whatever is written to either
  // reference shows on the same label, and hiding one hides both.
  combo.comboKillText = combo.texts[0];
  SceneObject& burst = UiObject("SmallSuccess", group, {0, 0}, {1, 1});
  // A burst: gone a second after each showing.
  burst.Add<game::AutoDisable>();
  // The burst starts off, so the first showing is an explicit switch to active, and a later
  // showing needs the same switch again after it has gone.
  burst.SetActive(false);
  combo.psSmallSuccess = Ref<SceneObject>(burst);
  return combo;
}

// Builds the police reward popup. The frame starts 2000 wide and 0 high, and the box plays a
// single clip through a ClipPlayer instead of the state animator used by the reward popup.
game::PoliceRewardHandler& BuildPoliceReward(SceneObject& parent) {
  SceneObject& root = UiObject("PoliceReward", parent, {0, 0}, kScreenPanel);
  auto& popup = root.Add<game::PoliceRewardHandler>();
  SceneObject& group = Hidden("Group", root);
  popup.group = Ref<SceneObject>(group);
  popup.frame = Ref<platform::UiRect>(UiObject("Frame", group, {0, 0}, {2000, 0}).Get<platform::UiRect>());
  SceneObject& box = UiObject("TreasureBox", group, {0, 0}, {200, 200});
  auto& clips = box.Add<platform::ClipPlayer>();
  // The handler has to ask for this clip by exactly this name; it is the only one the player is
  // given.
  clips.AddClip("open", 1.0f);
  popup.treasureBox = Ref<platform::ClipPlayer>(clips);
  popup.rewardPoint = Ref<SceneObject>(UiObject("RewardPoint", group, {0, 0}, {1, 1}));
  // The value label lies under this line, so the handler can hold back the line and its amount
  // together.
  SceneObject& line = UiObject("RewardGroup", group, {0, 0}, {300, 60});
  popup.rewardGroup = Ref<SceneObject>(line);
  popup.valueText = Text("Value", line);
  ButtonOf("Close", group, popup, [](auto& p) { p.CloseButton(); });
  return popup;
}

// Builds the shop: two offers paid for by watching ads and twelve items bought with diamonds. Each
// button passes its own number to the handler, 0 and 1 for the offers and 0 to 11 for the items.
game::ShopViewHandler& BuildShopView(SceneObject& parent) {
  SceneObject& root = UiObject("ShopView", parent, {0, 0}, kScreenPanel);
  auto& shop = root.Add<game::ShopViewHandler>();
  SceneObject& group = Hidden("Group", root);
  shop.group = Ref<SceneObject>(group);
  shop.frame = Ref<platform::UiRect>(UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  for (int32_t i = 0; i < 2; ++i) {
    SceneObject& o = ButtonOf("Offer" + std::to_string(i), group, shop, [i](auto& s) { s.AdsOfferButton(i); });
    // The box data sits on the button object, next to a UiGroup that covers the icon and both
    // texts, so one alpha value dims the whole offer. Entry i of adsItems is the offer that
    // AdsOfferButton(i) acts on.
    auto& box = o.Add<game::BaseBoxData>();
    box.canavsGroup = Ref<platform::UiGroup>(o.Add<platform::UiGroup>());
    box.baseImage = Picture("Icon", o);
    box.baseText = Text("Amount", o);
    box.baseText_2 = Text("Name", o);
    shop.adsItems[static_cast<size_t>(i)] = Ref<game::BaseBoxData>(box);
  }
  shop.adsOfferTimeText = Text("OfferTime", group);
  for (int32_t i = 0; i < 12; ++i)
    ButtonOf("Item" + std::to_string(i), group, shop, [i](auto& s) { s.PurchaseItemByDiamondButton(i); });
  shop.closeButton = Ref<SceneObject>(ButtonOf("Close", group, shop, [](auto& s) { s.CloseMenuButton(); }));
  return shop;
}

// Builds the teammate screen in three layers: the seat row, the detail of the viewed seat, and the
// selector over the detail. The screen's handler holds references to the detail and the selector,
// and each of those has buttons wired to its own handler.
game::TeammateViewHandler& BuildTeammateView(SceneObject& parent) {
  SceneObject& root = UiObject("TeammateView", parent, {0, 0}, kScreenPanel);
  auto& screen = root.Add<game::TeammateViewHandler>();
  NameModelLayer(game::TeammateViewDetailData::kModelLayer);
  SceneObject& group = Hidden("Group", root);
  screen.group = Ref<SceneObject>(group);
  // The panel rises from the screen's bottom edge to its full height; the
  // seats and the close button stand in a row along its bottom, the viewed
  // seat's detail above them. The row lies below the buddy selector, which
  // opens over the detail, so a seat can be switched while it is open.
  SceneObject& frame = UiObject("Frame", group, {0, 0}, {720, 0});
  auto& frameRect = *frame.Get<platform::UiRect>();
  // Anchor and pivot are both at the bottom centre, so a change of height moves only the top edge.
  // At height 600 the top stands 600 above the screen's bottom edge while the bottom stays in
  // place.
  frameRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  frameRect.SetPivot({0.5f, 0});
  frame.Add<platform::Image>();
  screen.frame = Ref<platform::UiRect>(frameRect);
  // The seats are 100 high, so the row's top is at -490 + 50 = -440. The selector is 800 high
  // around the centre and ends at -400, which leaves the row free for taps and a strip for the
  // buddy count between them.
  constexpr float kRowY = -490;
  constexpr platform::Vec2 kSeatSize{140, 100};
  for (int32_t i = 0; i < game::TeammateViewHandler::kSeats; ++i) {
    SceneObject& seat = ButtonOf("Seat" + std::to_string(i), group, screen, [i](auto& s) { s.SwitchViewButton(i); });
    // Seats land at x = -270, -110 and 50, with 20 between them. The close button at 250 begins at
    // 180, so a seat at the next step, 210, would overlap it; more seats need a new spacing.
    seat.Get<platform::UiRect>()->SetAnchoredPosition({-270.0f + 160.0f * static_cast<float>(i), kRowY});
    seat.Get<platform::UiRect>()->SetSize(kSeatSize);
    screen.supButtons[static_cast<size_t>(i)] = Ref<platform::Image>(seat.Add<platform::Image>());
    screen.supBottonteammateIcon[static_cast<size_t>(i)] = Picture("Icon", seat);
    // The icon lies over the seat's button, so it must let pointers through, or a tap on the
    // picture would not reach the seat itself.
    screen.supBottonteammateIcon[static_cast<size_t>(i)]->pointerTarget = false;
    SceneObject& tip = UiObject("Tip", seat, {55, 35}, {20, 20});
    tip.SetActive(false);
    screen.viewLevelUpTips[static_cast<size_t>(i)] = Ref<SceneObject>(tip);
  }
  screen.maxBuddyCountText = Ref<platform::Label>(UiLabel("BuddyCount", group, {-110, -415}, {300, 24}, "", 20));
  // The two notes and the detail share this centre and overlap, so what is seen depends on which
  // of them the handler leaves active. The detail spans y from -394 to -74, just above the buddy
  // count.
  constexpr platform::Vec2 kDetailAt{0, -234}, kDetailSize{680, 320};
  SceneObject& none = UiObject("NoneInfo", group, kDetailAt, {400, 200});
  screen.noneInfo = Ref<SceneObject>(none);
  SceneObject& notEnough = UiObject("NotEnoughInfo", group, kDetailAt, {400, 200});
  screen.notEnoughInfo = Ref<SceneObject>(notEnough);
  // The detail: the turning model on the left, the buddy's facts on the
  // right, the remove and level-up buttons apart along its bottom.
  SceneObject& detailRoot = UiObject("Detail", group, kDetailAt, kDetailSize);
  auto& detail = detailRoot.Add<game::TeammateViewDetailData>();
  // Moves and sizes a part through its reference. Positions count from the detail's centre, so
  // with a size of 680 by 320 they should stay within 340 sideways and 160 up or down. The word
  // template is required because the type of ref is only known at each call.
  auto place = [](auto& ref, platform::Vec2 at, platform::Vec2 size) {
    auto* rect = ref->object().template Get<platform::UiRect>();
    rect->SetAnchoredPosition(at);
    rect->SetSize(size);
  };
  // Model and turning point share one position, so the model turns about its own middle and does
  // not swing around a point beside it.
  constexpr platform::Vec2 kModelAt{-210, 10};
  detail.modelImage = Ref<SceneObject>(UiObject("Model", detailRoot, kModelAt, {220, 220}));
  detail.rotatePoint = Ref<SceneObject>(UiObject("RotatePoint", detailRoot, kModelAt, {1, 1}));
  detail.starIcon = Picture("Stars", detailRoot);
  place(detail.starIcon, {-210, 138}, {120, 28});
  detail.buddyName = Text("Name", detailRoot);
  place(detail.buddyName, {110, 120}, {300, 40});
  detail.gunTypeIcon = Picture("GunType", detailRoot);
  place(detail.gunTypeIcon, {-30, 70}, {50, 50});
  detail.gunTypeText = Text("GunTypeName", detailRoot);
  place(detail.gunTypeText, {120, 70}, {220, 40});
  detail.buddyLevel = Text("Level", detailRoot);
  place(detail.buddyLevel, {110, 20}, {300, 36});
  detail.attackText = Text("Attack", detailRoot);
  place(detail.attackText, {110, -22}, {300, 36});
  // The attack bars grow rightwards, the level part after the base part.
  auto bar = [&detailRoot](const char* name, float left) {
    auto& rect = *UiObject(name, detailRoot, {left, -58}, {0, 12}).Get<platform::UiRect>();
    // With the pivot on the left edge, the given x is where the bar begins, and a new width moves
    // only its right end. A centred pivot would make the bar spread both ways.
    rect.SetPivot({0, 0.5f});
    return Ref<platform::UiRect>(rect);
  };
  // The base bar begins at -40 and the level bar at 124, so the base part has 124 + 40 = 164 units
  // before it runs into the level part. Keep that in mind when changing either start or the scale
  // of the widths.
  detail.baseBar = bar("BaseBar", -40);
  detail.extraBar = bar("ExtraBar", 124);
  detail.levelupCostText = Text("Cost", detailRoot);
  place(detail.levelupCostText, {230, -85}, {160, 28});
  // Remove covers x from -40 to 100 and level-up from 150 to 310, so 50 units keep a slip of the
  // finger from hitting the wrong one. Both buttons call the detail's handler, not the screen's.
  SceneObject& remove = ButtonOf("Remove", detailRoot, detail, [](auto& d) { d.RemoveButton(); });
  remove.Get<platform::UiRect>()->SetAnchoredPosition({30, -128});
  remove.Get<platform::UiRect>()->SetSize({140, 56});
  remove.Add<platform::Image>();
  SceneObject& levelUp = ButtonOf("LevelUp", detailRoot, detail, [](auto& d) { d.LevelUpBuddyButton(); });
  levelUp.Get<platform::UiRect>()->SetAnchoredPosition({230, -128});
  levelUp.Get<platform::UiRect>()->SetSize({160, 56});
  detail.levelUpButton = Ref<platform::Image>(levelUp.Add<platform::Image>());
  // It sinks under the finger and pops when a level is bought.
  levelUp.Add<game::UIClickEffectII>();
  screen.detailInfo = Ref<game::TeammateViewDetailData>(detail);
  // The selector is a panel over the screen: its title and close button
  // above a grid of the buddies to pick, five a row, every box in its own
  // cell so each takes a tap at its centre. The grid scrolls in a clipped
  // view should the boxes outgrow it; twenty fit without scrolling.
  SceneObject& selectorRoot = UiObject("Selector", group, {0, 0}, {680, 800});
  // The handler is on the outer object and its group is the panel inside, so opening the selector
  // needs both to be active; the outer one is switched off at the end of the build.
  auto& selector = selectorRoot.Add<game::TeammateViewSelectBuddyHandler>();
  SceneObject& panel = UiObject("Panel", selectorRoot, {0, 0}, {680, 800});
  selector.group = Ref<SceneObject>(panel);
  // This title and the message for an empty list occupy the same place, so only one of them can be
  // readable at a time.
  selector.selectBuddyText = Ref<platform::Label>(UiLabel("SelectBuddy", panel, {0, 360}, {400, 40}, ""));
  selector.noAnyBuddyText = Ref<platform::Label>(UiLabel("NoBuddy", panel, {0, 360}, {400, 40}, ""));
  TappableButton("CloseSelector", panel, selector, [](auto& s) { s.CloseButton(); }, {270, 360});
  // The grid fills its view exactly. Across: 5 * 120 + 4 * 12 + 2 * 6 = 660. Down, for four rows:
  // 4 * 140 + 3 * 12 + 2 * 12 = 620. A fifth row makes it 772 high, and the list then scrolls.
  // Change cell, gap, padding and view size together.
  constexpr platform::Vec2 kBoxCell{120, 140};
  constexpr float kBoxGap = 12;
  SceneObject& view = UiObject("View", panel, {0, -30}, {660, 620});
  view.Add<platform::Mask>();
  auto& scroll = view.Add<platform::ScrollView>();
  scroll.horizontal = false;
  SceneObject& list = UiObject("List", view, {0, 0}, {660, 620});
  auto& listRect = *list.Get<platform::UiRect>();
  // Pivot and anchors sit at the top centre, so when the list grows with its rows it extends
  // downwards and the first row stays at the top of the view.
  listRect.SetPivot({0.5f, 1});
  listRect.SetAnchorMin({0.5f, 1});
  listRect.SetAnchorMax({0.5f, 1});
  auto& grid = list.Add<platform::GridLayout>();
  grid.SetCellSize(kBoxCell);
  grid.SetSpacing({kBoxGap, kBoxGap});
  grid.SetColumnCount(5);
  grid.SetPadding({.left = 6, .right = 6, .top = kBoxGap, .bottom = kBoxGap});
  // The list's size follows its content, which gives the scroll view its range; the size passed at
  // creation is only the starting value.
  grid.SetFitContent(true);
  scroll.content = Ref<platform::UiRect>(listRect);
  for (int i = 0; i < 20; ++i) {
    // The grid places the holder, not the box, so the box keeps its centred place inside the cell
    // and can be moved or scaled without the layout pulling it back.
    SceneObject& holder = UiObject("BoxHolder" + std::to_string(i), list, {0, 0}, kBoxCell);
    SceneObject& o = UiObject("Box", holder, {0, 0}, kBoxCell);
    auto& box = o.Add<game::TeammateViewBoxData>();
    Ref<game::TeammateViewBoxData> ref(box);
    // The handler captures a reference that is tested at the tap, so a tap that comes after the
    // box has gone does nothing.
    o.Add<platform::Button>().onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
    // The box's frame: a tap anywhere on the box picks its buddy.
    o.Add<platform::Image>();
    box.teammateIcon = Picture("Icon", o);
    box.teammateIcon->object().Get<platform::UiRect>()->SetAnchoredPosition({0, 10});
    box.starIcon = Picture("Stars", o);
    box.starIcon->object().Get<platform::UiRect>()->SetAnchoredPosition({0, -50});
    box.starIcon->object().Get<platform::UiRect>()->SetSize({80, 24});
    box.level = Ref<platform::Label>(UiLabel("Level", o, {0, 52}, {110, 30}, "", 20));
    selector.boxes.emplace_back(box);
    // Holder and box both start off, so a box appears only after both have been switched on.
    holder.SetActive(false);
    o.SetActive(false);
  }
  // Switched off last, when the panel, the grid and all the boxes are in place and bound.
  selectorRoot.SetActive(false);
  screen.selectBuddyHandler = Ref<game::TeammateViewSelectBuddyHandler>(selector);
  // The button hangs under the note for an empty seat, so it is offered only while that note
  // shows. It calls the selector directly, without passing through the screen's handler.
  TappableButton("AddBuddy", *screen.noneInfo, selector, [](auto& s) { s.StartButton(); }, {0, -40})
      .Get<platform::UiRect>()
      ->SetSize({180, 60});
  // This tip is under the root and not under the group, so it can show while the screen is closed.
  SceneObject& hudTip = UiObject("HudTip", root, {0, 0}, {20, 20});
  hudTip.SetActive(false);
  screen.levelUpTip = Ref<SceneObject>(hudTip);
  TappableButton("Close", group, screen, [](auto& s) { s.CloseMenuButton(); }, {250, kRowY})
      .Get<platform::UiRect>()
      ->SetSize({140, 100});
  return screen;
}

// Fills in a daily reward handler that already exists. A group that is already bound is kept, but
// the frame and everything in it are made anew, so call this once per handler; a second call would
// lay another frame over the first.
void BuildDailyRewardParts(game::DailyRewardViewHandler& daily) {
  if (!daily.group) daily.group = Ref<SceneObject>(Hidden("group", daily.object()));
  SceneObject& frame = UiObject("frame", *daily.group, {0, 0}, {600, 900});
  daily.frame = Ref<SceneObject>(frame);
  daily.timeText = Text("timeText", frame);
  daily.normalDayColor = platform::Color::white();
  daily.specialDayColor = platform::Color::yellow();
  SceneObject& view = UiObject("scrollRect", frame, {0, -40}, {600, 640});
  // The ladder is clipped to its view: the rows scrolled out take no taps.
  view.Add<platform::Mask>();
  auto& scroll = view.Add<platform::ScrollView>();
  scroll.horizontal = false;
  // Four boxes a row, 160 high.
  const int32_t rows = static_cast<int32_t>(game::GameDatabase::dailyRewardMap.size());
  // One box per row of the reward table, so the table must be loaded before this runs; with an
  // empty table 28 boxes are made instead.
  const int32_t steps = rows > 0 ? rows : 28;
  // Adding 3 before the whole-number division rounds the row count up: 28 boxes give 7 rows and a
  // height of 1120, 30 boxes give 8 rows and 1280. The view is 640 high and shows four rows at
  // once.
  SceneObject& list = UiObject("content", view, {0, 0}, {600, 160.0f * static_cast<float>((steps + 3) / 4)});
  scroll.content = Ref<platform::UiRect>(list.Get<platform::UiRect>());
  daily.scrollRect = Ref<platform::ScrollView>(scroll);
  daily.boxes.clear();
  for (int32_t i = 0; i < steps; ++i) {
    // The remainder picks the column and the quotient the row. Box 5 is in column 1 of row 1, so
    // it lands at x = -225 + 150 = -75 and y = -80 - 160 = -240.
    const platform::Vec2 at{-225.0f + 150.0f * static_cast<float>(i % 4), -80.0f - 160.0f * static_cast<float>(i / 4)};
    SceneObject& o = UiObject("box" + std::to_string(i), list, at, {140, 150});
    auto& box = o.Add<game::DailyRewardBoxData>();
    box.titleImage = Ref<platform::Image>(o.Add<platform::Image>());
    box.dayText = Text("dayText", o);
    // The value part and the item part both start hidden, so a box shows neither until the handler
    // switches one on for its day.
    SceneObject& value = Hidden("uiValueGroup", o);
    box.uiValueGroup = Ref<SceneObject>(value);
    box.valueIcon = Picture("valueIcon", value);
    box.valueText = Text("valueText", value);
    SceneObject& item = Hidden("uiItemGroup", o);
    box.uiItemGroup = Ref<SceneObject>(item);
    box.itemIcon = Picture("itemIcon", item);
    box.itemStarsIcon = Picture("itemStarsIcon", item);
    // An item day's light pulses behind its icon.
    SceneObject& light = Shine("itemLight", item, {120, 120});
    // The light is created after the icons, which would put it in front of them; moving it to the
    // first place among its siblings draws it behind.
    light.transform().SetSiblingIndex(0);
    light.Add<game::SelfFlashingItemLight>();
    SceneObject& got = Hidden("gotGroup", o);
    box.gotGroup = Ref<SceneObject>(got);
    box.tickIcon = Ref<SceneObject>(UiObject("tickIcon", got, {0, 0}, {60, 60}));
    daily.boxes.emplace_back(box);
  }
  TappableButton("closeButton", frame, daily, [](auto& d) { d.CloseButton(); }, {250, 420});
}

// Completes a new-account handler that already exists. A bound group or name input is kept and
// only a missing one is created, while the other parts are always made anew, so it is meant to run
// once per handler.
void BuildSetupNewAccountParts(game::SetupNewAccountHandler& setup) {
  if (!setup.group) setup.group = Ref<SceneObject>(Hidden("group", setup.object()));
  SceneObject& g = *setup.group;
  if (!setup.nameInputField)
    setup.nameInputField =
        Ref<platform::TextInput>(UiObject("nameInput", g, {0, 100}, {300, 50}).Add<platform::TextInput>());
  SceneObject& input = setup.nameInputField->object();
  // An input that was bound beforehand may already carry a UiGroup. That one is reused, so the
  // object does not end up with two of them.
  platform::UiGroup* inputGroup = input.Get<platform::UiGroup>();
  setup.nameInputCanvas = Ref<platform::UiGroup>(inputGroup ? *inputGroup : input.Add<platform::UiGroup>());
  setup.startPoint = Ref<SceneObject>(UiObject("startPoint", g, {0, 300}, {1, 1}));
  setup.endPoint = Ref<SceneObject>(UiObject("endPoint", g, {0, 0}, {1, 1}));
  SceneObject& image = UiObject("characterImage", g, {0, 300}, {300, 400});
  setup.characterImage = Ref<SceneObject>(image);
  // The turning point lies between the image and the character, so rotating it turns the model
  // while the image around it keeps still.
  SceneObject& turn = SceneObject::Create("rotatePoint", &image);
  setup.rotatePoint = Ref<SceneObject>(turn);
  SceneObject& rig = SceneObject::Create("character", &turn);
  const std::string model = std::string(game::HumanBodyNode::kCharacterTemplatePrefix) + "Character_0";
  // The model is cloned under the rig before HumanBodyNode is added, so its parts are there when
  // the node arrives. If the template cannot be loaded, the rig stays without a model but the node
  // is still added and bound.
  if (auto tmpl = platform::Assets::LoadTemplate(model)) platform::Clone(*tmpl, &rig.transform());
  setup.character = Ref<game::HumanBodyNode>(rig.Add<game::HumanBodyNode>());
  // Both lists are emptied first, so that entry i of each belongs to step i; without this, titles
  // left from before would shift the new ones. The three titles stand at x = -200, 0 and 200.
  setup.stepSupTitleText.clear();
  setup.tapArrows.clear();
  for (int i = 0; i < 3; ++i) {
    const platform::Vec2 at{-200.0f + 200.0f * static_cast<float>(i), 560};
    auto title = Ref<platform::Label>(UiLabel("stepTitle" + std::to_string(i), g, at, {180, 50}, ""));
    setup.stepSupTitleText.push_back(title);
    SceneObject& arrow = UiObject("tapArrow", title->object(), {0, -40}, {30, 30});
    // The current step's arrow bobs under its title.
    auto& bob = arrow.Add<game::SelfRepeatMoveUI>();
    bob.max_Y = -10.0f;
    bob.interval = 0.4f;
    arrow.SetActive(false);
    setup.tapArrows.emplace_back(arrow);
  }
  setup.enableColor = platform::Color::yellow();
  setup.disableColor = platform::Color::gray();
  SceneObject& select = UiObject("selectGroup", g, {0, 0}, {600, 120});
  setup.selectGroup = Ref<platform::UiGroup>(select.Add<platform::UiGroup>());
  // The choices are made transparent, not inactive: the object stays switched on, and raising the
  // alpha is what brings it into view.
  setup.selectGroup->SetAlpha(0);
  // Both arrows call the same method, with 1 for forward and -1 for back. The step buttons below
  // do likewise with NextButton, so that method also handles going back.
  TappableButton("nextChoice", select, setup, [](auto& s) { s.SelectButton(1); }, {250, 0});
  TappableButton("preChoice", select, setup, [](auto& s) { s.SelectButton(-1); }, {-250, 0});
  SceneObject& steps = UiObject("stepButtons", g, {0, -520}, {600, 100});
  setup.stepButtonGroup = Ref<platform::UiGroup>(steps.Add<platform::UiGroup>());
  setup.nextButton = Ref<platform::Button>(
      TappableButton("nextButton", steps, setup, [](auto& s) { s.NextButton(1); }, {200, 0}).Get<platform::Button>());
  setup.preButton = Ref<platform::Button>(
      TappableButton("preButton", steps, setup, [](auto& s) { s.NextButton(-1); }, {-200, 0}).Get<platform::Button>());
}

// Builds the map screen. The root carries two handlers, one for the screen and one for the reward
// boxes, while everything that is seen lies under the closed group.
game::MapViewHandler& BuildMapView(SceneObject& parent) {
  SceneObject& root = UiObject("MapView", parent, {0, 0}, kScreenPanel);
  auto& map = root.Add<game::MapViewHandler>();
  SceneObject& group = Hidden("Group", root);
  map.group = Ref<SceneObject>(group);
  map.frame = Ref<platform::UiRect>(UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  map.specialPointReward = Text("Reward", group);
  // The reset under the reward text, the close in the top corner.
  map.resetButton = Ref<SceneObject>(TappableButton("Reset", group, map, [](auto& m) { m.ResetButton(); }, {0, -250}));
  TappableButton("Close", group, map, [](auto& m) { m.CloseMenuButton(); }, {280, 320});
  // The reward boxes: their handler sits on the shown root so that its
  // instance is set while the screen is closed; the boxes open with it.
  auto& boxes = root.Add<game::MapRewardBoxHandler>();
  for (int32_t i = 0; i < 5; ++i) {
    SceneObject& o = UiObject("RewardBox" + std::to_string(i), group, {120.0f * static_cast<float>(i), 200}, {100, 100});
    auto& box = o.Add<game::MapRewardBoxData>();
    // The box's number equals its place in the handler's list, because boxes are appended in the
    // same order. Keep the two in step when boxes are added or reordered.
    box.index = i;
    Ref<game::MapRewardBoxData> ref(box);
    o.Add<platform::Button>().onClick.Subscribe(o, [ref] {
      if (ref) ref->StartButton();
    });
    o.Add<platform::Image>();
    boxes.boxes.emplace_back(box);
  }
  return map;
}

// Builds the boss stage banner. Its UiGroup lets the whole banner fade at once, and the frame
// starts 720 wide with no height.
game::BossStageAnimationHandler& BuildBossStageBanner(SceneObject& parent) {
  SceneObject& root = UiObject("BossStageBanner", parent, {0, 0}, kScreenPanel);
  auto& banner = root.Add<game::BossStageAnimationHandler>();
  SceneObject& group = Hidden("Group", root);
  banner.group = Ref<SceneObject>(group);
  banner.canvasGroup = Ref<platform::UiGroup>(group.Add<platform::UiGroup>());
  banner.frame = Ref<platform::UiRect>(UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  banner.bossStageText = Text("BossStage", group);
  banner.bossNameText = Text("BossName", group);
  SceneObject& fire = UiObject("FireEffect", group, {0, 0}, {720, 300});
  // The fire has its own switch below the group's, so opening the banner does not show it until it
  // is activated as well.
  fire.SetActive(false);
  banner.fireEffect = Ref<SceneObject>(fire);
  return banner;
}

// Ties each template name to the builder of its canvas. The lambdas drop the handler that the
// builder returns, since it is reachable as a component on the built object. The daily reward and
// new-account parts are not among them, because they need an existing handler to fill.
void RegisterCityScreensContent() {
  using platform::Assets;
  RegisterCatalogueScreensContent();
  RegisterScreenTemplate(std::string(kNoticeBarTemplate), [](SceneObject& r) { BuildNoticeBar(r); });
  RegisterScreenTemplate(std::string(kRewardPopupTemplate), [](SceneObject& r) { BuildRewardPopup(r); });
  RegisterScreenTemplate(std::string(kOfflineRewardTemplate), [](SceneObject& r) { BuildOfflineReward(r); });
  RegisterScreenTemplate(std::string(kVideoOfferTemplate), [](SceneObject& r) { BuildVideoOffer(r); });
  RegisterScreenTemplate(std::string(kComboTemplate), [](SceneObject& r) { BuildCombo(r); });
  RegisterScreenTemplate(std::string(kPoliceRewardTemplate), [](SceneObject& r) { BuildPoliceReward(r); });
  RegisterScreenTemplate(std::string(kShopViewTemplate), [](SceneObject& r) { BuildShopView(r); });
  RegisterScreenTemplate(std::string(kTeammateViewTemplate), [](SceneObject& r) { BuildTeammateView(r); });
  RegisterScreenTemplate(std::string(kMapViewTemplate), [](SceneObject& r) { BuildMapView(r); });
  RegisterScreenTemplate(std::string(kBossStageBannerTemplate), [](SceneObject& r) { BuildBossStageBanner(r); });
  // The talent and tutorial screens register their own templates, so this one call covers them
  // together with the catalogue screens registered at the top.
  RegisterTalentViewContent();
  RegisterTutorialContent();
}

}  // namespace content
