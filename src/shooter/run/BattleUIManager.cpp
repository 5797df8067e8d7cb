/*
 * Drives the on-screen controls and readouts of a run: it shows, hides, moves and writes widgets,
 * and passes button presses on to the player, car, driver and helicopter singletons. OnCreate sets
 * the starting state and leaves the HUD inactive; SwitchOn fades it in and then fills it through
 * dataInput, and CloseGame fades to black and then clears it. Timed effects are tweens whose
 * callbacks hold Refs instead of raw pointers, since the HUD or a widget may be gone when they
 * run. Lists track the cloned rings, bars, coins and crescents.
 */
#include "shooter/run/BattleUIManager.h"

#include "app/AdsManager.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/town/BigMapViewScript.h"
#include "data/SceneWiring.h"
#include "data/Debug.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/PlayerController.h"

namespace game {
namespace {

// A missing object is skipped here, so callers can switch widgets without testing each one first.
void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
void Write(const platform::Ref<platform::Label>& l, std::string text) {
  if (auto* p = l.get()) p->SetText(std::move(text));
}
void ScaleTo(platform::SceneObject* o, float s) {
  if (o) o->transform().SetLocalScale({s, s, s});
}

}  // namespace

// ---- life cycle ----------------------------------------------------------------

void BattleUIManager::OnCreate() {
  instance = *this;
  // The check against instance keeps an older HUD that is still subscribed from answering once a
  // newer one has taken over.
  ProfileNotices::battleCoinsChanged.Subscribe(*this, [this] {
    if (instance.get() == this) SetCurrentCoin();
  });
  for (const platform::Ref<platform::SceneObject>* hidden :
       {&BarInfoBox, &Stage_UI, &Close_UI, &Exit_UI, &Boss_UI, &Die_UI, &Damage_Moon_pf, &FlyCoin_pf, &GunSkillBtn,
        &EnterCarBtn, &CarHead, &CarHpPack})
    Show(*hidden, false);
  for (auto& group : Damaged_Player)
    if (auto* g = group.get()) g->SetAlpha(0.0f);
  for (const platform::Ref<platform::SceneObject>* hidden : {&TutorBlack, &ReviveCover, &DownCarBtn, &NPCInter_UI, &CarDrivingBtn})
    Show(*hidden, false);
  HideHeli_Rocket();
  if (auto* top = OnTopText.get()) top->object().SetActive(false);
  if (auto* black = Black.get()) black->object().SetActive(false);
  if (auto* ring = Reload_Circle.get()) ring->object().SetActive(false);
  Show(ManHead, true);
  Show(WalkHpPack, true);
  // Unlike the coin and crescent templates, these two are moved away to y 2000 and not switched
  // off. MakeRedRing and MakeHpBar rely on that: they clone without activating the template first.
  for (const platform::Ref<platform::SceneObject>* parked : {&Caution_pf, &HpBar_pf})
    if (auto* o = parked->get())
      if (auto* rect = o->Get<platform::UiRect>()) rect->SetAnchoredPosition({0, 2000});
  SetWarningLv(0);
  // The HUD stays inactive from here until SwitchOn.
  object().SetActive(false);
}

// Fills the HUD only after the black has faded out over 0.6 seconds; without a black image the
// fill happens at once.
void BattleUIManager::SwitchOn() {
  object().SetActive(true);
  platform::Image* black = Black.get();
  if (!black) {
    dataInput();
    return;
  }
  // The fades still on the black belong to the last exit.
  platform::Tweens::KillTarget(*black);
  // closing_ is still true when CloseGame's fade was stopped before its last step ran, so the
  // clearing that step would have done happens here. Without it, rings and hit-point bars of the
  // last run would carry over into this one.
  if (closing_) {
    closing_ = false;
    ClearUI();
    CloseBossHp();
  }
  black->object().SetActive(true);
  platform::Ref<BattleUIManager> self(*this);
  platform::Tweens::Fade(*black, 0.0f, 0.6f).SetFrom(1.0f).OnComplete([self] {
    if (auto* hud = self.get()) {
      if (auto* b = hud->Black.get()) b->object().SetActive(false);
      hud->dataInput();
    }
  });
}

// Hides at once, without the fade or the clearing that CloseGame does.
void BattleUIManager::SwitchOff() { object().SetActive(false); }

// The clearing is held back until the screen is fully black, so the player does not see the
// widgets vanish. With no black image the same steps run directly. The black object is left active
// at the end, and SwitchOn fades it out from there.
void BattleUIManager::CloseGame() {
  platform::Ref<BattleUIManager> self(*this);
  auto finish = [self] {
    BattleUIManager* hud = self.get();
    if (!hud) return;
    hud->closing_ = false;
    if (auto* player = PlayerController::GetInstance().get()) player->SwitchCamera(0);
    hud->ClearUI();
    hud->CloseBossHp();
    hud->object().SetActive(false);
  };
  platform::Image* black = Black.get();
  if (!black) {
    finish();
    return;
  }
  // Raised before the fade starts and lowered by finish, so that SwitchOn can tell an interrupted
  // exit from a completed one.
  closing_ = true;
  black->object().SetActive(true);
  platform::Tweens::Fade(*black, 1.0f, 1.0f).SetFrom(0.0f).OnComplete(finish);
}

// Goes back to the on-foot head panel and destroys the tracked bars and rings. Flying coins and
// crescents are not touched, as their own callbacks take them down.
void BattleUIManager::ClearUI() {
  Show(ScopeButton, false);
  Show(JoyStick, false);
  Show(FireBtn, false);
  Show(ManHead, true);
  Show(CarHead, false);
  HideHeli_Rocket();
  ClearHpbar();
  ClearRedRing();
}

// A side warning has to be asked for again every frame. Opening it raises its flag; this pass
// hides a side whose flag is down and then lowers both flags. A warning opened in frame 1 but not
// in frame 2 is therefore hidden by the pass of frame 2, without anyone closing it.
void BattleUIManager::OnAfterUpdate() {
  if (!isLeftCauOpen) Show(LeftCaution, false);
  if (!isRightCauOpen) Show(RightCaution, false);
  isLeftCauOpen = isRightCauOpen = false;
}

// ---- combat feedback -------------------------------------------------------------------------

void BattleUIManager::FlashGroup(const platform::Ref<platform::UiGroup>& group, const std::string& id) {
  platform::UiGroup* g = group.get();
  if (!g) return;
  // Stops a flash still running under this id before the alpha returns to 1. The older fade would
  // otherwise keep lowering it and then switch the group off in the middle of the new flash. The
  // two callers use different ids, so their flashes can overlap.
  platform::Tweens::Kill(std::string_view(id));
  g->object().SetActive(true);
  g->SetAlpha(1.0f);
  platform::Ref<platform::UiGroup> ref(*g);
  platform::Tweens::Fade(*g, 0.0f, 0.5f).SetId(id).OnComplete([ref] {
    if (auto* x = ref.get()) x->object().SetActive(false);
  });
}

void BattleUIManager::AimerDamage() { FlashGroup(DamageLine, "AimerDamage"); }
void BattleUIManager::AimerDamage_Cri() { FlashGroup(DamageLine_Cri, "AimerDamage_Cri"); }

// Raising the flag carries the warning through the next OnAfterUpdate; showing the object alone
// would be undone there.
void BattleUIManager::OpenLeftCaution() {
  isLeftCauOpen = true;
  Show(LeftCaution, true);
}
void BattleUIManager::OpenRightCaution() {
  isRightCauOpen = true;
  Show(RightCaution, true);
}
void BattleUIManager::CloseLeftCaution() {
  isLeftCauOpen = false;
  Show(LeftCaution, false);
}
void BattleUIManager::CloseRightCaution() {
  isRightCauOpen = false;
  Show(RightCaution, false);
}

// The ring is entered in caution_list so that ClearRedRing can destroy it when the HUD is cleared.
// The result is null when there is no template, so callers have to test it.
platform::SceneObject* BattleUIManager::MakeRedRing() {
  platform::SceneObject* pf = Caution_pf.get();
  if (!pf) {
    Debug::LogError("BattleUIManager: no warning ring template (Caution_pf)");
    return nullptr;
  }
  platform::SceneObject* parent = Caution_parent.get();
  platform::SceneObject& ring = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
  caution_list.emplace_back(ring);
  return &ring;
}

// Only drops the tracking entry and does not destroy the ring. After this call ClearRedRing no
// longer reaches it, so its end is up to the caller.
void BattleUIManager::RemoveRedRing(const platform::SceneObject& ring) {
  std::erase_if(caution_list, [&](const platform::Ref<platform::SceneObject>& r) { return r.get() == &ring; });
}

// The new bar starts at local y 2000, the height where the template is parked, and stays there
// until something places it. Callers get the bar's script and have to allow for null.
HpBarScript* BattleUIManager::MakeHpBar() {
  platform::SceneObject* pf = HpBar_pf.get();
  if (!pf) {
    Debug::LogError("BattleUIManager: no hit-point bar template (HpBar_pf)");
    return nullptr;
  }
  platform::SceneObject* parent = HpBar_parent.get();
  platform::SceneObject& bar = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
  bar.transform().SetLocalPosition({0, 2000, 0});
  hpBar_list.emplace_back(bar);
  return bar.Get<HpBarScript>();
}

void BattleUIManager::RemoveHPbar(const platform::SceneObject& bar) {
  std::erase_if(hpBar_list, [&](const platform::Ref<platform::SceneObject>& r) { return r.get() == &bar; });
}

// The bars are destroyed through the list before it is emptied; the other way round they would
// stay on screen with no entry left to find them by.
void BattleUIManager::ClearHpbar() {
  for (auto& b : hpBar_list) platform::Destroy(b);
  hpBar_list.clear();
}

void BattleUIManager::ClearRedRing() {
  for (auto& r : caution_list) platform::Destroy(r);
  caution_list.clear();
}

// Runs on each step of the tween in OpenReloading, so the text outline blinks along with the
// filling ring.
void BattleUIManager::setReloadBar(float v) {
  flashReload();
  if (auto* ring = Reload_Circle.get()) ring->SetFillAmount(v);
}

// The blink counts calls, not time. The counter runs from 0 to 10 and then wraps, since 10 + 1 is
// above 10. The outline is white for 0 to 5 and black for 6 to 10, which makes a cycle of eleven
// calls, six white and five black.
void BattleUIManager::flashReload() {
  reload_flash = reload_flash + 1 > 10 ? 0 : reload_flash + 1;
  if (auto* outline = ReloadTextOutline.get())
    outline->SetColor(reload_flash > 5 ? platform::Color{0, 0, 0, 1} : platform::Color{1, 1, 1, 1});
}

void BattleUIManager::setItemBtn() {
  auto profile = StaticHelper::GetUserProfile();
  const auto& equipped = *profile->getUserEquiped();
  // The three item buttons show equipment keys 3, 4 and 5, so button 0 reads key 3. A key that is
  // absent or holds null hides its button, and the old icon and amount stay unwritten behind it.
  for (int32_t i = 0; i < 3; ++i) {
    auto it = equipped.find(i + 3);
    bool has = it != equipped.end() && it->second;
    Show(SupItem_UI[static_cast<size_t>(i)], has);
    if (!has) continue;
    // Without a sprite database only the icon is skipped; the amount below is still written.
    if (auto* icon = SupItem_Icon[static_cast<size_t>(i)].get(); icon && SpriteDataBase::GetInstance())
      icon->ChangeSpriteWithSize(SpriteDataBase::GetInstance()->GetEquipSprite(*it->second));
    Write(SupItem_Amount[static_cast<size_t>(i)], platform::TextFormat::Format("{0}", {it->second->getAmount()}));
  }
}

// The scope button needs a weapon of gun type 2 with index 0, 2, 4, 11 or 12, held by a player who
// is neither driving a car nor a car fighter. Type 2 with index 1, for example, hides it, and so
// does having no player or no weapon.
void BattleUIManager::CheckScoprBtn() {
  PlayerController* player = PlayerController::GetInstance().get();
  bool on = false;
  if (player && player->UsingWeapon()) {
    const UserWeapon& w = *player->UsingWeapon();
    int32_t i = w.getIndex();
    on = w.getGunType() == 2 && (i == 0 || i == 2 || i == 4 || i == 11 || i == 12) && !player->GetIsDrivingCar() &&
         !player->CheckIsCarFighter();
  }
  Show(ScopeButton, on);
}

void BattleUIManager::PressWeaponSkill() {
  if (auto* player = PlayerController::GetInstance().get()) player->UseGunSkill();
}

// One button serves both modes and is moved between two anchors: slot 0 on foot, slot 1 in the
// car. If the button or the anchor is missing, it stays where it is.
void BattleUIManager::SetGunSkill_Walk() {
  auto* btn = GunSkillBtn.get();
  auto* pos = GunSkillPos[0].get();
  if (btn && pos) btn->transform().SetParent(&pos->transform(), false);
}

void BattleUIManager::SetGunSkill_Car() {
  auto* btn = GunSkillBtn.get();
  auto* pos = GunSkillPos[1].get();
  if (btn && pos) btn->transform().SetParent(&pos->transform(), false);
}

void BattleUIManager::SwitchJumpUI(bool on) { Show(JumpBtn, on); }

// Exactly one of the two packs is asked to show, so the walking and car versions do not appear
// together.
void BattleUIManager::SwitchHealthPack(bool isWalk) {
  Show(WalkHpPack, isWalk);
  Show(CarHpPack, !isWalk);
}

void BattleUIManager::SwitchArrow(bool on) { Show(Arrow, on); }

void BattleUIManager::TurnArrow(float y) {
  if (auto* p = ArrowPointer.get()) p->transform().SetLocalEulerAngles({0, y, 0});
}

void BattleUIManager::SetWarningLv(int32_t lv) {
  // Stars with an index below lv are lit: 2 lights the first two, 0 lights none, and a level above
  // the number of stars lights them all. The index is cast so that the comparison stays signed; an
  // unsigned one would turn a level of -1 into a huge number and light every star.
  for (size_t i = 0; i < PoliceStars.size(); ++i) Show(PoliceStars[i], static_cast<int32_t>(i) < lv);
}

// Grants the flash eight ticks of half a second, about four seconds. A call during a running flash
// only refills the count, because a second schedule would flip the stars twice per tick.
void BattleUIManager::ShineWarningLv(int32_t lv) {
  SetWarningLv(lv);
  flashTime = 8;
  if (!IsScheduled("FlashWarning")) ScheduleRepeating("FlashWarning", 0.5f, 0.5f, [this] { FlashWarning(); });
}

// Each tick flips the star group. Eight flips are an even number, so a flash that runs undisturbed
// ends in the state it started from.
void BattleUIManager::FlashWarning() {
  flashTime -= 1;
  if (auto* g = PoliceStarGroup.get()) g->SetActive(!g->activeSelf());
  if (flashTime < 1) Unschedule("FlashWarning");
}

// Spreads the four aimer bars from the centre, two on each axis, by 25 plus 25 times the spread
// ratio: ratio 0 gives 25, 0.5 gives 37.5 and 1 gives 50. Without a player the bars rest at 25.
// The positions are set anew each frame, so a change made elsewhere does not last.
void BattleUIManager::OnUpdate() {
  PlayerController* player = PlayerController::GetInstance().get();
  float r = player ? player->GetSpreadRatio() : 0.0f;
  float d = 25.0f + 25.0f * r;
  const platform::Vec2 at[4] = {{0, d}, {0, -d}, {d, 0}, {-d, 0}};
  for (size_t i = 0; i < 4; ++i)
    if (auto* bar = Aimer[i].get())
      if (auto* rect = bar->object().Get<platform::UiRect>()) rect->SetAnchoredPosition(at[i]);
}

// ---- revive offer -------------------------------------------------------------------------

void BattleUIManager::OpenGoingToDieCover() {
  Show(ReviveCover, true);
  // Game time stands still while the offer is open, so each way out of it has to set the scale
  // back to 1.
  platform::Time::scale = 0.0f;
}

void BattleUIManager::CloseGoingToDieCover() {
  platform::Time::scale = 1.0f;
  Show(ReviveCover, false);
}

void BattleUIManager::PressConfirmRevive() { SeeMoiveAndRevive(); }

// Time runs again before the video is asked for, and the cover stays up until the reward callback
// closes it.
void BattleUIManager::SeeMoiveAndRevive() {
  platform::Time::scale = 1.0f;
  AdsManager* ads = AdsManager::GetInstance().get();
  if (!ads) {
    Debug::LogError("BattleUIManager: no ads front for the revive video");
    return;
  }
  platform::Ref<BattleUIManager> self(*this);
  // The revive waits for the reward callback. The player is looked up only then, because a pointer
  // taken now could be stale once the video has ended.
  ads->ShowAds_Reward_Video([self] {
    if (auto* player = PlayerController::GetInstance().get()) player->Revive50();
    if (auto* hud = self.get()) hud->CloseGoingToDieCover();
  });
}

// The run is told that reviving is off before CloseGoingToDieCover lets time move again.
void BattleUIManager::PressCancelRevive() {
  if (auto* run = FPSGameCanter::GetInstance().get()) run->SetCanReveieNow(false);
  CloseGoingToDieCover();
}

// Reads the items and coins from the profile as they are at this moment, and starts with the info
// bar hidden.
void BattleUIManager::dataInput() {
  setItemBtn();
  SwitchInfoBar(false);
  SetCurrentCoin();
}

// ---- fades and messages ----------------------------------------------------------

void BattleUIManager::OpenBlack(std::function<void()> action, float seconds) {
  // Fades to black, runs the action under full black and fades back. Each fade takes the given
  // seconds, so 0.5 makes one second in all. Without a black image the action still runs, at once,
  // so that the caller's step is not lost.
  platform::Image* black = Black.get();
  if (!black) {
    if (action) action();
    return;
  }
  black->object().SetActive(true);
  platform::Ref<platform::Image> ref(*black);
  platform::Tweens::Fade(*black, 1.0f, seconds).OnComplete([ref, action, seconds] {
    if (action) action();
    // The action may have removed the image, so the Ref is read again before the second fade.
    if (auto* b = ref.get())
      platform::Tweens::Fade(*b, 0.0f, seconds).OnComplete([ref] {
        if (auto* b2 = ref.get()) b2->object().SetActive(false);
      });
  });
}

void BattleUIManager::SetProgress(const std::string& text) { Write(Progress, text); }

void BattleUIManager::ShowFlyText(const std::string& text, float seconds) {
  platform::Label* top = OnTopText.get();
  if (!top) return;
  top->object().SetActive(true);
  top->SetText(text);
  platform::UiRect* rect = top->object().Get<platform::UiRect>();
  if (!rect) return;
  rect->SetAnchoredPosition3D({0, 0, 0});
  // Stops the tween of an earlier message. Its completion would otherwise hide the label while the
  // new message is still rising from -20 to 40.
  platform::Tweens::Kill(std::string_view("FlyText"));
  platform::Ref<platform::Label> ref(*top);
  platform::Tweens::MoveAnchoredY(*rect, 40.0f, seconds).SetFrom(-20.0f).SetId("FlyText").OnComplete([ref] {
    if (auto* l = ref.get()) l->object().SetActive(false);
  });
}

void BattleUIManager::ShowFlyText(int32_t textId, float seconds) { ShowFlyText(GameText::LangMap(textId), seconds); }

// The label itself holds the running total: its text is parsed, the points are added and the sum
// is written back. The fraction is dropped on each call, so adding 2.9 to "10" gives 12, and
// adding 0.5 twice changes nothing.
void BattleUIManager::AddScore(float s) {
  platform::Label* score = Score.get();
  if (!score) return;
  int64_t shown = 0;
  // std::stoll throws for text that does not start with a number, an empty label included, and for
  // a number too large for 64 bits.
  try {
    shown = std::stoll(score->text());
  } catch (const std::exception&) {
    Debug::LogError("BattleUIManager: the score text is not a whole number; counted from 0");
  }
  score->SetText(platform::TextFormat::Format("{0}", {shown + static_cast<int64_t>(s)}));
}

void BattleUIManager::SetScore(int32_t score) { Write(Score, platform::TextFormat::Format("{0}", {score})); }

void BattleUIManager::SwitchInfoBar(bool on) { Show(BarInfoBox, on); }

void BattleUIManager::SetInfoBarWord(const std::string& word) { Write(BarWord, word); }

// The percentage is cut, not rounded: 0.756 reads 75%, and a bar at 0.999 still reads 99%. The
// fill takes the ratio as it is.
void BattleUIManager::SetBarPercent(float ratio) {
  if (auto* bar = Bar_bar.get()) bar->SetFillAmount(ratio);
  int32_t percent = static_cast<int32_t>(ratio * 100.0f);
  Write(BarPercent, platform::TextFormat::Format("{0}%", {percent}));
}

void BattleUIManager::SetHealth(const std::string& text) { Write(Health, text); }

void BattleUIManager::SetBullet(const std::string& text) { Write(Bullet, text); }

// ---- coin bag ----------------------------------------------------------------------

void BattleUIManager::SetCurrentCoin() {
  if (auto* bag = CoinBag.get()) bag->SetText(static_cast<float>(StaticHelper::GetUserProfile()->getUserCoins()));
}

// Shows n without touching the profile. The next battleCoinsChanged notice replaces it with the
// profile's amount through SetCurrentCoin.
void BattleUIManager::SetCoin(int32_t n) {
  if (auto* bag = CoinBag.get()) bag->SetText(static_cast<float>(n));
}

void BattleUIManager::SetCoin_Count(int32_t n) { SetCoin_Count(n, 0.0f); }

void BattleUIManager::SetCoin_Count(int32_t n, float seconds) {
  if (auto* bag = CoinBag.get()) bag->CountTo(static_cast<float>(n), seconds);
}

// The target is the profile's amount at the moment of the call, so the coins have to be credited
// before it.
void BattleUIManager::SetCoin_CountToCurrent(float seconds) {
  if (auto* bag = CoinBag.get())
    bag->CountTo(static_cast<float>(StaticHelper::GetUserProfile()->getUserCoins()), seconds);
}

void BattleUIManager::ShootCoin() {
  platform::SceneObject* pf = FlyCoin_pf.get();
  if (!pf) return;
  // The template is switched on just for the cloning, so that the copy is taken from an active
  // object, and is hidden again right after.
  pf->SetActive(true);
  platform::SceneObject* parent = CoinParent.get();
  platform::SceneObject& coin = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
  pf->SetActive(false);
  coin.transform().SetLocalScale({1, 1, 1});
  platform::Ref<platform::SceneObject> ref(coin);
  flyCoin_list.push_back(ref);
  platform::Ref<BattleUIManager> self(*this);
  // The list entry goes first, then the coin. A HUD that is gone skips only the list step; the
  // coin is destroyed either way.
  auto done = [self, ref] {
    if (auto* hud = self.get()) std::erase(hud->flyCoin_list, ref);
    platform::Destroy(ref);
  };
  platform::UiRect* rect = coin.Get<platform::UiRect>();
  platform::UiRect* from = pf->Get<platform::UiRect>();
  platform::UiRect* to = CoinTarget.get();
  // Without both ends of the path there is nothing to animate, but the coin must still go away.
  // The same callback then runs after the same 0.6 seconds, tied to the coin.
  if (!rect || !from || !to) {
    platform::Tweens::DelayedCall(0.6f, done).BindTo(coin);
    return;
  }
  // The start comes from the template's place, shifted sideways by a random amount of up to 50
  // units so that coins shot together do not all follow one line.
  platform::Vec3 start = from->anchoredPosition3D();
  start.x += static_cast<float>(platform::Random::IntRange(-50, 50));
  rect->SetAnchoredPosition3D(start);
  platform::Tweens::MoveAnchored(*rect, to->anchoredPosition(), 0.6f).SetEase(platform::Ease::OutCubic).OnComplete(done);
}

// ---- covers --------------------------------------------------------------------------

void BattleUIManager::OpenStageCover(const std::string& title, const std::string& goal, int32_t, int32_t,
                                     int32_t) {
  // Alpha and scale are set back to 1 because CloseStageCover leaves both at 0; without that a
  // second opening would show nothing but the bare cover. The three unnamed numbers are not used.
  Show(Stage_UI, true);
  if (auto* bg = Stage_bg.get()) bg->SetAlpha(1.0f);
  ScaleTo(Stage_Scaler.get(), 1.0f);
  Write(Stage_word, title);
  Write(WinCond_text, goal);
}

void BattleUIManager::CloseStageCover() {
  // The callback holds the cover alone, so hiding it does not depend on the HUD still being there.
  platform::Ref<platform::SceneObject> cover = Stage_UI;
  if (auto* bg = Stage_bg.get())
    platform::Tweens::Fade(*bg, 0.0f, 0.6f).OnComplete([cover] { Show(cover, false); });
  else
    Show(cover, false);
  if (auto* s = Stage_Scaler.get()) platform::Tweens::Scale(s->transform(), 0.0f, 0.6f);
}

// Brings the cover up with a clear backdrop and a panel of zero size, so that only the word is
// seen at first. The last step handed to RaiseWordThenBackdrop scales the panel up.
void BattleUIManager::OpenCover(platform::SceneObject* cover, platform::UiGroup* bg, platform::SceneObject* scaler) {
  if (cover) cover->SetActive(true);
  if (bg) bg->SetAlpha(0.0f);
  ScaleTo(scaler, 0.0f);
}

// Plays the opening shared by the two end covers. The word rests for 2.0 seconds, rises to y in
// 0.4 and the backdrop fades in over 0.6, so the last step runs about 3.0 seconds after the call.
// A missing word is replaced by a wait of 2.4 seconds, the same 2.0 + 0.4, and a missing backdrop
// goes straight to the last step.
void BattleUIManager::RaiseWordThenBackdrop(const platform::Ref<platform::UiRect>& word, float y,
                                            const platform::Ref<platform::UiGroup>& backdrop,
                                            std::function<void()> then) {
  platform::Ref<platform::UiGroup> bg = backdrop;
  auto fadeIn = [bg, then] {
    if (auto* g = bg.get())
      platform::Tweens::Fade(*g, 1.0f, 0.6f).OnComplete(then);
    else if (then)
      then();
  };
  platform::UiRect* rect = word.get();
  if (!rect) {
    platform::Tweens::DelayedCall(2.4f, fadeIn).BindTo(*this);
    return;
  }
  rect->object().SetActive(true);
  // Stops a rise left over from an earlier opening. The new tween is bound to this same object.
  platform::Tweens::KillTarget(rect->object());
  rect->SetAnchoredPosition({0, 0});
  platform::Tweens::MoveAnchoredY(*rect, y, 0.4f)
      .SetDelay(2.0f)
      .SetEase(platform::Ease::InOutCubic)
      .OnComplete(fadeIn)
      .BindTo(rect->object());
}

void BattleUIManager::OpenCompleteCover(const std::array<float, 5>& r) {
  OpenCover(Close_UI.get(), Close_bg.get(), Close_Scaler.get());
  // Hidden again on each opening, since the last showing left the button visible.
  Show(Close_NextStage, false);
  platform::Ref<BattleUIManager> self(*this);
  RaiseWordThenBackdrop(Complete_Word, 225.0f, Close_bg, [self, r] {
    BattleUIManager* h = self.get();
    if (!h) return;
    ScaleTo(h->Close_Scaler.get(), 1.0f);
    // Each pair is a counter and the index of its value in r. The middle two cross over: counter 2
    // shows r[3] and counter 3 shows r[2]. Counter 0 and r[0] take no part.
    const int order[4][2] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}};
    for (auto [counter, value] : order)
      if (auto* c = h->Close_Score_total[counter].get()) c->CountTo(r[value], 0.0f, 0.8f);
    // The button for the next stage waits for the callback of counter 4. Without that counter it
    // appears right away, since nothing else here would bring it up.
    if (auto* last = h->Close_Score_total[4].get()) {
      platform::Ref<platform::SceneObject> next = h->Close_NextStage;
      last->SetCallBack([next] { Show(next, true); });
    } else {
      Show(h->Close_NextStage, true);
    }
  });
}

void BattleUIManager::CloseCompleteCover() { Show(Close_UI, false); }

// Opens like the complete cover, but its last step only scales the panel up, so the callback needs
// the scaler and not the HUD.
void BattleUIManager::OpenDyingCover() {
  OpenCover(Die_UI.get(), Die_bg.get(), Die_Scaler.get());
  platform::Ref<platform::SceneObject> scaler = Die_Scaler;
  RaiseWordThenBackdrop(Die_Word, 161.0f, Die_bg, [scaler] { ScaleTo(scaler.get(), 1.0f); });
}

// Both numbers are ignored; the cover looks the same for any values.
void BattleUIManager::OpenDyingCover(float, float) { OpenDyingCover(); }

void BattleUIManager::CloseDyingCover() { Show(Die_UI, false); }

void BattleUIManager::OpenExitUI() { Show(Exit_UI, true); }

void BattleUIManager::CloseExitUI() { Show(Exit_UI, false); }

// ---- boss and countdown bar --------------------------------------------------------------

void BattleUIManager::OpenBossHp(const std::string& name) {
  Write(Boss_Name, name);
  Show(Boss_UI, true);
  if (auto* bar = Boss_Hp.get()) bar->SetFillAmount(1.0f);
  Show(TimerIcon, false);
}

// The countdown borrows the boss bar. OpenBossHp hides the timer icon, so the icon has to be shown
// after that call, not before.
void BattleUIManager::OpenTimer(const std::string& name) {
  OpenBossHp(name);
  Show(TimerIcon, true);
}

void BattleUIManager::SetBossHp(float ratio) {
  if (auto* bar = Boss_Hp.get()) bar->SetFillAmount(ratio);
}

void BattleUIManager::CloseBossHp() {
  Show(Boss_UI, false);
  Show(TimerIcon, false);
}

// ---- player state --------------------------------------------------------------------

void BattleUIManager::SetHealth(float hp, float maxHp) {
  // Health and shield share one bar and one number, and the last one set is the one on display.
  // The shield's edge warning is cleared here, and SetShield clears the health one, so that a
  // warning does not stay lit for a value no longer shown.
  SetDisplayHP_New(hp, maxHp);
  if (auto* edge = Shield_caution.get()) edge->SetAlpha(0.0f);
}

void BattleUIManager::SetShield(float shield, float maxShield) {
  SetDisplaySH_New(shield, maxShield);
  if (auto* edge = Health_caution.get()) edge->SetAlpha(0.0f);
}

void BattleUIManager::SetDisplayHP_New(float hp, float maxHp) {
  if (auto* bar = NewHpBar.get()) {
    bar->SetColor(VelkUtils::MakeColor(0, 255, 0));
    bar->SetFillAmount(hp / maxHp);
  }
  // The number is cut to a whole one and held at 0 or above, so both 0.7 and -5 read "HP:0". The
  // bar and the edge warning work from the uncut ratio.
  int32_t shown = hp > 0 ? static_cast<int32_t>(hp) : 0;
  Write(NewHpBarNum, platform::TextFormat::Format("HP:{0}", {shown}));
  SetHealthCaution(hp / maxHp);
}

// Paints the shared bar blue in place of the green used for health, which tells the two readings
// apart along with the "SH:" prefix.
void BattleUIManager::SetDisplaySH_New(float shield, float maxShield) {
  if (auto* bar = NewHpBar.get()) {
    bar->SetColor(VelkUtils::MakeColor(51, 0, 255));
    bar->SetFillAmount(shield / maxShield);
  }
  int32_t shown = shield > 0 ? static_cast<int32_t>(shield) : 0;
  Write(NewHpBarNum, platform::TextFormat::Format("SH:{0}", {shown}));
  SetShieldCaution(shield / maxShield);
}

// Strength of the edge warning for a ratio p: none above 0.5, a steady 0.6 below 0.1, and a
// straight line between. At 0.3 this gives (0.4 - 0.2) * 0.6 / 0.4 = 0.3. The line meets both
// ends, 0 at 0.5 and 0.6 at 0.1, so the edge does not jump.
float BattleUIManager::CautionAlpha(float p) {
  if (p > 0.5f) return 0.0f;
  if (p < 0.1f) return 0.6f;
  return (0.4f - (p - 0.1f)) * 0.6f / 0.4f;
}

void BattleUIManager::SetHealthCaution(float ratio) {
  if (auto* edge = Health_caution.get()) edge->SetAlpha(CautionAlpha(ratio));
}

void BattleUIManager::SetShieldCaution(float ratio) {
  if (auto* edge = Shield_caution.get()) edge->SetAlpha(CautionAlpha(ratio));
}

void BattleUIManager::OpenReloading(float seconds) {
  platform::Image* ring = Reload_Circle.get();
  if (!ring) return;
  ring->object().SetActive(true);
  ring->SetFillAmount(0.0f);
  platform::Ref<platform::Image> ref(*ring);
  platform::Ref<BattleUIManager> self(*this);
  // Runs the ring from empty to full over the reload time. The steps go through the HUD because
  // setReloadBar also drives the blink, while the ring has its own Ref for being hidden at the
  // end.
  platform::Tweens::Value(0.0f, 1.0f, seconds, [self](float v) {
    if (auto* hud = self.get()) hud->setReloadBar(v);
  }).BindTo(*ring).OnComplete([ref] {
    if (auto* r = ref.get()) r->object().SetActive(false);
  });
}

void BattleUIManager::OpenCarHp() {
  Show(CarHead, true);
  Show(ManHead, false);
}

// Acts only while the car panel is up; otherwise neither panel changes, so it can be called freely
// on foot.
void BattleUIManager::OpenManHp() {
  auto* car = CarHead.get();
  if (!car || !car->activeSelf()) return;
  car->SetActive(false);
  Show(ManHead, true);
}

// ---- aimer and hits ----------------------------------------------------------------------

void BattleUIManager::SetAimerColor(float r, float g, float b) {
  for (auto& bar : Aimer)
    if (auto* i = bar.get()) i->SetColor(VelkUtils::MakeColor(r, g, b));
}

void BattleUIManager::WhiteAimer() { SetAimerColor(255, 255, 255); }
// The components run from 0 to 255; equal green and blue of 159 give a pale red between white and
// full red.
void BattleUIManager::HalfRedAimer() { SetAimerColor(255, 159, 159); }
void BattleUIManager::RedAimer() { SetAimerColor(255, 0, 0); }
void BattleUIManager::HidePlayer() { Show(Aimmer, false); }
void BattleUIManager::ShowPlayer() { Show(Aimmer, true); }

// Turns a hit angle into the crescent's rotation, which runs the opposite way: 180 minus the
// angle, plus a full turn from 180 on so that the result does not go negative. 90 stays 90, 180
// becomes 360 and 270 stays 270.
float BattleUIManager::CrescentAngle(float angle) { return angle >= 180.0f ? 540.0f - angle : 180.0f - angle; }

void BattleUIManager::BeingDamged_Circle(float angle) {
  platform::SceneObject* pf = Damage_Moon_pf.get();
  if (!pf) return;
  // As with the flying coin, the template is active only while it is being cloned.
  pf->SetActive(true);
  platform::SceneObject* parent = Damage_Moon_parent.get();
  platform::SceneObject& moon = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
  pf->SetActive(false);
  moon.transform().SetLocalScale({1, 1, 1});
  if (auto* rect = moon.Get<platform::UiRect>()) rect->SetAnchoredPosition({0, 0});
  moon.transform().SetLocalEulerAngles({0, 0, CrescentAngle(angle)});
  platform::Ref<platform::SceneObject> ref(moon);
  moon_list.push_back(ref);
  platform::Ref<BattleUIManager> self(*this);
  // Several hits can overlap, each with its own crescent, so the callback removes just the one it
  // was made for.
  auto done = [self, ref] {
    if (auto* hud = self.get()) std::erase(hud->moon_list, ref);
    platform::Destroy(ref);
  };
  // The child named "inner" carries the fade; if several have that name, the last one is used.
  // Without one the crescent stays unfaded and is removed after the same 0.6 seconds.
  platform::Image* inner = nullptr;
  for (int i = 0; i < moon.transform().childCount(); ++i) {
    platform::SceneObject& c = moon.transform().GetChild(i).object();
    if (c.name() == "inner") inner = c.Get<platform::Image>();
  }
  if (inner)
    platform::Tweens::Tint(*inner, platform::Color{1, 1, 1, 0}, 0.6f).OnComplete(done);
  else
    platform::Tweens::DelayedCall(0.6f, done).BindTo(moon);
}

// ---- weapons and modes --------------------------------------------------------------------

void BattleUIManager::SetWeaponInfo(std::shared_ptr<UserWeapon> weapon) {
  // A null weapon is stored too, but the icon then keeps its last picture. infoIsCQB is lowered
  // here and raised in SetCQWeapon, which also drops the stored weapon, so the two fields do not
  // describe different weapons.
  infoWeapon = std::move(weapon);
  infoIsCQB = false;
  SpriteDataBase* sprites = SpriteDataBase::GetInstance().get();
  if (auto* icon = Info_Weapon.get(); icon && sprites && infoWeapon)
    icon->ChangeSpriteWithSize(sprites->GetEquipSprite(*infoWeapon));
}

void BattleUIManager::SetCQWeapon() {
  infoWeapon = nullptr;
  infoIsCQB = true;
  // The close-combat weapon's picture is the sixth sniper-rifle sprite.
  SpriteDataBase* sprites = SpriteDataBase::GetInstance().get();
  if (auto* icon = Info_Weapon.get(); icon && sprites) icon->ChangeSpriteWithSize(sprites->getSniperRifleSprite(5));
}

// ---- tutorials -----------------------------------------------------------------------------

void BattleUIManager::LockTutorUI() {
  // The exit button disappears, while the gun switch button stays in view and only stops reacting.
  // ReleaseTutorUI undoes both.
  Show(ExitBtn, false);
  if (auto* b = SwitchGunBtn.get()) b->interactable = false;
}

void BattleUIManager::ReleaseTutorUI() {
  Show(ExitBtn, true);
  if (auto* b = SwitchGunBtn.get()) b->interactable = true;
}

void BattleUIManager::OpenTutorBlack() { Show(TutorBlack, true); }

void BattleUIManager::CloseTutorBlack() { Show(TutorBlack, false); }

// Hides all eight parts first and then shows those of the step, so the result does not depend on
// the step before. Step 4 has the parts of step 3 plus the minimap; step 5 goes back to stick, pad
// and stars. Coin and Lower_Health are in no step's list.
void BattleUIManager::TutorLimitUI(int32_t step) {
  for (auto* part : {&JoyStick, &Pad, &MiniMap, &WeaponBtn, &PointStar, &Coin, &GunInfo, &Lower_Health})
    Show(*part, false);
  std::vector<const platform::Ref<platform::SceneObject>*> shown;
  switch (step) {
    case 1: shown = {&JoyStick}; break;
    case 2: shown = {&JoyStick, &Pad}; break;
    case 3: shown = {&JoyStick, &Pad, &WeaponBtn, &PointStar, &GunInfo}; break;
    case 4: shown = {&JoyStick, &Pad, &WeaponBtn, &MiniMap, &PointStar, &GunInfo}; break;
    case 5: shown = {&JoyStick, &Pad, &PointStar}; break;
    // A step outside 1 to 5 leaves the whole set hidden.
    default: break;
  }
  for (const auto* part : shown) Show(*part, true);
}

// Not a plain reversal of the limits: seven parts come back, but Lower_Health is hidden.
void BattleUIManager::TutorLimitUI_Off() {
  for (auto* part : {&JoyStick, &Pad, &MiniMap, &WeaponBtn, &PointStar, &Coin, &GunInfo}) Show(*part, true);
  Show(Lower_Health, false);
}

// The big map opens from tutorial status 10 on; at 9 or below, or with no such setting, the press
// does nothing.
void BattleUIManager::PressMap() {
  const auto& status = StaticHelper::GetUserSetting(UserKey::TutorStatus);
  if (!status || status->getIntValue() <= 9) return;
  if (BigMapViewScript* map = SceneWiring::Need(BigMapViewScript::instance, "BigMapViewScript")) map->Setup();
}

// Skips the write when the same number is already on the same label, which makes frequent calls
// cheap. The label is remembered along with the number because a newly assigned label has to be
// written even if the number has not changed.
void BattleUIManager::SetGunSkill_Amount(int32_t n) {
  platform::Label* label = GunSkill_txt.get();
  if (!label || (_gunSkillLabel == GunSkill_txt && n == _shownGunSkillAmount)) return;
  label->SetText(platform::TextFormat::Format("{0}", {n}));
  _gunSkillLabel = GunSkill_txt;
  _shownGunSkillAmount = n;
}

void BattleUIManager::SetGunSkill_CD(float fill) {
  if (auto* i = GunSkill_CD.get()) i->SetFillAmount(fill);
}

void BattleUIManager::SwitchWeaponSkill(bool on) { Show(GunSkillBtn, on); }

// The fire button takes the place of the stick and the jump button. The scope button is hidden in
// both directions, so after leaving the car CheckScoprBtn has to run to bring it back.
void BattleUIManager::SetCarMode(bool on) {
  Show(FireBtn, on);
  // A stick hidden under a thumb gets no pointer up: it lets go as it hides,
  // or its last push would walk the seated gunner's body off the map.
  if (on)
    if (auto* stick = JoyStickScript::GetInstance().get()) stick->Reset();
  Show(JoyStick, !on);
  Show(JumpBtn, !on);
  Show(ScopeButton, false);
}

// Differs from SetCarMode in that the scope button follows the mode and the stick is hidden
// without being reset.
void BattleUIManager::SetSniperMode(bool on) {
  Show(FireBtn, on);
  Show(ScopeButton, on);
  Show(JoyStick, !on);
  Show(JumpBtn, !on);
}

void BattleUIManager::SwitchStreetWalkUI(bool on) { Show(StreetUI, on); }

// Car and helicopter share one enter button; enterIsHeli records which of them the press is meant
// for. It is set even when the button is being hidden.
void BattleUIManager::SwitchEnterCarUI(bool on) {
  enterIsHeli = false;
  Show(EnterCarBtn, on);
}

void BattleUIManager::SwitchEnterHeliUI(bool on) {
  enterIsHeli = true;
  Show(EnterCarBtn, on);
}

// The car is taken if it is active and the prompt was not for the helicopter. Otherwise the
// helicopter is taken if it is active or the prompt was for it, so a car prompt with an inactive
// car can still lead to an active helicopter.
void BattleUIManager::PressEnterCar() {
  auto* car = CarController::GetInstance().get();
  auto* heli = HeliController::GetInstance().get();
  if (car && car->object().activeInHierarchy() && !enterIsHeli)
    car->GetIntoCar();
  else if (heli && (heli->object().activeInHierarchy() || enterIsHeli))
    heli->EnterHeli();
  // Has to come last, as it also resets enterIsHeli, which the choice above reads.
  SwitchEnterCarUI(false);
}

void BattleUIManager::SwitchDownCarBtn(bool on) { Show(DownCarBtn, on); }

// The car is checked first, and only its branch hides the button here. The helicopter is left only
// when the player reports driving it.
void BattleUIManager::PressDownCar() {
  auto* car = CarController::GetInstance().get();
  if (car && car->GetIsPlayerDrivingCar()) {
    car->GetDownCar();
    SwitchDownCarBtn(false);
    return;
  }
  auto* player = PlayerController::GetInstance().get();
  if (!player || !player->GetIsDrivingHeli()) return;
  if (auto* heli = HeliController::GetInstance().get()) heli->ExitHeli();
}

// Shows the one object whose index matches and hides the rest; an index out of range, such as -1,
// hides them all.
void BattleUIManager::SwitchWheeling(int32_t i) {
  for (size_t k = 0; k < Wheeling.size(); ++k)
    if (auto* w = Wheeling[k].get()) w->SetActive(static_cast<int32_t>(k) == i);
}

void BattleUIManager::SwitchDrivingCarUI(bool on) { Show(CarDrivingBtn, on); }

namespace {

// The button shrinks to 0.9 while held. The scale is set outright and not multiplied, so repeated
// presses without a release do not shrink it further.
void PressScale(const platform::Ref<platform::SceneObject>& button, bool pressed) {
  if (auto* b = button.get()) {
    const float s = pressed ? 0.9f : 1.0f;
    b->transform().SetLocalScale({s, s, s});
  }
}

}  // namespace

// Both press and release come through here. The button answers to the touch even when there is no
// driver to pass it to.
void BattleUIManager::StepTheCar(bool pressed) {
  if (auto* driver = DriverScript::GetInstance().get()) driver->StepTheCar(pressed);
  PressScale(Car_Step, pressed);
}

void BattleUIManager::BrakeTheCar(bool pressed) {
  if (auto* driver = DriverScript::GetInstance().get()) driver->BrakeTheCar(pressed);
  PressScale(Car_Brake, pressed);
}

void BattleUIManager::AdjustCarCam() {
  if (auto* player = PlayerController::GetInstance().get()) player->ResetCarCam();
}

// The amount label is switched together with the rocket images, so no lone number is left behind;
// HideHeli_Rocket mirrors this.
void BattleUIManager::ShowHeli_Rocket() {
  for (auto& r : Heli_Rocket)
    if (auto* img = r.get()) img->object().SetActive(true);
  if (auto* t = Heli_Rocket_Amount.get()) t->object().SetActive(true);
}

void BattleUIManager::HideHeli_Rocket() {
  for (auto& r : Heli_Rocket)
    if (auto* img = r.get()) img->object().SetActive(false);
  if (auto* t = Heli_Rocket_Amount.get()) t->object().SetActive(false);
}

// Only the second rocket image is used as the cooldown fill; the others keep theirs.
void BattleUIManager::SetHeli_Rocket_CD(float fill) {
  if (auto* img = Heli_Rocket[1].get()) img->SetFillAmount(fill);
}

void BattleUIManager::SetHeli_Rocket_Amount(int32_t n) {
  if (auto* t = Heli_Rocket_Amount.get()) t->SetText(std::to_string(n));
}

// Does not change the amount or the cooldown on screen; those follow through SetHeli_Rocket_Amount
// and SetHeli_Rocket_CD.
void BattleUIManager::UseRocket() {
  if (auto* heli = HeliController::GetInstance().get()) heli->UseRocket();
}

void BattleUIManager::SwitchNPCInterUI(bool on) { Show(NPCInter_UI, on); }

// Writes the texts without showing the panel; SwitchNPCInterUI does that separately.
void BattleUIManager::SetNPCInterDes(const std::string& description, const std::string& buttonCaption) {
  if (auto* d = NPCInter_Des.get()) d->SetText(description);
  if (auto* b = NPCInter_BtnDes.get()) b->SetText(buttonCaption);
}

}  // namespace game
