#pragma once
// The shooter stage HUD. Passive: the run, the player and the actors push
// their state into it. Widgets are scene references; a missing one is
// skipped.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "fx/SpriteSwitcher.h"
#include "fx/TextCounter.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "profile/ProfileNotices.h"
#include <memory>
#include <vector>

namespace game {

class UserWeapon;

class BattleUIManager : public platform::Component {
 public:
  inline static platform::Ref<BattleUIManager> instance;
  // Null while no stage HUD exists.
  static platform::Ref<BattleUIManager> GetInstance() { return instance; }

  // Sets instance, then the HUD resets itself: covers, panels and templates
  // hidden (the HUD object too, until SwitchOn), the man's head and health
  // pack shown, the ring and bar templates parked above the canvas.
  void OnCreate() override;
  // Places the aimer's spread bars by the player's spread.
  void OnUpdate() override;
  // Hides the danger arrows nobody reopened this frame.
  void OnAfterUpdate() override;

  // ---- widgets ---------------------------------------------------------------
  platform::Ref<platform::Image> Black;
  platform::Ref<platform::Label> Score;
  platform::Ref<platform::Label> Progress;
  platform::Ref<TextCounter> CoinBag;
  platform::Ref<platform::Label> Bullet;
  platform::Ref<platform::Label> Health;
  // Info bar: caption, percentage, fill.
  platform::Ref<platform::SceneObject> BarInfoBox;
  platform::Ref<platform::Label> BarWord;
  platform::Ref<platform::Label> BarPercent;
  platform::Ref<platform::Image> Bar_bar;
  // Stage cover.
  platform::Ref<platform::SceneObject> Stage_UI;
  platform::Ref<platform::UiGroup> Stage_bg;
  platform::Ref<platform::SceneObject> Stage_Scaler;
  platform::Ref<platform::Label> Stage_word;
  platform::Ref<platform::Label> WinCond_text;
  // Complete cover: counters 0 to 4 and the next control.
  platform::Ref<platform::SceneObject> Close_UI;
  platform::Ref<platform::UiGroup> Close_bg;
  platform::Ref<platform::SceneObject> Close_Scaler;
  std::array<platform::Ref<TextCounter>, 5> Close_Score_total;
  platform::Ref<platform::SceneObject> Close_NextStage;
  // The completion word: shown in the middle, it rises to the top of the cover.
  platform::Ref<platform::UiRect> Complete_Word;
  // Death cover and the exit panel.
  platform::Ref<platform::SceneObject> Die_UI;
  platform::Ref<platform::UiGroup> Die_bg;
  platform::Ref<platform::SceneObject> Die_Scaler;
  platform::Ref<platform::UiRect> Die_Word;
  platform::Ref<platform::SceneObject> Exit_UI;
  // Boss and countdown bar.
  platform::Ref<platform::SceneObject> Boss_UI;
  platform::Ref<platform::Image> Boss_Hp;
  platform::Ref<platform::Label> Boss_Name;
  platform::Ref<platform::SceneObject> TimerIcon;

  // Aimer group and its spread bars (0 up, 1 down, 2 right, 3 left).
  platform::Ref<platform::SceneObject> Aimmer;
  std::array<platform::Ref<platform::Image>, 4> Aimer;
  // The player's HP or shield bar, its number and the red edges.
  platform::Ref<platform::Image> NewHpBar;
  platform::Ref<platform::Label> NewHpBarNum;
  platform::Ref<platform::Image> Health_caution;
  platform::Ref<platform::Image> Shield_caution;
  platform::Ref<platform::SceneObject> ManHead;
  platform::Ref<platform::SceneObject> CarHead;
  // Damage-direction crescents.
  platform::Ref<platform::SceneObject> Damage_Moon_pf;
  platform::Ref<platform::SceneObject> Damage_Moon_parent;
  std::vector<platform::Ref<platform::SceneObject>> moon_list;
  // Reload ring.
  platform::Ref<platform::Image> Reload_Circle;
  // Controls switched by the player's modes.
  platform::Ref<platform::SceneObject> JoyStick;
  platform::Ref<platform::SceneObject> FireBtn;
  platform::Ref<platform::SceneObject> ScopeButton;
  platform::Ref<platform::SceneObject> JumpBtn;
  platform::Ref<platform::SceneObject> StreetUI;
  platform::Ref<platform::SceneObject> GunSkillBtn;
  // The weapon the weapon panel shows; none with the melee weapon.
  std::shared_ptr<UserWeapon> infoWeapon;
  bool infoIsCQB = false;
  // Its icon, and the support items' icons.
  platform::Ref<SpriteSwitcher> Info_Weapon;
  std::array<platform::Ref<SpriteSwitcher>, 3> SupItem_Icon;
  // What the tutorials hide, lock and show.
  platform::Ref<platform::SceneObject> ExitBtn;
  platform::Ref<platform::Button> SwitchGunBtn;
  platform::Ref<platform::SceneObject> TutorBlack;
  platform::Ref<platform::SceneObject> Pad;
  platform::Ref<platform::SceneObject> WeaponBtn;
  platform::Ref<platform::SceneObject> MiniMap;
  platform::Ref<platform::SceneObject> PointStar;
  platform::Ref<platform::SceneObject> Coin;
  platform::Ref<platform::SceneObject> GunInfo;
  platform::Ref<platform::SceneObject> Lower_Health;

  // ---- tutorials -------------------------------------------------------------------
  // The exit button hidden and the weapon switch not interactable; Release undoes both.
  void LockTutorUI();
  void ReleaseTutorUI();
  void OpenTutorBlack();
  void CloseTutorBlack();
  // Only the controls of an opening-tutorial step (1 to 5) stay shown.
  void TutorLimitUI(int32_t step);
  void TutorLimitUI_Off();
  // The map button: the town map screen, once the town tutorial is past 9.
  void PressMap();

  // Combat feedback.
  platform::Ref<platform::UiGroup> DamageLine;
  platform::Ref<platform::UiGroup> DamageLine_Cri;
  std::array<platform::Ref<platform::UiGroup>, 4> Damaged_Player;
  platform::Ref<platform::SceneObject> LeftCaution;
  platform::Ref<platform::SceneObject> RightCaution;
  bool isLeftCauOpen = false;
  bool isRightCauOpen = false;
  platform::Ref<platform::SceneObject> Caution_pf;
  platform::Ref<platform::SceneObject> Caution_parent;
  std::vector<platform::Ref<platform::SceneObject>> caution_list;
  platform::Ref<platform::SceneObject> HpBar_pf;
  platform::Ref<platform::SceneObject> HpBar_parent;
  std::vector<platform::Ref<platform::SceneObject>> hpBar_list;
  platform::Ref<platform::TextOutline> ReloadTextOutline;
  int32_t reload_flash = 0;
  std::array<platform::Ref<platform::SceneObject>, 3> SupItem_UI;
  std::array<platform::Ref<platform::Label>, 3> SupItem_Amount;
  std::array<platform::Ref<platform::SceneObject>, 2> GunSkillPos;
  platform::Ref<platform::SceneObject> WalkHpPack;
  platform::Ref<platform::SceneObject> CarHpPack;
  platform::Ref<platform::SceneObject> Arrow;
  platform::Ref<platform::SceneObject> ArrowPointer;
  std::vector<platform::Ref<platform::SceneObject>> PoliceStars;
  platform::Ref<platform::SceneObject> PoliceStarGroup;
  int32_t flashTime = 0;

  // ---- combat feedback -----------------------------------------------------------
  void AimerDamage();
  void AimerDamage_Cri();
  void BeingDamaged_Up() { FlashGroup(Damaged_Player[0], "BeingDamaged_Up"); }
  void BeingDamaged_Down() { FlashGroup(Damaged_Player[1], "BeingDamaged_Down"); }
  void BeingDamaged_Left() { FlashGroup(Damaged_Player[2], "BeingDamaged_Left"); }
  void BeingDamaged_Right() { FlashGroup(Damaged_Player[3], "BeingDamaged_Right"); }
  void OpenLeftCaution();
  void OpenRightCaution();
  void CloseLeftCaution();
  void CloseRightCaution();
  platform::SceneObject* MakeRedRing();
  void RemoveRedRing(const platform::SceneObject& ring);
  class HpBarScript* MakeHpBar();
  void RemoveHPbar(const platform::SceneObject& bar);
  void ClearHpbar();
  void ClearRedRing();
  void setReloadBar(float v);
  void flashReload();
  void setItemBtn();
  void CheckScoprBtn();
  void PressWeaponSkill();
  void SwitchJumpUI(bool on);
  void SwitchHealthPack(bool isWalk);
  void SwitchArrow(bool on);
  void TurnArrow(float y);
  void SetWarningLv(int32_t lv);
  void ShineWarningLv(int32_t lv);
  void FlashWarning();

  // ---- life cycle --------------------------------------------------------------
  // The HUD on, fading in from black over 0.6 seconds, then dataInput. A
  // close still fading (a new stage set up within a second of the last
  // exit) is cut short: its clearing runs now, and it no longer switches
  // the new stage's HUD and camera off when its fade would have ended.
  void SwitchOn();
  void SwitchOff();
  // Fades to black over 1 second, then the player camera to the base, the
  // HUD cleared and switched off.
  void CloseGame();
  bool isClosing() const { return closing_; }
  void ClearUI();
  // From the profile: the support-item buttons, the info bar hidden and the
  // coin bag showing the balance.
  void Setup() { dataInput(); }
  void dataInput();

  // ---- fades and messages --------------------------------------------------
  // Fade to black over `seconds`, run the action, fade back.
  void OpenBlack(std::function<void()> action, float seconds);
  void SetProgress(const std::string& text);
  platform::Ref<platform::Label> OnTopText;
  // The top text rises from y = -20 to 40 over `seconds`, then hides.
  void ShowFlyText(const std::string& text, float seconds);
  void ShowFlyText(int32_t textId, float seconds);
  // Adds int(s) to the whole number the score text shows.
  void AddScore(float s);
  // The town's talk panel: its node, description and button caption.
  platform::Ref<platform::SceneObject> NPCInter_UI;
  platform::Ref<platform::Label> NPCInter_Des;
  platform::Ref<platform::Label> NPCInter_BtnDes;
  void SwitchNPCInterUI(bool on);
  void SetNPCInterDes(const std::string& description, const std::string& buttonCaption);
  // The talk button's action.
  std::function<void()> npcInterReaction;
  void SetNPCInterReaction(std::function<void()> action) { npcInterReaction = std::move(action); }
  void PressInteractive() { CallNPCInterReaction(); }
  void CallNPCInterReaction() {
    if (npcInterReaction) npcInterReaction();
  }
  void SetScore(int32_t score);
  void SwitchInfoBar(bool on);
  void SetInfoBarWord(const std::string& word);
  // A ratio of 0 to 1 shown as the fill and as "{0}%" of its hundredfold, cut toward zero.
  void SetBarPercent(float ratio);
  void SetHealth(const std::string& text);

  // ---- coin bag --------------------------------------------------------------
  // Sets the coin counter to the profile's coins at once, without counting up.
  void SetCurrentCoin();
  void SetCoin(int32_t n);
  void SetCoin_Count(int32_t n);
  void SetCoin_Count(int32_t n, float seconds);
  void SetCoin_CountToCurrent(float seconds);
  // A coin icon flies to the coin bag.
  void ShootCoin();
  platform::Ref<platform::SceneObject> FlyCoin_pf;
  platform::Ref<platform::SceneObject> CoinParent;
  platform::Ref<platform::UiRect> CoinTarget;
  std::vector<platform::Ref<platform::SceneObject>> flyCoin_list;

  // ---- covers ------------------------------------------------------------------
  void OpenStageCover(const std::string& title, const std::string& goal, int32_t a = 0, int32_t b = 0,
                      int32_t c = 0);
  void CloseStageCover();
  void OpenCompleteCover(const std::array<float, 5>& r);
  void CloseCompleteCover();
  void OpenDyingCover();
  void OpenDyingCover(float score, float finalScore);
  void CloseDyingCover();
  // The revive offer: pauses the game until one of its controls is pressed.
  platform::Ref<platform::SceneObject> ReviveCover;
  void OpenGoingToDieCover();
  void CloseGoingToDieCover();
  void PressConfirmRevive();
  void SeeMoiveAndRevive();
  void PressCancelRevive();
  void OpenExitUI();
  void CloseExitUI();

  // ---- boss and countdown bar ----------------------------------------------------
  void OpenBossHp(const std::string& name);
  void OpenTimer(const std::string& name);
  void SetBossHp(float ratio);
  void CloseBossHp();

  // ---- player state --------------------------------------------------------------
  void SetHealth(float hp, float maxHp);
  void SetShield(float shield, float maxShield);
  void SetDisplayHP_New(float hp, float maxHp);
  void SetDisplaySH_New(float shield, float maxShield);
  void SetHealthCaution(float ratio);
  void SetShieldCaution(float ratio);
  // The red edge's alpha at a health or shield ratio.
  static float CautionAlpha(float ratio);
  void OpenReloading(float seconds);
  void SetBullet(const std::string& text);
  void OpenCarHp();
  void OpenManHp();

  // ---- aimer and hits -------------------------------------------------------------
  void WhiteAimer();
  void HalfRedAimer();
  void RedAimer();
  void HidePlayer();
  void ShowPlayer();
  // A crescent at the hit's direction, fading out over 0.6 seconds.
  void BeingDamged_Circle(float angle);
  // The crescent's turn about the screen axis for a hit angle.
  static float CrescentAngle(float angle);

  // ---- weapons and modes ------------------------------------------------------------
  void SetWeaponInfo(std::shared_ptr<UserWeapon> weapon);
  void SetCQWeapon();
  void SwitchWeaponSkill(bool on);
  platform::Ref<platform::Label> GunSkill_txt;
  platform::Ref<platform::Image> GunSkill_CD;
  // Called every frame: the count is formatted only when it changes.
  void SetGunSkill_Amount(int32_t n);
  void SetGunSkill_CD(float fill);
  // Refreshes the support item buttons (their counts come with the item panel).
  void SetItemBtn() { setItemBtn(); }
  void SetGunSkill_Walk();
  void SetGunSkill_Car();
  void SetCarMode(bool on);
  void SetSniperMode(bool on);
  void SwitchStreetWalkUI(bool on);
  // The one boarding button, marked for the car or for the helicopter.
  platform::Ref<platform::SceneObject> EnterCarBtn;
  bool enterIsHeli = false;
  void SwitchEnterCarUI(bool on);
  void SwitchEnterHeliUI(bool on);
  // Boards the car, or the helicopter when the button is marked for it.
  void PressEnterCar();
  platform::Ref<platform::SceneObject> DownCarBtn;
  void SwitchDownCarBtn(bool on);
  // Leaves the car the player drives, or the helicopter it flies.
  void PressDownCar();
  // The steering-wheel pictures; one shows at a time.
  std::vector<platform::Ref<platform::SceneObject>> Wheeling;
  void SwitchWheeling(int32_t i);
  // Driving controls: the group, the accelerator and the brake.
  platform::Ref<platform::SceneObject> CarDrivingBtn;
  platform::Ref<platform::SceneObject> Car_Step;
  platform::Ref<platform::SceneObject> Car_Brake;
  void SwitchDrivingCarUI(bool on);
  void StepTheCar(bool pressed);
  void BrakeTheCar(bool pressed);
  void AdjustCarCam();
  // Helicopter rockets: the button (0) and its reload fill (1), the count.
  std::array<platform::Ref<platform::Image>, 2> Heli_Rocket;
  platform::Ref<platform::Label> Heli_Rocket_Amount;
  void ShowHeli_Rocket();
  void HideHeli_Rocket();
  void SetHeli_Rocket_CD(float fill);
  void SetHeli_Rocket_Amount(int32_t n);
  void UseRocket();

 private:
  // The count GunSkill_txt shows, and the label it was written to.
  int32_t _shownGunSkillAmount = 0;
  platform::Ref<platform::Label> _gunSkillLabel;
  bool closing_ = false;
  void SetAimerColor(float r, float g, float b);
  void FlashGroup(const platform::Ref<platform::UiGroup>& group, const std::string& id);
  void OpenCover(platform::SceneObject* cover, platform::UiGroup* bg, platform::SceneObject* scaler);
  // The cover's word from the middle up to `y` after 2 s, then the backdrop
  // fades in over 0.6 s, then `then`.
  void RaiseWordThenBackdrop(const platform::Ref<platform::UiRect>& word, float y,
                             const platform::Ref<platform::UiGroup>& backdrop, std::function<void()> then);
};

}  // namespace game
