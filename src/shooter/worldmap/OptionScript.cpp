/*
 * Runs an option page made of three panels, which slide to y = 0 as their covers darken and leave
 * again for y = 1000 as the covers clear. The audio buttons keep no state of their own: a press
 * writes the user setting first, then setAudio() redraws both buttons from the settings. A cloud
 * profile offered for loading waits in `tempUp` between CallLoadSaveMenu() and the player's
 * answer. Closing() ends in Exit(), which leaves the destruction to whichever opener holds this
 * page.
 */
#include "shooter/worldmap/OptionScript.h"

#include <cmath>

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Color.h"
#include "platform/base/TextFormat.h"
#include "platform/core/App.h"
#include "platform/tweens/Tweens.h"
#include "profile/CloudSaveManager.h"
#include "profile/SaveDataManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace game {
namespace {

// Needs an existing row for `id`: the result is dereferenced straight away.
UserSetting& Setting(int32_t id) { return *StaticHelper::GetUserSetting(id); }

std::string Pair(int32_t a, int32_t b) {
  return platform::TextFormat::Format("{0} {1}", {GameText::LangMap(a), GameText::LangMap(b)});
}

// Seconds for both the panel's move and the cover's fade, so the two end together.
constexpr float kSlide = 0.6f;

void ShowRect(const platform::Ref<platform::UiRect>& r, bool on) {
  if (auto* p = r.get()) p->object().SetActive(on);
}
void ShowCover(const platform::Ref<platform::Image>& i, bool on) {
  if (auto* p = i.get()) p->object().SetActive(on);
}

// A panel slides to y while its cover fades to black at `alpha`.
platform::Tween Slide(const platform::Ref<platform::UiRect>& panel, const platform::Ref<platform::Image>& cover,
                      float y, float alpha) {
  // Opening slows down into place, leaving speeds up. The exact compare works because callers pass
  // the literals 0.0f or 1000.0f.
  const platform::Ease ease = y == 0.0f ? platform::Ease::OutCubic : platform::Ease::InCubic;
  platform::Tween last;
  if (auto* c = cover.get()) last = platform::Tweens::Tint(*c, platform::Color(0, 0, 0, alpha), kSlide);
  // The panel's tween replaces the cover's as the result, so a caller's OnComplete hangs on the
  // panel when there is one. With neither part a default Tween comes back, which is why Closing()
  // tests for that case itself.
  if (auto* p = panel.get()) last = platform::Tweens::MoveAnchoredY(*p, y, kSlide).SetEase(ease);
  return last;
}

}  // namespace

void OptionScript::OnCreate() {
  instance = *this;
  if (!rectT) rectT = object().Get<platform::UiRect>();
  for (auto* panel : {&Scaler, &ScalerII, &ScalerIII}) {
    if (auto* p = panel->get()) p->SetAnchoredPosition({0, 2000});
  }
  // The main cover stays active because Opening() only slides and activates nothing; the other two
  // pairs are switched on when their panel is called.
  ShowCover(BlackI, true);
  ShowRect(ScalerII, false);
  ShowCover(BlackII, false);
  if (auto* l = Load_UI.get()) l->SetActive(false);
  ShowCover(BlackIII, false);
  ShowRect(ScalerIII, false);
}

void OptionScript::OnDestroyed() {
  // The dots loop endlessly, so nothing but a kill ends them.
  if (platform::Tweens::IsTweening(tweenId_Load)) platform::Tweens::Kill(tweenId_Load);
}

void OptionScript::Opening() { Slide(Scaler, BlackI, 0.0f, 0.4f); }

void OptionScript::Closing() {
  // The slide takes 0.6 s and the page may be gone by then, so the callback goes through a Ref.
  platform::Ref<OptionScript> self(*this);
  Slide(Scaler, BlackI, 1000.0f, 0.0f).OnComplete([self] {
    if (auto* me = self.get()) me->Exit();
  });
  // Nothing to slide: the page goes at once.
  if (!Scaler && !BlackI) Exit();
}

// An opener existing is not enough: it must hold this very page, otherwise the next candidate is
// tried. A page that neither one holds destroys its own object.
void OptionScript::Exit() {
  if (auto* room = RealRoomScript::GetInstance().get()) {
    if (room->optionScript.get() == this) return room->KillOption();
  }
  // Opened from a town shop page: that page holds it.
  if (auto* shops = NewShopUIScript::GetInstance().get()) {
    if (shops->optionScript.get() == this) return shops->KillOption();
  }
  platform::Destroy(object());
}

void OptionScript::setAudio() {
  // The sound button shows the sound switch (row 302), the music button the
  // music volume of row 301.
  bool soundOn = Setting(UserKey::SoundOption_Id).getIntValue() >= 1;
  if (auto* i = Sound_icon.get()) i->ChangeSprite(soundOn ? 0 : 1);
  if (auto* t = Sound_txt.get()) t->SetText(Pair(10000043, soundOn ? 10000045 : 10000046));
  bool musicOn = Setting(UserKey::MusicOption_Id).getDoubleValue() > 0;
  if (auto* i = Music_icon.get()) i->ChangeSprite(musicOn ? 0 : 1);
  if (auto* t = Music_txt.get()) t->SetText(Pair(10000044, musicOn ? 10000045 : 10000046));
}

void OptionScript::PressSound() {
  SoundHandler::BtnSound();
  NewOptionScript::ToggleSwitch(UserKey::SoundOption_Id);
  setAudio();
}

// Toggles between silence and full volume. A volume of 0.4 counts as on, so one press makes it 0
// and the next makes it 1, not 0.4.
void OptionScript::PressMusic() {
  SoundHandler::BtnSound();
  UserSetting& music = Setting(UserKey::MusicOption_Id);
  if (music.getDoubleValue() <= 0) {
    music.setDoubleValue(1);
    SoundHandler::PlayBackgroundMusic(30000);
  } else {
    music.setDoubleValue(0);
    SoundHandler::StopBackgroundMusic();
  }
  setAudio();
}

void OptionScript::PressSave() {
  SoundHandler::BtnSound();
  if (auto* cloud = CloudSaveManager::Required()) cloud->UploadSaveToCloud();
}

void OptionScript::PressLoad() {
  SoundHandler::BtnSound();
  if (auto* cloud = CloudSaveManager::Required()) cloud->LoadSaveFromCloud();
}

void OptionScript::PressLanguage() {
  SoundHandler::BtnSound();
  CallLangauge();
}

void OptionScript::CallLangauge() {
  ShowRect(ScalerIII, true);
  ShowCover(BlackIII, true);
  Slide(ScalerIII, BlackIII, 0.0f, 0.4f);
}

void OptionScript::CloseLangauge() {
  // The callback carries its own Ref to the cover and needs nothing from the page. The cover goes
  // inactive only once the slide is over, so the fade stays visible.
  platform::Ref<platform::Image> cover = BlackIII;
  Slide(ScalerIII, BlackIII, 1000.0f, 0.0f).OnComplete([cover] { ShowCover(cover, false); });
}

void OptionScript::CallLoadSaveMenu(const UserProfile& up) {
  // A private copy, so the caller's profile need not outlive the question on screen.
  tempUp = std::make_shared<UserProfile>();
  tempUp->copyFrom(&up);
  const int32_t floor = up.getUserCurrentFloor();
  if (auto* icon = Stage_icon.get()) {
    // Three floors share a sprite through integer division: floors 3 to 5 all give 1.
    if (auto* db = SpriteDataBase::GetInstance().get()) icon->ChangeSprite(db->GetStageSprite(floor / 3));
  }
  // Same order and count as the labels in `Content`; the loop below indexes both with one `i`.
  const std::string texts[] = {
      GameText::LangMap(10000022) + " " + std::to_string(floor),
      GameText::GetStageName(floor),
      GameText::LangMap(10000049) + " " + std::to_string(up.getUserLevel()),
      std::to_string(up.getUserCoins()),
      std::to_string(up.getUserDiamond()),
  };
  for (size_t i = 0; i < Content.size(); ++i) {
    if (auto* l = Content[i].get()) l->SetText(texts[i]);
  }
  ShowCover(BlackII, true);
  ShowRect(ScalerII, true);
  Slide(ScalerII, BlackII, 0.0f, 0.4f);
}

void OptionScript::PressConfirmLoad() {
  SoundHandler::BtnSound();
  NewOptionScript::TakeLoadedProfileAndQuit(tempUp);
}

void OptionScript::PressCancelLoad() {
  SoundHandler::BtnSound();
  tempUp = nullptr;
  platform::Ref<platform::Image> cover = BlackII;
  // Here the completion hangs on the cover's own fade, not on the panel as in Slide().
  if (auto* c = BlackII.get()) {
    platform::Tweens::Tint(*c, platform::Color(0, 0, 0, 0.0f), kSlide).OnComplete([cover] { ShowCover(cover, false); });
  }
  if (auto* p = ScalerII.get()) platform::Tweens::MoveAnchoredY(*p, 1000.0f, kSlide).SetEase(platform::Ease::InCubic);
}

void OptionScript::OpenLoading() {
  // The indicator shows while the dots run.
  if (auto* l = Load_UI.get()) l->SetActive(true);
  // A second call would otherwise leave two loops writing to the same label.
  if (platform::Tweens::IsTweening(tweenId_Load)) platform::Tweens::Kill(tweenId_Load);
  platform::Ref<platform::Label> text = Load_Text;
  const std::string word = GameText::LangMap(10000056);
  // One pass runs from 0 to 3 in a second and then back. The truncated value picks the dots: 0.7
  // gives one, 2.4 gives three, and exactly 3 is skipped because it would index past the table.
  tweenId_Load = platform::Tweens::Value(0.0f, 3.0f, 1.0f, [text, word](float v) {
                   static constexpr const char* kDots[] = {" .", " ..", " ..."};
                   const auto step = static_cast<int32_t>(std::trunc(v));
                   if (step < 0 || step > 2) return;
                   if (auto* l = text.get()) l->SetText(word + kDots[step]);
                 })
                     .SetLoops(platform::Tween::kEndless, platform::LoopType::PingPong)
                     .id();
}

void OptionScript::CloseLoading() {
  if (auto* l = Load_UI.get()) l->SetActive(false);
  if (platform::Tweens::IsTweening(tweenId_Load)) platform::Tweens::Kill(tweenId_Load);
}

void OptionScript::PressEnglish() { NewOptionScript::SetLanguage(0); }
void OptionScript::PressChiTrad() { NewOptionScript::SetLanguage(1); }
void OptionScript::PressChiSimp() { NewOptionScript::SetLanguage(2); }

void OptionScript::PressExit() {
  SoundHandler::BtnSound();
  Closing();
}

}  // namespace game
