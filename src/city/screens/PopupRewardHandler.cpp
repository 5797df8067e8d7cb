/*
 * Rolls one piece of equipment, advances the floor and, unless bosses are called automatically,
 * plays a reveal in which the player picks one of three boxes. StartButton prepares the item, the
 * boxes and the model, then Open shows the frame, the turning boxes and at last the buttons.
 * SelectButton brings the chosen box to the middle and passes on to Reveal, which opens it and
 * shows the item. The stages are chained by timed tweens and share isDone, which is false from
 * Open until the item is fully shown and keeps StartButton and CloseButton from acting in between.
 */
#include "city/screens/PopupRewardHandler.h"

#include <string>

#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "data/ResourcePaths.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/CountingDataType.h"
#include "profile/EquipmentType.h"
#include "profile/GameData.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"

namespace game {

namespace {

// The boxes' endless turns, ended together when the popup closes.
constexpr const char* kSpinId = "popupRewardSpin";

// A missing or empty entry gives a default Vec3, so a short list in the scene moves a holder to a
// default place instead of reading past the end.
platform::Vec3 LocalOf(const std::vector<platform::Ref<platform::SceneObject>>& list, size_t i) {
  return i < list.size() && list[i] ? list[i]->transform().localPosition() : platform::Vec3{};
}

}  // namespace

// The state is checked before it is played, so a box whose controller lacks "idle" or "open" keeps
// its current pose. Callers may pass null for an empty slot.
void PopupRewardHandler::PlayBox(platform::SceneObject* box, const char* state) {
  if (!box) return;
  if (auto* anim = box->GetInChildren<platform::AnimationController>(true); anim && anim->HasState(0, state))
    anim->Play(state);
}

void PopupRewardHandler::SetFrameSize(float w, float h) {
  if (!frame) return;
  if (auto* r = frame->object().Get<platform::UiRect>()) r->SetSize({w, h});
}

// With a HUD the whole advance is left to FinishedBoss; the lines after the return serve only a
// scene without one. Running both would advance the floor twice.
void PopupRewardHandler::FinishBossFloor() {
  if (InterfaceManager* hud = InterfaceManager::instance.get()) {
    hud->FinishedBoss(false);
    return;
  }
  // No HUD: the same floor advance, so the reward never skips it.
  GameData::AddCountingData(CountingDataType::TotalVisitedCities, 1);
  // The finished floor is recorded before the advance: after the boss of floor 7 the record gets
  // 7, and only then does the floor number move on. Swapping the steps would record a floor that
  // has not been finished.
  GameData::SetCountingData(CountingDataType::HighestCityLevel, GameData::currentFloor());
  GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
  GameData::AddCurrentFloor(1);
}

// The roll stays in _tempItem for the rest of the sequence, where Prepare reads its quality and
// Reveal its type. The callers allow for a null result.
void PopupRewardHandler::RollItem() {
  _tempItem = EquipmentGeneratorManager::RandomGeneratorEquipment();
  GameData::AddCountingData(CountingDataType::TotalGainTreasureBoxes, 1);
}

void PopupRewardHandler::StartButton() {
  // A second press during a running reveal is dropped here; otherwise it would roll another item
  // and rebuild the boxes under the tweens.
  if (!isDone) return;
  if (GameData::isAutoCallBoss) {
    // The floor first: the item's quality follows the new floor.
    FinishBossFloor();
    RollItem();
    if (MenuManager* menu = MenuManager::instance.get()) {
      if (menu->isOpen()) menu->RefreshScrollRect();  // the new item shows at once
      if (_tempItem) menu->SetupNewItemTips(static_cast<EquipmentType>(_tempItem->getType()));
    }
    // No popup was opened, but CloseButton also starts the next-day animation, so the automatic
    // path has to go through it. It passes the guard there because isDone is still true.
    CloseButton();
    return;
  }
  RollItem();
  // Needs the roll above, as the boxes are chosen by its quality, and must precede the block
  // below, as it destroys whatever model item holds.
  Prepare();
  FinishBossFloor();
  if (_tempItem) {
    const auto type = static_cast<EquipmentType>(_tempItem->getType());
    // Icon, text and stars are filled while their objects are hidden by Prepare; Reveal shows them
    // once the item has appeared, so the result is not given away early.
    if (itemTypeImage) itemTypeImage->SetSprite(InterfaceManager::getEquipmentTypeIconSprite(type, _tempItem->getGunType()));
    if (itemTypeText) itemTypeText->SetText(InterfaceManager::getEquipmentTypeText(type, _tempItem->getGunType()));
    if (starsIcon) starsIcon->SetSprite(InterfaceManager::getStarsIcon(_tempItem->getQuality()));
    platform::SceneObject* model =
        InterfaceManager::getEquipmentModel(type, _tempItem->getGunType(), _tempItem->getIndex(), kLayer);
    // Keeping the model in item lets the next Prepare destroy it, so models do not pile up under
    // the turning point.
    if (model) {
      item = model;
      if (itemRotatePoint) model->transform().SetParent(&itemRotatePoint->transform(), false);
      model->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
      model->transform().SetLocalPosition({0, 0, 0});
      // Turn about the mesh's middle.
      if (auto* r = model->GetInChildren<platform::Renderer>(true)) {
        const platform::Vec3 c = r->localBounds().center;
        model->transform().SetLocalPosition(platform::Vec3{} - c);
      }
    }
  }
  Open();
}

// Undoes what the last reveal left behind: a moved and shrunken box, the old item model and the
// visible labels. StartButton calls it before Open, so the popup starts from the same state each
// time.
void PopupRewardHandler::Prepare() {
  const int32_t quality = _tempItem ? _tempItem->getQuality() : 0;
  for (size_t i = 0; i < 3 && i < itemBoxes.size(); ++i) {
    if (!itemBoxes[i]) continue;
    platform::Destroy(*itemBoxes[i]);
    itemBoxes[i] = {};
    // All three boxes use the item's own quality, so the choice of box changes nothing about the
    // reward. Quality 2 loads the path ending in "2"; without an item the path ends in "0".
    auto tmpl = platform::Assets::Load<platform::SceneObject>(ResourcePaths::kTreasureItemBox + std::to_string(quality));
    if (!tmpl) continue;
    auto& box = platform::Clone(*tmpl);
    InterfaceManager::Change3DModelLayerMask(box, kLayer);
    if (i < treasureRotatePoints.size() && treasureRotatePoints[i])
      box.transform().SetParent(&treasureRotatePoints[i]->transform(), false);
    box.transform().SetLocalScale({1, 1, 1});
    box.transform().SetLocalPosition({0, 0, 0});
    // The half turn is set on the box, while Spin and Reveal write the angles of its holder, so
    // the box keeps this facing through both.
    box.transform().SetLocalEulerAngles({0, 180, 0});
    itemBoxes[i] = box;
  }
  if (itemTypeImage) itemTypeImage->object().SetActive(false);
  if (itemTypeText) itemTypeText->object().SetActive(false);
  if (starsIcon) starsIcon->object().SetActive(false);
  if (MenuManager* menu = MenuManager::instance.get()) menu->CloseMenuButton();
  // Drops delayed steps still bound to this object before the things they work on are replaced.
  platform::Tweens::KillTarget(object());
  if (item) platform::Destroy(*item);
  item = {};
  if (itemRotatePoint) itemRotatePoint->SetActive(false);
  for (size_t i = 0; i < treasureRotatePoints.size(); ++i) {
    auto* holder = treasureRotatePoints[i].get();
    if (!holder) continue;
    // The last reveal shrank the boxes to zero and moved the chosen one to the middle point, so
    // scale and position are both restored. The holders stay hidden until Spin activates them.
    holder->transform().SetLocalScale({1, 1, 1});
    holder->SetActive(false);
    holder->transform().SetLocalPosition(LocalOf(treasurePoints, i));
    PlayBox(i < itemBoxes.size() ? itemBoxes[i].get() : nullptr, "idle");
  }
  ShowButtons(false);
}

void PopupRewardHandler::ShowButtons(bool on) {
  for (const auto& b : selectButtons)
    if (b) b->object().SetActive(on);
}

// The frame grows for 0.5 s, the content fades in for 0.2 s, and the buttons follow 1 s later, so
// a box can be picked about 1.7 s after the start.
void PopupRewardHandler::Open() {
  isDone = false;
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (group) group->SetActive(true);
  SetFrameSize(2000, 0);
  const platform::Ref<PopupRewardHandler> self(this);
  // The elastic ease swings past 400 before it settles there, which makes the frame bounce open.
  // The width stays at 2000.
  platform::Tweens::Value(0.0f, 400.0f, 0.5f, [self](float h) { if (self) self->SetFrameSize(2000, h); })
      .SetEase(platform::Ease::OutElastic)
      .OnComplete([self] {
        if (!self) return;
        if (self->uiAnimator) {
          self->uiAnimator->SetActive(true);
          if (auto* a = self->uiAnimator->Get<platform::AnimationController>(); a && a->HasState(0, "bossReward"))
            a->Play("bossReward");
        }
        SoundHandler::PunchMessageSound();
        auto spin = [self] {
          if (!self) return;
          for (const auto& h : self->treasureRotatePoints)
            if (h) self->Spin(*h);
          platform::Tweens::DelayedCall(1.0f, [self] { if (self) self->ShowButtons(true); }).BindTo(self->object());
        };
        // Without a canvas group a plain 0.2 s delay takes the place of the fade, so the boxes and
        // buttons still appear on the same schedule.
        if (self->canvasGroup)
          platform::Tweens::Fade(*self->canvasGroup, 1.0f, 0.2f).OnComplete(spin).BindTo(self->object());
        else
          platform::Tweens::DelayedCall(0.2f, spin).BindTo(self->object());
      })
      .BindTo(object());
}

// Also used for the revealed item. The earlier tween on the holder is ended first, since two
// tweens would write the same angles. The shared id lets CloseButton end every turn with one call.
void PopupRewardHandler::Spin(platform::SceneObject& holder) {
  holder.SetActive(true);
  platform::Tweens::KillTarget(holder);
  holder.transform().SetLocalEulerAngles({0, 0, 0});
  const platform::Ref<platform::SceneObject> ref(holder);
  platform::Tweens::Value(0.0f, 360.0f, 8.0f, [ref](float v) { if (ref) ref->transform().SetLocalEulerAngles({0, v, 0}); })
      .SetLoops(-1)
      .SetId(kSpinId)
      .BindTo(holder);
}

// Accepts 0 to 2 and hides the buttons at once, so they cannot start a second pick. The other
// boxes shrink for 0.3 s, the chosen one then moves for 0.3 s, and Reveal begins about 0.6 s after
// the press.
void PopupRewardHandler::SelectButton(int32_t in_index) {
  if (in_index < 0 || in_index > 2) return;
  const auto i = static_cast<size_t>(in_index);
  SoundHandler::SelectTreasureBoxSound();
  if (VisualEffectManager* fx = VisualEffectManager::instance.get(); fx && i < selectButtons.size() && selectButtons[i])
    fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, selectButtons[i]->transform().position());
  ShowButtons(false);
  for (size_t k = 0; k < treasureRotatePoints.size(); ++k)
    if (k != i && treasureRotatePoints[k])
      platform::Tweens::Scale(treasureRotatePoints[k]->transform(), 0.0f, 0.3f)
          .SetEase(platform::Ease::OutQuad)
          .BindTo(*treasureRotatePoints[k]);
  const platform::Ref<PopupRewardHandler> self(this);
  platform::Tweens::DelayedCall(0.3f, [self, in_index] {
    if (!self) return;
    const auto j = static_cast<size_t>(in_index);
    // With no holder to move, the reveal starts directly; stopping here would leave isDone false
    // and the popup impossible to close.
    if (j >= self->treasureRotatePoints.size() || !self->treasureRotatePoints[j]) {
      self->Reveal(in_index);
      return;
    }
    auto& holder = *self->treasureRotatePoints[j];
    // The endless turn has to end first, or it would keep overwriting the angles that the next
    // tween brings to zero.
    platform::Tweens::KillTarget(holder);
    platform::Tweens::RotateEuler(holder.transform(), {0, 0, 0}, 0.3f).BindTo(holder);
    // Point 1 is the middle place, so box 0 or 2 slides there while box 1 is already in position.
    platform::Tweens::MoveLocal(holder.transform(), LocalOf(self->treasurePoints, 1), 0.3f)
        .OnComplete([self, in_index] { if (self) self->Reveal(in_index); })
        .BindTo(holder);
  }).BindTo(object());
}

// Opens the box, waits 2.6 s, then shrinks it while the item grows for 0.3 s. The popup can be
// closed about 2.9 s after this call.
void PopupRewardHandler::Reveal(int32_t index) {
  const auto j = static_cast<size_t>(index);
  platform::SceneObject* holder = j < treasureRotatePoints.size() ? treasureRotatePoints[j].get() : nullptr;
  if (holder) holder->transform().SetLocalEulerAngles({0, 0, 0});
  PlayBox(j < itemBoxes.size() ? itemBoxes[j].get() : nullptr, "open");
  // The menu is told of the new item only now, when the box opens, and not at the roll in
  // StartButton.
  if (MenuManager* menu = MenuManager::instance.get(); menu && _tempItem)
    menu->SetupNewItemTips(static_cast<EquipmentType>(_tempItem->getType()));
  if (itemRotatePoint) {
    itemRotatePoint->SetActive(true);
    itemRotatePoint->transform().SetLocalEulerAngles({0, 0, 0});
    // The holder is active but has zero scale, so the model inside stays unseen until the tween
    // below brings it to full size.
    itemRotatePoint->transform().SetLocalScale({0, 0, 0});
  }
  const platform::Ref<PopupRewardHandler> self(this);
  platform::Tweens::DelayedCall(0.5f, [self] { if (self) self->DelayedCallOpenTreasureBoxSound(); }).BindTo(object());
  const platform::Ref<platform::SceneObject> chosen(holder ? platform::Ref<platform::SceneObject>(*holder)
                                                           : platform::Ref<platform::SceneObject>());
  platform::Tweens::DelayedCall(2.6f, [self, chosen] {
    if (!self) return;
    if (chosen)
      platform::Tweens::Scale(chosen->transform(), 0.0f, 0.5f)
          .OnComplete([chosen] {
            SoundHandler::CollectItemSound();
            if (chosen) chosen->SetActive(false);
          })
          .BindTo(*chosen);
    // Runs after the item has grown, or at once when there is no turning point, so isDone becomes
    // true on both routes.
    auto shown = [self] {
      if (!self) return;
      self->isDone = true;
      if (self->starsIcon) self->starsIcon->object().SetActive(true);
      if (self->itemTypeImage) self->itemTypeImage->object().SetActive(true);
      if (self->itemTypeText) self->itemTypeText->object().SetActive(true);
      // The middle button is hidden by now and only lends its position to the effect.
      if (VisualEffectManager* fx = VisualEffectManager::instance.get();
          fx && self->selectButtons.size() > 1 && self->selectButtons[1])
        fx->PSVisualEffect(UIParticleSystemType::BigSuccess, self->selectButtons[1]->transform().position());
      if (self->itemRotatePoint) self->Spin(*self->itemRotatePoint);
    };
    if (self->itemRotatePoint)
      platform::Tweens::Scale(self->itemRotatePoint->transform(), 1.0f, 0.3f)
          .SetEase(platform::Ease::InOutElastic)
          .OnComplete(shown)
          .BindTo(*self->itemRotatePoint);
    else
      shown();
  }).BindTo(object());
}

void PopupRewardHandler::DelayedCallOpenTreasureBoxSound() { SoundHandler::OpenTreasureBoxSound(); }

void PopupRewardHandler::CloseButton() {
  // Ignored while the reveal runs, so the next-day animation cannot start before the item has been
  // shown.
  if (!isDone) return;
  if (uiAnimator)
    if (auto* a = uiAnimator->Get<platform::AnimationController>()) a->SetEnabled(false);
  if (group) group->SetActive(false);
  // Hidden, the turning boxes show nothing; each opening turns them anew.
  platform::Tweens::Kill(kSpinId);
  for (const auto& b : itemBoxes) PlayBox(b.get(), "idle");
  if (NextDayAnimationHandler* next = NextDayAnimationHandler::instance.get()) next->StartBossAnimation();
}

}  // namespace game
