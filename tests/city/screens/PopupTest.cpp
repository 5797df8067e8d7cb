/*
 * Assembles a popup handler from bare scene objects and checks the short toast message and the
 * confirm box. Set-up resets the engine, fills the tables, makes a profile and then wires the
 * parts into the handler's public fields. The toast tests step a manual clock and read height,
 * alpha, text and visibility at chosen times. The confirm box tests step no time at all, so what
 * they expect must be in place as soon as the call returns.
 */
#include <gtest/gtest.h>

#include "city/screens/InterfaceManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

class Popups : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    popup = &platform::SceneObject::Create("popup").Add<PopupMessageHandler>();
    popup->miniGroup = &platform::SceneObject::Create("mini");
    // Hidden by hand, so the toast test's first check proves that the call itself showed the
    // group.
    popup->miniGroup->SetActive(false);
    popup->frame = platform::SceneObject::Create("frame").Add<platform::UiRect>();
    popup->messageText = platform::SceneObject::Create("msg").Add<platform::Label>();
    popup->canvasGroup = platform::SceneObject::Create("cg").Add<platform::UiGroup>();
    auto& box = platform::SceneObject::Create("box").Add<PopupMessageBoxData>();
    box.object().SetActive(false);
    box.group = &platform::SceneObject::Create("panel");
    box.contant = platform::SceneObject::Create("c").Add<platform::Label>();
    box.confirmText = platform::SceneObject::Create("y").Add<platform::Label>();
    box.confirmButton = platform::SceneObject::Create("yes").Add<platform::Button>();
    box.cancelButton = platform::SceneObject::Create("no").Add<platform::Button>();
    box.closeButton = platform::SceneObject::Create("close").Add<platform::Button>();
    box.singleValueImage = platform::SceneObject::Create("single").Add<platform::Image>();
    box.singleValueText = platform::SceneObject::Create("singleText").Add<platform::Label>();
    // Image i and text i form one price line. No test asks for more than two lines here, so the
    // third slot shows that unused ones are hidden.
    for (int i = 0; i < 3; ++i) {
      box.valueImage.emplace_back(platform::SceneObject::Create("slot").Add<platform::Image>());
      box.valueText.emplace_back(platform::SceneObject::Create("slotText").Add<platform::Label>());
    }
    popup->actionMessage = box;
  }
  // Steps to the given time since the last mark, in 1/100 s frames.
  void Until(float t) {
    // Half a frame of slack absorbs float drift. For t = 0.1 the loop runs ten steps: after nine,
    // 0.095 is still below 0.1, after ten, 0.105 is not.
    while (now + 0.005f < t) {
      platform::Engine::Step(0.01f);
      now += 0.01f;
    }
  }
  float Height() const { return popup->frame->sizeDelta().y; }

  platform::TempFolder folder{"popups"};
  PopupMessageHandler* popup = nullptr;
  // Runs on from the start of the test and is not set back, so the times passed to Until add up
  // across several toasts.
  float now = 0;
};

TEST_F(Popups, ToastTimeline) {
  popup->PopupMiniMessage("Hello");
  EXPECT_TRUE(popup->miniGroup->activeSelf());
  Until(0.1f);
  // The bar is still unfolding here, so a frame more or less moves the height; hence the wide
  // range of 44 to 56.
  EXPECT_NEAR(Height(), 50.0f, 6.0f);
  EXPECT_EQ(popup->messageText->text(), "");
  Until(0.25f);
  EXPECT_EQ(popup->messageText->text(), "Hello");
  Until(0.52f);
  EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
  Until(1.65f);
  EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
  Until(1.8f);
  EXPECT_LT(popup->canvasGroup->alpha(), 1.0f);
  Until(1.95f);
  // This check and the next pin the end of the toast to a window of 0.1 s around two seconds.
  EXPECT_TRUE(popup->miniGroup->activeSelf());
  Until(2.05f);
  EXPECT_FALSE(popup->miniGroup->activeSelf());
}

// The second toast starts at 0.5 s, so its times are those of the first test plus 0.5: it hides
// between 2.45 and 2.55. If the first run were still alive, it would hide the group near 2.0 and
// the check at 2.45 would fail.
TEST_F(Popups, ANewToastCutsTheRunningOne) {
  popup->PopupMiniMessage("first");
  Until(0.5f);
  popup->PopupMiniMessage("second");
  // No step lies between the call and these checks, so the restart clears height and alpha inside
  // the call.
  EXPECT_EQ(Height(), 0.0f);
  EXPECT_EQ(popup->canvasGroup->alpha(), 0.0f);
  Until(0.65f);
  EXPECT_EQ(popup->messageText->text(), "first");  // the new text shows once the bar is open
  Until(0.75f);
  EXPECT_EQ(popup->messageText->text(), "second");
  Until(2.45f);
  EXPECT_TRUE(popup->miniGroup->activeSelf());
  Until(2.55f);
  EXPECT_FALSE(popup->miniGroup->activeSelf());
}

// One box is reopened throughout, so every call must also undo what the one before it left
// showing.
TEST_F(Popups, ConfirmBoxPriceLinesAndAnswers) {
  auto& box = *popup->actionMessage;
  int ran = 0;
  using VT = PopupMessageHandler::ValueType;
  // A single price goes to the separate single line and leaves the three slots hidden.
  popup->ActionMessage("Buy?", "Yes", "No", [&] { ++ran; }, {VT::Coin}, {"$ 5"});
  EXPECT_TRUE(popup->IsActionMessageOpen());
  EXPECT_TRUE(box.singleValueImage->object().activeSelf());
  EXPECT_EQ(box.singleValueText->text(), "$ 5");
  for (auto& slot : box.valueImage) EXPECT_FALSE(slot->object().activeSelf());
  // Opened over a box that was not answered: the single line must give way to slots 0 and 1.
  popup->ActionMessage("Buy?", "Yes", "No", [&] { ++ran; }, {VT::Coin, VT::Diamond}, {"1", "2"});
  EXPECT_FALSE(box.singleValueImage->object().activeSelf());
  EXPECT_TRUE(box.valueImage[0]->object().activeSelf());
  EXPECT_TRUE(box.valueImage[1]->object().activeSelf());
  EXPECT_FALSE(box.valueImage[2]->object().activeSelf());
  EXPECT_EQ(box.valueText[1]->text(), "2");
  popup->ActionMessage("Buy?", "Yes", "No", [&] { ++ran; }, {}, {});
  for (auto& slot : box.valueImage) EXPECT_FALSE(slot->object().activeSelf());
  // A refusal closes the box and drops the callback; ran stays 0 although three boxes were opened
  // by now.
  popup->ActionMessageCallBack(false);
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(popup->IsActionMessageOpen());
  popup->ActionMessage("Buy?", "Yes", "No", [&] { ++ran; });
  // The count reaches exactly 1, so callbacks of the earlier, replaced boxes do not run along with
  // this one.
  popup->ActionMessageCallBack(true);
  EXPECT_EQ(ran, 1);
  // The form without answer texts is a plain note: only the close button is left to tap.
  popup->ActionMessage("Note", [&] { ++ran; });
  EXPECT_FALSE(box.confirmButton->object().activeSelf());
  EXPECT_FALSE(box.cancelButton->object().activeSelf());
  EXPECT_TRUE(box.closeButton->object().activeSelf());
  EXPECT_FALSE(box.singleValueImage->object().activeSelf());
  // Fewer amount texts than kinds: the extra line shows no amount.
  popup->ActionMessage("Buy?", "Yes", "No", [] {}, {VT::Coin, VT::Diamond}, {"1"});
  // Slot 1 was given "2" earlier in this test, so the empty text also shows that an old amount
  // does not linger.
  EXPECT_EQ(box.valueText[1]->text(), "");
}

TEST_F(Popups, PriceLinesShowTheHudIconOfTheirKind) {
  auto atlas = std::make_shared<platform::SpriteAtlas>();
  for (const char* n : {"Coin", "Diamond", "SpecialPoint"})
    atlas->sprites[n] = std::make_shared<platform::Sprite>(platform::Sprite{n, {64, 64}, nullptr});
  // The key is folder plus atlas name, and the atlas must be registered before the first box asks
  // for an icon.
  platform::Assets::Register(std::string(ResourcePaths::kSpriteFolder) + ResourcePaths::kAtlasMainMenu, atlas);
  auto& box = *popup->actionMessage;
  using VT = PopupMessageHandler::ValueType;
  // A slot without a sprite gives an empty name, so unused slots can be compared without touching
  // a null sprite.
  const auto icon = [](const platform::Ref<platform::Image>& i) { return i->sprite() ? i->sprite()->name : ""; };
  popup->ActionMessage("Buy?", "Yes", "No", [] {}, {VT::SpecialPoint}, {"3"});
  EXPECT_EQ(icon(box.singleValueImage), "SpecialPoint");
  popup->ActionMessage("Buy?", "Yes", "No", [] {}, {VT::Diamond, VT::Coin}, {"1", "2"});
  EXPECT_EQ(icon(box.valueImage[0]), "Diamond");
  EXPECT_EQ(icon(box.valueImage[1]), "Coin");
  EXPECT_EQ(icon(box.valueImage[2]), "");
  // An unknown kind shows its amount with the icon the slot had before.
  popup->ActionMessage("Buy?", "Yes", "No", [] {}, {static_cast<VT>(7), VT::SpecialPoint}, {"1", "2"});
  // Slot 0 got Diamond from the call before and keeps it, while slot 1 still changes from Coin to
  // SpecialPoint: an unknown kind does not stop the lines after it.
  EXPECT_EQ(icon(box.valueImage[0]), "Diamond");
  EXPECT_EQ(box.valueText[0]->text(), "1");
  EXPECT_EQ(icon(box.valueImage[1]), "SpecialPoint");
  // Compares the sprite pointers, not the names: the HUD's coin icon is the atlas entry itself.
  EXPECT_EQ(InterfaceManager::getCoinSprite(), atlas->sprites["Coin"]);
}

}  // namespace
}  // namespace game::testing
