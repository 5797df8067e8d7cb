// The cover screen: version values and the update offer, the progress text
// of the load of "Game", and the language choice.
#include "AppFixture.h"
#include "CoverScene.h"
#include "app/CoverScipt.h"
#include "app/CoverViewHandler.h"
#include "fx/SpriteChooser.h"
#include "platform/core/BuildScope.h"
#include "platform/core/SceneObject.h"
#include "platform/device/StorePage.h"
#include "platform/testing/HttpTestServer.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"

namespace game {
namespace {

using platform::Preferences;

// Checks how version texts become comparable numbers, then opens the real cover scene against a
// local web server and follows the version check, the start button, the blinking label and the
// language menu. A version test sets the application's version and the server's reply first, opens
// the scene, and waits for the reply to be handled before it looks at the stored version and the
// popup. The label tests at the end need no scene: they build a title and a start label by hand
// and let the script choose text and picture.
TEST(VersionValue, Cases) {
  // The three pieces weigh 1000000, 1000 and 1, so "1.2.10" is 1000000 + 2000 + 10 = 1002010.
  // Empty pieces are dropped before counting, which makes "1..2.3" valid; any count other than
  // three gives 0.
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {
      {"1.2.10", 1002010}, {"1.2.9", 1002009}, {"1..2.3", 1002003}, {".1.2.3.", 1002003},
      {"1.2", 0},          {"1.2.3.4", 0},     {"", 0},             {"a.2.3", 2003},
      {"10.0.0", 10000000}, {"1.2.x", 1002000}, {"2.0.99999999999", 2000000},
      {"+1.-2.3", 998003},  {"1.+-2.3", 1000003}, {"1. 2 .3\r", 1002003}, {"1.2.3 4", 1002000},
  };
  // A piece that is no number, or too large like 99999999999, counts as 0 and the others still add
  // up: "a.2.3" is 2003. Signs count, so "+1.-2.3" is 1000000 - 2000 + 3 = 998003. Blanks and "\r"
  // around a number are accepted, but "3 4" is not a number.
  for (const Case& c : cases) EXPECT_EQ(CoverViewHandler::VersionValue(c.text), c.value) << c.text;
}

class Cover : public testing::AppTest {
 protected:
  // Tests set the version, platform and server reply before calling this, so that whatever the
  // scene starts already finds them in place.
  CoverViewHandler& Open() {
    platform::Scenes::LoadNow(content::kCoverScene);
    auto* cover = platform::FindFirst<CoverViewHandler>();
    EXPECT_NE(cover, nullptr);
    return *cover;
  }
  // Waits for the version check's reply (the routine resumes in a frame).
  void WaitForVersionCheck() {
    // The request has to reach the server first, since WaitAll could return at once if none had
    // been started. A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > 0; }));
    platform::Http::WaitAll();
    Frames(2);
  }
  // Replaces the dead address from SetUp. The same reply is served under both paths, so a test
  // learns which platform's file was asked for from the recorded request, not from the answer.
  void ServeVersion(platform::HttpTestServer::Reply reply) {
    platform::Settings::Set(platform::Settings::kScoreServerUrl, server.Url("pelmo/"));
    server.On("/pelmo/android/version.txt", reply);
    server.On("/pelmo/ios/version.txt", reply);
  }
  // Lives as long as the fixture object, so it is still there when TearDown waits for outstanding
  // requests.
  platform::HttpTestServer server;
};

TEST_F(Cover, NewerServerVersionOffersTheUpdate) {
  // 1.2.9 against 1.2.10 needs the comparison by number, 1002009 < 1002010; as plain text "1.2.10"
  // would sort before "1.2.9" and no update would be offered.
  platform::App::version = "1.2.9";
  ServeVersion({.body = "1.2.10\n"});
  CoverViewHandler& cover = Open();
  EXPECT_FALSE(cover.versionGroup->activeSelf());
  WaitForVersionCheck();
  // The newline that ends the served text is not stored.
  EXPECT_EQ(Preferences::GetString("ServerVersion"), "1.2.10");
  EXPECT_TRUE(cover.versionGroup->activeSelf());
  // The fixture runs as LinuxPlayer, which asks for the android file.
  EXPECT_EQ(server.Requests().front().path, "/pelmo/android/version.txt");
  Frames(90);  // the panel scales in over a second
  EXPECT_NEAR(cover.versionUIGroup->transform().localScale().x, 1.0f, 1e-4f);

  // The counter may already hold openings from earlier, so the difference is checked and not the
  // total.
  const int opened = platform::StorePage::opened();
  cover.LinkToUpgradeAppButton();
  EXPECT_FALSE(cover.versionGroup->activeSelf());
  EXPECT_EQ(platform::StorePage::opened(), opened + 1);
}

TEST_F(Cover, TwoPieceServerTextNeverOffers) {
  platform::App::version = "1.2.9";
  ServeVersion({.body = "1.2"});
  CoverViewHandler& cover = Open();
  WaitForVersionCheck();
  // The text is stored although it has only two pieces; its value is 0, which is below 1002009, so
  // the popup stays closed.
  EXPECT_EQ(Preferences::GetString("ServerVersion"), "1.2");
  EXPECT_FALSE(cover.versionGroup->activeSelf());
}

TEST_F(Cover, FailedFetchComparesTheStoredVersionQuietly) {
  platform::App::version = "1.2.9";
  Preferences::SetString("ServerVersion", "1.3.0");
  // The body of a failed reply must be ignored: 9.9.9 is neither stored nor compared. The stored
  // 1.3.0 (1003000) is still newer than 1.2.9 (1002009), so the offer appears without a usable
  // reply.
  ServeVersion({.status = 500, .body = "9.9.9"});
  CoverViewHandler& cover = Open();
  WaitForVersionCheck();
  EXPECT_EQ(Preferences::GetString("ServerVersion"), "1.3.0");
  EXPECT_TRUE(cover.versionGroup->activeSelf());
  EXPECT_FALSE(LoggedError());
}

TEST_F(Cover, NoStoredVersionStoresTheOwnOneAndAskTheIosFile) {
  platform::App::version = "2.0.1";
  // Set before the scene opens, because the path of the request follows the platform.
  platform::App::platform = platform::RuntimePlatform::IPhonePlayer;
  ServeVersion({.status = 404});
  CoverViewHandler& cover = Open();
  WaitForVersionCheck();
  platform::App::platform = platform::RuntimePlatform::LinuxPlayer;
  EXPECT_EQ(server.Requests().front().path, "/pelmo/ios/version.txt");
  // With neither a reply nor a stored value the application's own version is stored; it equals
  // itself, so there is nothing to offer.
  EXPECT_EQ(Preferences::GetString("ServerVersion"), "2.0.1");
  EXPECT_FALSE(cover.versionGroup->activeSelf());
}

TEST_F(Cover, ReplyAfterStartWasPressedOpensNoPopup) {
  platform::App::version = "1.0.0";
  // The delay leaves time to hide the start button before the reply is handled. 5.0.0 would
  // otherwise be offered to version 1.0.0; it is still stored.
  ServeVersion({.body = "5.0.0", .delaySeconds = 0.2});
  CoverViewHandler& cover = Open();
  // What the start button does first: the button goes away.
  cover.startButton->SetActive(false);
  WaitForVersionCheck();
  EXPECT_EQ(Preferences::GetString("ServerVersion"), "5.0.0");
  EXPECT_FALSE(cover.versionGroup->activeSelf());
}

TEST_F(Cover, TappingStartLoadsGameBehindTheProgressBar) {
  CoverViewHandler& cover = Open();
  Frames(2);
  EXPECT_FALSE(cover.progressBarGroup->activeSelf());
  // The tap goes to the middle of the button as laid out on screen, so it passes through the input
  // system and does not call the handler directly.
  platform::Rect r = cover.startButton->Get<platform::UiRect>()->screenRect();
  platform::Input::PressTouch(0, {r.x + r.width / 2, r.y + r.height / 2});
  platform::Input::ReleaseTouch(0);

  // These are Refs because loading the game scene destroys the cover: the loop can test whether
  // the label still exists, whereas the plain reference cover must not be used after the load.
  platform::Ref<platform::Label> text = cover.progressText;
  platform::Ref<platform::Image> bar = cover.progressBar;
  std::vector<std::string> shown;
  std::vector<float> fills;
  // At most 20 frames are stepped, so a load that never finishes fails the checks below instead of
  // hanging.
  for (int i = 0; i < 20 && platform::Scenes::activeSceneName() != content::kGameScene; ++i) {
    Frames(1);
    // A text is recorded only when it changes, with the bar's fill beside it, so the number of
    // frames spent on a step does not matter and the last fill belongs to the last text.
    if (text && (shown.empty() || shown.back() != text->text())) {
      shown.push_back(text->text());
      fills.push_back(bar->fillAmount());
    }
  }
  EXPECT_EQ(platform::Scenes::activeSceneName(), content::kGameScene);
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "30%", "60%", "100%"}));
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
  // The start-up object came along; the cover did not.
  EXPECT_NE(platform::FindByName(content::kStartUpObject), nullptr);
  EXPECT_EQ(platform::FindFirst<CoverViewHandler>(), nullptr);
}

TEST_F(Cover, StartTextBlinksByAlphaOnly) {
  CoverViewHandler& cover = Open();
  // Three different colour parts, none of them 1, so a fade that overwrote the colour with white
  // would be noticed.
  cover.startText->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  // One frame more than half a second. Alpha falls from 1 to 0 in a second, about 0.017 a frame,
  // so the tolerance of 0.03 allows for one frame of offset.
  Frames(31);  // half a second into the fade
  platform::Color c = cover.startText->color();
  EXPECT_NEAR(c.a, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(c.r, 0.2f);
  Frames(60);  // and back up
  EXPECT_NEAR(cover.startText->color().a, 0.5f, 0.03f);
}

TEST_F(Cover, LanguageChoiceWritesProfileSettingPreferenceAndTexts) {
  CoverViewHandler& cover = Open();
  Frames(1);
  cover.languageMenu->SetValue(2);
  auto profile = StaticHelper::GetUserProfile();
  EXPECT_EQ(profile->getUserGameLanguage(), 2);
  // The setting holds the language as a double, while the profile field and the preference hold it
  // as an int; one choice in the menu must write all of them.
  EXPECT_EQ(At(profile->getUserSettingMap(), UserKey::LanguageStatus, "settings")->getDoubleValue(), 2.0);
  // The default of -1 tells a missing preference from language 0, which is a valid choice.
  EXPECT_EQ(Preferences::GetInt(UserKey::Lang_Perf, -1), 2);
  EXPECT_EQ(cover.languageText->text(), "CN_4010");
  EXPECT_EQ(cover.startText->text(), "CN_1042");

  // A second choice in the same scene shows that texts already translated are replaced again, here
  // from "CN_" to "HK_".
  cover.languageMenu->SetValue(1);
  EXPECT_EQ(cover.startText->text(), "HK_1042");
  EXPECT_EQ(Preferences::GetInt(UserKey::Lang_Perf, -1), 1);
}

// The start label and title by language, on their own objects.
class CoverLabel : public testing::AppTest {
 protected:
  // The scope stays open until the function returns, so the script's references are set while the
  // objects are still being built. Label and title are final when Make returns; no test steps a
  // frame before reading them.
  CoverScipt& Make() {
    platform::BuildScope scope;
    auto& title = platform::SceneObject::Create("Title");
    title.Add<platform::UiRect>().SetSize({600, 200});
    auto& image = title.Add<platform::Image>();
    image.SetSprite(platform::Assets::Load<platform::Sprite>(content::kCoverTitleSprites[0]));
    chooser = &title.Add<SpriteChooser>();
    // Refilled in the order of kCoverTitleSprites, so that a language number is also the index of
    // its picture.
    chooser->item.clear();
    for (const char* p : content::kCoverTitleSprites) chooser->item.push_back(platform::Assets::Load<platform::Sprite>(p));
    auto& labelObject = platform::SceneObject::Create("StartLabel");
    label = &labelObject.Add<platform::Label>();
    label->SetText("Scene label");
    auto& script = labelObject.Add<CoverScipt>();
    script.StartBtn = *label;
    script.Title = *chooser;
    return script;
  }
  // Each Make points these at its newest objects, which lets a test call it repeatedly.
  SpriteChooser* chooser = nullptr;
  platform::Label* label = nullptr;
};

TEST_F(CoverLabel, ChosenLanguagePicksLabelAndTitle) {
  Preferences::SetInt(UserKey::Lang_Perf, 1);
  Make();
  EXPECT_EQ(label->text(), "開始");
  EXPECT_EQ(chooser->object().Get<platform::Image>()->sprite()->name, content::kCoverTitleSprites[1]);
  // The title was built 600 wide, so this proves that choosing a picture also changes the size.
  EXPECT_FLOAT_EQ(chooser->object().Get<platform::UiRect>()->size().x, 480.0f);
}

TEST_F(CoverLabel, UnknownChoiceLeavesTheSceneAsItIs) {
  // 3 is one past the known languages 0 to 2. Neither text nor picture changes; there is no
  // fallback to English or to the device language.
  Preferences::SetInt(UserKey::Lang_Perf, 3);
  Make();
  EXPECT_EQ(label->text(), "Scene label");
  EXPECT_EQ(chooser->object().Get<platform::Image>()->sprite()->name, content::kCoverTitleSprites[0]);
}

TEST_F(CoverLabel, EveryChoiceAndDeviceLanguage) {
  struct Case {
    // A stored choice outranks the device, so 0 on a ChineseTraditional device still gives
    // "Start". Without one, plain "Chinese" counts as simplified and a language without texts of
    // its own, such as Japanese, gets English.
    int chosen;  // -1: no "Lang_Perf"
    const char* device;
    const char* label;
    int picture;
  } cases[] = {
      {0, "ChineseTraditional", "Start", 0},  {1, "English", "開始", 1},       {2, "English", "开始", 2},
      {-1, "English", "Start", 0},            {-1, "ChineseTraditional", "開始", 1},
      {-1, "ChineseSimplified", "开始", 2},  {-1, "Chinese", "开始", 2},      {-1, "Japanese", "Start", 0},
  };
  for (const Case& c : cases) {
    // The key must really be removed for these rows, or the choice stored by an earlier row would
    // still decide.
    if (c.chosen < 0)
      Preferences::DeleteKey(UserKey::Lang_Perf);
    else
      Preferences::SetInt(UserKey::Lang_Perf, c.chosen);
    platform::App::systemLanguage = c.device;
    Make();
    EXPECT_EQ(label->text(), c.label) << c.chosen << " " << c.device;
    EXPECT_EQ(chooser->object().Get<platform::Image>()->sprite()->name, content::kCoverTitleSprites[c.picture])
        << c.chosen << " " << c.device;
  }
}

TEST_F(CoverLabel, WithoutAChoiceTheDeviceLanguageDecides) {
  Preferences::DeleteKey(UserKey::Lang_Perf);
  platform::App::systemLanguage = "Chinese";
  Make();
  EXPECT_EQ(label->text(), "开始");
  platform::App::systemLanguage = "French";
  Make();
  EXPECT_EQ(label->text(), "Start");
}

}  // namespace
}  // namespace game
