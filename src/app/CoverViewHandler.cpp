/*
 * Drives the cover from its first frame to the hand-over to the game scene. Creation and start set
 * up the button and the blinking prompt, and the language menu is listened to only while the
 * component is active. The version check and the scene load run as routines over several frames,
 * so they look up scene objects again through their references. The start button's active state
 * links the two: once it is hidden, a late version answer no longer opens the update popup.
 */
#include "app/CoverViewHandler.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "app/AppKeys.h"
#include "data/Debug.h"
#include "platform/core/App.h"
#include "platform/core/Scenes.h"
#include "platform/device/Http.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/device/StorePage.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "fx/texts/GameLanguageManager.h"

namespace game {

namespace {

// A piece read as a 32-bit integer: an optional sign and digits, with white
// space around it allowed; anything else counts 0.
int64_t PieceValue(std::string_view piece) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!piece.empty() && isSpace(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && isSpace(piece.back())) piece.remove_suffix(1);
  // One sign at most: from_chars reads '-' itself, so "+-5" must not reach it.
  if (!piece.empty() && piece.front() == '+') {
    piece.remove_prefix(1);
    if (!piece.empty() && piece.front() == '-') return 0;
  }
  int32_t v = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
  // The whole piece must be used up and fit 32 bits: "12a" and "3000000000" both give 0.
  if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) return 0;
  return v;
}

}  // namespace

int64_t CoverViewHandler::VersionValue(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // Running up to and including the text's size lets the last piece be taken without a closing
  // dot.
  while (start <= text.size()) {
    size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) dot = text.size();
    if (dot > start) pieces.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
  if (pieces.size() != 3) return 0;
  // "1.2.3" gives 1002003, and "1.10.0" (1010000) ranks above "1.9.9" (1009009). The order holds
  // only while the second and third pieces stay between 0 and 999.
  return PieceValue(pieces[0]) * 1000000 + PieceValue(pieces[1]) * 1000 + PieceValue(pieces[2]);
}

std::string CoverViewHandler::VersionUrl() {
  std::string_view file = platform::App::platform == platform::RuntimePlatform::IPhonePlayer
                              ? AppKeys::IosVersionFile
                              : AppKeys::AndroidVersionFile;
  return platform::Settings::scoreServerUrl() + std::string(file);
}

void CoverViewHandler::OnCreate() {
  if (startButton) startButton->SetActive(true);
  if (progressBarGroup) progressBarGroup->SetActive(false);
}

void CoverViewHandler::OnStart() {
  platform::Label* text = startText.get();
  if (!text) return;
  // Ends any earlier tween on the label, so two blinks never work against each other on its alpha.
  platform::Tweens::KillTarget(*text);
  platform::Ref<platform::Label> target = startText;
  // Only the alpha blinks; the colour stays as the scene set it.
  platform::Tweens::Value(1.0f, 0.0f, 1.0f,
                          [target](float a) {
                            if (platform::Label* l = target.get()) l->SetAlpha(a);
                          })
      .SetLoops(platform::Tween::kEndless, platform::LoopType::PingPong)
      .BindTo(*text);
}

void CoverViewHandler::OnActivate() {
  // Pairs with OnDeactivate, which removes this listener; without that, each reactivation would
  // add another and one choice would be handled several times.
  if (platform::Dropdown* menu = languageMenu.get())
    menuListener_ = menu->onValueChanged.Subscribe(*this, [this](int32_t) {
      if (platform::Dropdown* m = languageMenu.get()) ChangeLanguage(*m);
    });
}

void CoverViewHandler::OnDeactivate() {
  if (platform::Dropdown* menu = languageMenu.get()) menu->onValueChanged.Unsubscribe(menuListener_);
  menuListener_ = 0;
}

void CoverViewHandler::ChangeLanguage(platform::Dropdown& in_menu) {
  const int32_t language = in_menu.value();
  // Without a profile nothing is changed, so the preference and the profile cannot drift apart
  // here.
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) {
    Debug::LogError("CoverViewHandler: no profile to set the language in");
    return;
  }
  GameData::setLocalGameLanguage(language);
  auto& settings = *profile->getUserSettingMap();
  if (auto it = settings.find(UserKey::LanguageStatus); it != settings.end())
    it->second->setDoubleValue(language);
  else
    Debug::LogError("CoverViewHandler: the profile has no language setting");
  // The cover's label and title are chosen from this entry the next time the scene is built.
  platform::Preferences::SetInt(AppKeys::Lang_Perf, language);
  if (GameLanguageManager* texts = GameLanguageManager::instance.get())
    texts->ChangeLanguage();
  else
    Debug::LogError("CoverViewHandler: no text manager in the scene");
  // The labels are read after the text manager has switched, so they come out in the new language.
  // A text that throws is logged, and the choice already stored stays.
  try {
    if (platform::Label* l = languageText.get()) l->SetText(GameLanguageManager::GetText(kLanguageTextId));
    if (platform::Label* l = startText.get()) l->SetText(GameLanguageManager::GetText(kStartTextId));
  } catch (const std::exception& e) {
    Debug::LogError(e);
  }
}

void CoverViewHandler::CheckVersion() {
  // On the first run the game's own version stands in for the server's, so a failed fetch compares
  // equal and opens no popup.
  if (!platform::Preferences::HasKey(AppKeys::ServerVersion))
    platform::Preferences::SetString(AppKeys::ServerVersion, platform::App::version);
  platform::Preferences::Save();
  StartRoutine(VersionRoutine());
}

platform::Routine CoverViewHandler::VersionRoutine() {
  auto request = platform::Http::Get(VersionUrl());
  co_await request;
  if (request->ok()) {
    std::string text;
    // A carriage return may remain in the stored text; PieceValue trims it from the end of a
    // piece.
    for (char c : request->text())
      if (c != '\n' && c != ' ') text += c;
    platform::Preferences::SetString(AppKeys::ServerVersion, text);
    platform::Preferences::Save();
  }
  // A failed fetch compares the last stored server version instead.
  platform::SceneObject* start = startButton.get();
  // The comparison is strict, so an equal or newer game stays quiet. A stored text that is not a
  // three-part version counts 0 and opens no popup for an ordinary version number.
  if (start && start->activeSelf() &&
      VersionValue(platform::App::version) <
          VersionValue(platform::Preferences::GetString(AppKeys::ServerVersion)))
    OpenVersionPopup();
}

void CoverViewHandler::OpenVersionPopup() {
  if (platform::SceneObject* group = versionGroup.get()) group->SetActive(true);
  platform::SceneObject* panel = versionUIGroup.get();
  if (!panel) return;
  // The panel starts from nothing, so the tween has a size to grow from each time the popup opens.
  panel->transform().SetLocalScale({0, 0, 0});
  platform::Tweens::Scale(panel->transform(), 1.0f, 1.0f).SetEase(platform::Ease::OutElastic);
}

void CoverViewHandler::LinkToUpgradeAppButton() {
  if (platform::SceneObject* group = versionGroup.get()) group->SetActive(false);
  platform::StorePage::Open();
}

void CoverViewHandler::StartButton() {
  // Hiding the button prevents a second press from starting another load, and also tells
  // VersionRoutine that the player has moved on.
  if (platform::SceneObject* o = startButton.get()) o->SetActive(false);
  if (platform::SceneObject* o = languageGroup.get()) o->SetActive(false);
  if (platform::SceneObject* o = progressBarGroup.get()) o->SetActive(true);
  if (platform::Image* bar = progressBar.get()) bar->SetFillAmount(0.0f);
  StartRoutine(LoadGameRoutine());
}

platform::Routine CoverViewHandler::LoadGameRoutine() {
  co_await platform::FrameEnd();
  auto load = platform::Scenes::LoadAsync(std::string(AppKeys::GameScene));
  // Holds the new scene back until the full bar has been drawn.
  load->activationHeld = true;
  // Progress of 0.9 counts as loaded, since the rest waits for the hold to be lifted; IsDone ends
  // the loop in any other case. Until then the text is cut to whole percents, so 0.456 shows
  // "45%".
  while (load->progress() < 0.9f && !load->IsDone()) {
    if (platform::Image* bar = progressBar.get()) bar->SetFillAmount(load->progress());
    if (platform::Label* text = progressText.get())
      text->SetText(std::to_string(static_cast<int32_t>(load->progress() * 100.0f)) + "%");
    co_await platform::FrameEnd();
  }
  if (platform::Image* bar = progressBar.get()) bar->SetFillAmount(1.0f);
  if (platform::Label* text = progressText.get()) text->SetText("100%");
  // Gives the full bar one frame on screen before the release below lets the game scene take over.
  co_await platform::FrameEnd();
  load->activationHeld = false;
}

}  // namespace game
