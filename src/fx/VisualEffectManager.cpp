/*
 * Shows the game's pooled visual effects: reward boxes that fly to the HUD, speech bubbles,
 * particle bursts, bullets, casings and floating texts. The Create methods take the first inactive
 * element of a pool or clone a template and add the copy, so deactivating an object is what gives
 * it back. The effect methods place and activate an element, and the timed ones chain tweens that
 * end by hiding it. Reward methods also update GameData, partly at the start and partly when a box
 * lands, through HUD links that are read anew at each stage.
 */
#include "fx/VisualEffectManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ResourcePaths.h"
#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"

namespace game {

namespace {

// UI elements sit on the canvas plane: world position, then local z 0.
void PlaceUi(platform::SceneObject& obj, platform::Vec3 position) {
  auto& t = obj.transform();
  t.SetPosition(position);
  platform::Vec3 local = t.localPosition();
  local.z = 0;
  t.SetLocalPosition(local);
}

void Reparent(platform::SceneObject& obj, const platform::Ref<platform::SceneObject>& parent) {
  if (parent) obj.transform().SetParent(&parent->transform(), true);
}

platform::Transform* ParentOf(const platform::Ref<platform::SceneObject>& parent) {
  return parent ? &parent->transform() : nullptr;
}

// The bounds are doubles because both 32-bit limits are exact in that type. A value of 3000000000
// comes out as 2147483647.
int32_t Saturate32(double v) {
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The pool rule: the first element whose object is inactive.
template <typename T>
T* FirstFree(const std::vector<platform::Ref<T>>& pool) {
  // An element counts as free only through its inactive object, so a caller has to activate what
  // it gets before asking again, or the same element is handed out twice. Empty references are
  // skipped.
  for (const auto& e : pool)
    if (e && !e->object().activeSelf()) return e.get();
  return nullptr;
}

platform::SceneObject* FirstFreeObject(const std::vector<platform::Ref<platform::SceneObject>>& pool) {
  for (const auto& e : pool)
    if (e && !e->activeSelf()) return e.get();
  return nullptr;
}

void Hide(const platform::Ref<platform::SceneObject>& obj) {
  if (obj) obj->SetActive(false);
}

}  // namespace

// The returned text is also the sprite name that MsgDialog looks up in its icon atlas, so changing
// a string here changes which icon is found.
const char* VisualEffectManager::DialogName(Dialog d) {
  switch (d) {
    case Dialog::Founded: return "Founded";
    case Dialog::Reloading: return "Reloading";
    case Dialog::MsgBox: return "MsgBox";
  }
  return "";
}

std::shared_ptr<platform::Sprite> VisualEffectManager::AtlasSprite(const char* atlas, const std::string& name) {
  auto found = platform::Assets::TryLoad<platform::SpriteAtlas>(std::string(ResourcePaths::kSpriteFolder) + atlas);
  return found ? found->GetSprite(name) : nullptr;
}

// ---- pools

TextEffectBoxData* VisualEffectManager::CreateBox() {
  if (!boxGroup) return nullptr;
  return CreateBox(*boxGroup);
}

TextEffectBoxData* VisualEffectManager::CreateBox(platform::SceneObject& layer) {
  // One pool serves all layers, so a reused box is moved under the layer asked for now, wherever
  // it was shown before. Reset runs for reused and new boxes alike.
  TextEffectBoxData* b = FirstFree(boxes);
  if (b) {
    b->object().transform().SetParent(&layer.transform(), true);
  } else {
    if (!box) {
      platform::Log::Error("VisualEffectManager: no count-up box template");
      return nullptr;
    }
    b = &platform::Clone(*box, &layer.transform());
    boxes.emplace_back(*b);
  }
  b->Reset();
  return b;
}

BaseBoxData& VisualEffectManager::CreateText() {
  BaseBoxData* cell = FirstFree(texts);
  if (cell) {
    Reparent(cell->object(), textGroup);
  } else if (text) {
    cell = &platform::Clone(*text, ParentOf(textGroup));
    texts.emplace_back(*cell);
  } else {
    // No template: a plain cell, so damage texts never fail.
    auto& obj = platform::SceneObject::Create("Text", ParentOf(textGroup));
    // Starts inactive, like a free cell; AttackText and TextEffect turn it on once it is placed.
    obj.SetActive(false);
    cell = &obj.Add<BaseBoxData>();
    cell->rect = obj.Add<platform::UiRect>();
    cell->baseText = obj.Add<platform::Label>();
    cell->canavsGroup = obj.Add<platform::UiGroup>();
    texts.emplace_back(*cell);
  }
  // An earlier effect can leave the cell faded to alpha 0 with a font size of 24, 30 or 38, so
  // both are put back for reused cells as well as new ones.
  if (cell->canavsGroup) cell->canavsGroup->SetAlpha(1);
  if (cell->baseText) cell->baseText->fontSize = 20;
  return *cell;
}

platform::SceneObject* VisualEffectManager::CreateHit() {
  if (platform::SceneObject* h = FirstFreeObject(hitParticles)) {
    Reparent(*h, hitGroup);
    return h;
  }
  if (!hit) {
    platform::Log::Error("VisualEffectManager: no hit particle template");
    return nullptr;
  }
  auto& copy = platform::Clone(*hit, ParentOf(hitGroup));
  // The scale is set once, at cloning, and not when a particle is reused, so code that borrows a
  // hit particle must not leave it at another size.
  copy.transform().SetLocalScale({1, 1, 1});
  hitParticles.emplace_back(copy);
  return &copy;
}

BaseBoxData* VisualEffectManager::CreateMsgDialogPlayer() {
  BaseBoxData* cell = FirstFree(msgDialogs);
  if (cell) {
    Reparent(cell->object(), msgDialogGroup);
  } else {
    if (!msgDialog) {
      platform::Log::Error("VisualEffectManager: no speech bubble template");
      return nullptr;
    }
    cell = &platform::Clone(*msgDialog, ParentOf(msgDialogGroup));
    msgDialogs.emplace_back(*cell);
  }
  if (cell->baseText) cell->baseText->SetText("");
  return cell;
}

platform::Image* VisualEffectManager::CreateImage() {
  // The image is handed out without a reset, so the caller sets the sprite, scale and position it
  // relies on.
  platform::Image* img = FirstFree(images);
  if (img) {
    Reparent(img->object(), imageGroup);
    return img;
  }
  if (!image) {
    platform::Log::Error("VisualEffectManager: no image template");
    return nullptr;
  }
  img = &platform::Clone(*image, ParentOf(imageGroup));
  images.emplace_back(*img);
  return img;
}

BulletShellData* VisualEffectManager::CreateBulletShell() {
  // A reused casing stays where it is; only new copies go under the group.
  if (BulletShellData* s = FirstFree(bulletShells)) return s;
  if (!bulletShell) {
    platform::Log::Error("VisualEffectManager: no shell casing template");
    return nullptr;
  }
  BulletShellData& copy = platform::Clone(*bulletShell, ParentOf(bulletShallGroup));
  copy.transform().SetLocalScale({20, 20, 35});
  bulletShells.emplace_back(copy);
  return &copy;
}

BulletBoxData* VisualEffectManager::CreateBullet(int32_t gunType) {
  // Bullets of all gun types share one pool, so a free bullet is taken only if its gunType is the
  // one asked for.
  for (const auto& b : bullets) {
    if (!b || b->object().activeSelf() || b->gunType != gunType) continue;
    Reparent(b->object(), bulletGroup);
    b->object().SetActive(true);
    return b.get();
  }
  // The range check comes first because the index is cast to an unsigned type, where -1 would
  // become a huge number. With three templates the valid types are 0 to 2, and an unset entry
  // counts as missing.
  if (gunType < 0 || gunType >= static_cast<int32_t>(baseBullets.size()) || !baseBullets[static_cast<size_t>(gunType)]) {
    platform::Log::Errorf("VisualEffectManager: no bullet template for gun type {}", gunType);
    return nullptr;
  }
  BulletBoxData& copy = platform::Clone(*baseBullets[static_cast<size_t>(gunType)], ParentOf(bulletGroup));
  // Stamped on the copy so that the pool search above finds it again for this type, whatever
  // gunType the template carries.
  copy.gunType = gunType;
  bullets.emplace_back(copy);
  return &copy;
}

platform::SceneObject* VisualEffectManager::CreateTalentEffect(const std::string& name) {
  // Effects destroyed elsewhere leave this pool here, and only here.
  std::erase_if(talentEffectDatabase, [](const platform::Ref<platform::SceneObject>& e) { return !e; });
  // Matches by name, which is why a new copy is given the plain effect name below. With another
  // name it would not be found again, and the pool would grow with each call. The purge above lets
  // this loop use the references unchecked.
  for (const auto& e : talentEffectDatabase)
    if (e->name() == name && !e->activeSelf()) return e.get();
  platform::Ref<platform::SceneObject> tmpl =
      platform::Assets::Load<platform::SceneObject>(std::string(ResourcePaths::kTalentEffectFolder) + name);
  if (!tmpl) return nullptr;
  auto& copy = platform::Clone(*tmpl);
  if (talentEffectGroup) copy.transform().SetParent(&talentEffectGroup->transform(), true);
  copy.SetName(name);
  talentEffectDatabase.emplace_back(copy);
  return &copy;
}

void VisualEffectManager::HideAfter(platform::SceneObject& obj, float seconds) {
  // The callback holds a Ref instead of a plain reference, so Hide can notice that the object has
  // gone before the time is up. The timer is bound to the object, so a caller that also uses
  // KillTarget on it must do so before this call.
  const platform::Ref<platform::SceneObject> ref(obj);
  platform::Tweens::DelayedCall(seconds, [ref] { Hide(ref); }).BindTo(obj);
}

// ---- reward fly-ins

TextEffectBoxData* VisualEffectManager::BuildBox(platform::SceneObject* layer, const char* icon, platform::Vec3 position,
                                                 const std::string& shown, platform::Color colour) {
  // A null layer selects boxGroup. The box is activated below, so the next CreateBox call gets a
  // different one, which lets a reward show several at once.
  TextEffectBoxData* b = layer ? CreateBox(*layer) : CreateBox();
  if (!b) return nullptr;
  if (b->image) b->image->SetSprite(AtlasSprite(ResourcePaths::kAtlasMainMenu, icon));
  PlaceUi(b->object(), position);
  b->object().SetActive(true);
  if (b->text) {
    b->text->SetText(shown);
    b->text->SetColor(colour);
  }
  return b;
}

// The amount is unused here: the text starts at "0" and CountedBox counts it up. The form with a
// layer writes the amount, which CountedBox then replaces with "0".
TextEffectBoxData* VisualEffectManager::CoinReward(platform::Vec3 position, int64_t) {
  return BuildBox(nullptr, "Coin", position, "0", platform::Color::yellow());
}
TextEffectBoxData* VisualEffectManager::CoinReward(platform::Vec3 position, int64_t amount, platform::SceneObject& layer) {
  return BuildBox(&layer, "Coin", position, std::to_string(amount), platform::Color::yellow());
}
TextEffectBoxData* VisualEffectManager::DiamondReward(platform::Vec3 position, int32_t amount) {
  return BuildBox(nullptr, "Diamond", position, std::to_string(amount), platform::Color::white());
}
TextEffectBoxData* VisualEffectManager::DiamondReward(platform::Vec3 position, int32_t amount,
                                                      platform::SceneObject& layer) {
  return BuildBox(&layer, "Diamond", position, std::to_string(amount), platform::Color::white());
}
TextEffectBoxData* VisualEffectManager::ExpReward(platform::Vec3 position, int32_t) {
  return BuildBox(nullptr, "EXP_green", position, "", platform::Color::white());
}
TextEffectBoxData* VisualEffectManager::ExpReward(platform::Vec3 position, int32_t, platform::SceneObject& layer) {
  return BuildBox(&layer, "EXP_green", position, "", platform::Color::white());
}
TextEffectBoxData* VisualEffectManager::SpecialPointReward(platform::Vec3 position, int32_t amount) {
  return BuildBox(nullptr, "SpecialPoint", position, std::to_string(amount), platform::Color::white());
}
TextEffectBoxData* VisualEffectManager::SpecialPointReward(platform::Vec3 position, int32_t amount,
                                                           platform::SceneObject& layer) {
  return BuildBox(&layer, "SpecialPoint", position, std::to_string(amount), platform::Color::white());
}

void VisualEffectManager::SetSibling(TextEffectBoxData& b) {
  // The index follows the pool size, so with 5 pooled boxes it is 4. A new box is already counted,
  // because CreateBox adds it to the pool first.
  b.object().transform().SetSiblingIndex(static_cast<int>(boxes.size()) - 1);
}

// Plays three chained stages: the number counts up for 0.5 s, the box punches for 0.2 s, then it
// flies for 0.5 s, so the share reaches the display total about 1.2 s after the call. The lambdas
// are written in reverse order because each stage captures the one that follows it.
void VisualEffectManager::CountedBox(TextEffectBoxData& b, Currency c, int64_t share, bool sound) {
  auto& obj = b.object();
  obj.SetActive(true);
  if (c != Currency::SpecialPoint && b.text) b.text->SetText("0");
  SetSibling(b);
  const platform::Ref<TextEffectBoxData> ref(b);
  const platform::Ref<VisualEffectManager> self(this);
  auto land = [ref, self, c, share, sound] {
    // The links are fetched on landing, since the HUD may have changed after the box set off. If
    // the manager has gone, the empty links only skip the punch; the share is still added.
    const HudLinks hud = self ? self->Hud() : HudLinks{};
    switch (c) {
      case Currency::Coin:
        if (hud.punchCoin) hud.punchCoin();
        GameData::displayCoin += share;
        if (sound) SoundHandler::GetCoinSound();
        break;
      case Currency::Diamond:
        if (hud.punchDiamond) hud.punchDiamond();
        GameData::displayDiamond += static_cast<int32_t>(share);
        if (sound) SoundHandler::GetDiamondSound();
        break;
      case Currency::SpecialPoint:
        if (hud.punchSpecialPoint) hud.punchSpecialPoint();
        GameData::displaySpecialPoint += static_cast<int32_t>(share);
        break;
    }
    // Comes last, because from here on CreateBox may hand this box to another reward.
    if (ref) ref->object().SetActive(false);
  };
  auto fly = [ref, self, c, land] {
    if (!ref) return;
    const HudLinks hud = self ? self->Hud() : HudLinks{};
    const platform::Ref<platform::SceneObject>& target =
        c == Currency::Coin ? hud.coinText : (c == Currency::Diamond ? hud.diamondText : hud.specialPointText);
    // Without a HUD the box lands where it stands; the amount still arrives.
    const platform::Vec3 to = target ? target->transform().position() : ref->transform().position();
    platform::Tweens::Move(ref->object().transform(), to, 0.5f).OnComplete(land).BindTo(ref->object());
  };
  platform::Tweens::Value(0.0f, static_cast<float>(share), 0.5f,
                          [ref](float v) {
                            // Rounds up, so a step at 2.3 shows 3 and a positive share leaves "0"
                            // as soon as the value moves. The result is clamped to 32 bits before
                            // it is written.
                            if (ref && ref->text) ref->text->SetText(std::to_string(Saturate32(std::ceil(v))));
                          })
      .OnComplete([ref, fly] {
        if (!ref) return;
        platform::Tweens::Scale(ref->object().transform(), 0.2f, 0.2f)
            .SetEase(platform::Ease::Punch)
            .OnComplete(fly)
            .BindTo(ref->object());
      })
      .BindTo(obj);
}

void VisualEffectManager::CountedFlyIn(Currency c, bool isUpdate, platform::Vec3 position, int64_t amount, int32_t n,
                                       bool sound, platform::SceneObject* layer) {
  // The Add call books the whole amount before a box is made; the display totals grow separately,
  // share by share, as boxes land. With isUpdate false only the display totals change here.
  if (isUpdate) {
    switch (c) {
      case Currency::Coin: GameData::AddCoin(amount); break;
      case Currency::Diamond: GameData::AddDiamond(static_cast<int32_t>(amount)); break;
      case Currency::SpecialPoint: GameData::AddSpecialPoint(static_cast<int32_t>(amount)); break;
    }
  }
  if (n < 1) return;
  int64_t remainder = amount;
  for (int32_t i = 0; i < n; ++i) {
    TextEffectBoxData* b = nullptr;
    switch (c) {
      case Currency::Coin: b = layer ? CoinReward(position, amount, *layer) : CoinReward(position, amount); break;
      case Currency::Diamond:
        b = layer ? DiamondReward(position, static_cast<int32_t>(amount), *layer)
                  : DiamondReward(position, static_cast<int32_t>(amount));
        break;
      case Currency::SpecialPoint:
        b = layer ? SpecialPointReward(position, static_cast<int32_t>(amount), *layer)
                  : SpecialPointReward(position, static_cast<int32_t>(amount));
        break;
    }
    // Rounds each share down and gives the last box what is left: 10 over 3 boxes makes 3, 3 and
    // 4. The remainder is kept in whole numbers, so it also takes up float rounding and clamping,
    // and the shares add up to the amount.
    int64_t share = Saturate32(std::floor(static_cast<float>(amount) / static_cast<float>(n)));
    remainder -= share;
    if (i == n - 1) share += remainder;
    if (!b) {
      // No box to carry it: the share lands at once.
      if (c == Currency::Coin) GameData::displayCoin += share;
      if (c == Currency::Diamond) GameData::displayDiamond += static_cast<int32_t>(share);
      if (c == Currency::SpecialPoint) GameData::displaySpecialPoint += static_cast<int32_t>(share);
      continue;
    }
    CountedBox(*b, c, share, sound);
  }
}

void VisualEffectManager::BigCoinReward(bool isUpdate, platform::Vec3 position, int64_t amount) {
  // The draw is always 1 but still advances the shared generator.
  const int32_t n = platform::Random::IntRange(1, 2);
  CountedFlyIn(Currency::Coin, isUpdate, position, amount, n, true, nullptr);
}

void VisualEffectManager::BigCoinReward(bool isUpdate, platform::Vec3 position, int64_t amount,
                                        platform::SceneObject& layer) {
  const int32_t n = platform::Random::IntRange(1, 2);
  CountedFlyIn(Currency::Coin, isUpdate, position, amount, n, true, &layer);
}

void VisualEffectManager::BigCoinReward(bool isUpdate, platform::Vec3 position, int32_t boxCount, int64_t amount) {
  // Here the caller sets the number of boxes, and they land without a coin sound.
  CountedFlyIn(Currency::Coin, isUpdate, position, amount, boxCount, false, nullptr);
}

void VisualEffectManager::BigDiamondReward(bool isUpdate, platform::Vec3 position, int32_t amount) {
  // The drop sound plays at once; GetDiamondSound follows when the box lands, because sound is
  // passed as true.
  SoundHandler::DropDiamondSound();
  const int32_t n = platform::Random::IntRange(1, 2);
  CountedFlyIn(Currency::Diamond, isUpdate, position, amount, n, true, nullptr);
}

void VisualEffectManager::BigDiamondReward(bool isUpdate, platform::Vec3 position, int32_t amount,
                                           platform::SceneObject& layer) {
  SoundHandler::DropDiamondSound();
  const int32_t n = platform::Random::IntRange(1, 2);
  CountedFlyIn(Currency::Diamond, isUpdate, position, amount, n, true, &layer);
}

void VisualEffectManager::BigSpecialPointReward(bool isUpdate, platform::Vec3 position, int32_t amount) {
  // One box carries the whole amount, so its share is the amount itself.
  CountedFlyIn(Currency::SpecialPoint, isUpdate, position, amount, 1, false, nullptr);
}

void VisualEffectManager::BigSpecialPointReward(bool isUpdate, platform::Vec3 position, int32_t amount,
                                                platform::SceneObject& layer) {
  CountedFlyIn(Currency::SpecialPoint, isUpdate, position, amount, 1, false, &layer);
}

void VisualEffectManager::BigExpReward(platform::Vec3 position, int32_t amount) {
  TextEffectBoxData* b = ExpReward(position, amount);
  const platform::Ref<VisualEffectManager> self(this);
  // Takes the box as an argument so that the same steps serve the normal landing and the case
  // without a box, where an empty Ref is passed. Experience is added here and not at the start, so
  // it arrives with the box after 0.6 s.
  auto land = [self, amount](const platform::Ref<TextEffectBoxData>& ref) {
    GameData::AddExp(amount);
    const HudLinks hud = self ? self->Hud() : HudLinks{};
    if (hud.punchExp) hud.punchExp();
    if (ref) ref->object().SetActive(false);
  };
  if (!b) {
    land({});
    return;
  }
  b->object().SetActive(true);
  if (b->text) b->text->SetText("");
  SetSibling(*b);
  const platform::Ref<TextEffectBoxData> ref(*b);
  const HudLinks hud = Hud();
  // Without a HUD target the box moves to its own position, which keeps the 0.6 s wait and the
  // landing callback.
  const platform::Vec3 to = hud.expText ? hud.expText->transform().position() : b->transform().position();
  platform::Tweens::Move(b->object().transform(), to, 0.6f).OnComplete([land, ref] { land(ref); }).BindTo(b->object());
}

void VisualEffectManager::Scatter(TextEffectBoxData& b, std::function<void()> afterScatter) {
  // Each box draws its own offset of up to 0.6 on x and y and its own time of 0.2 to 0.4 s, so
  // boxes that start at one point spread out. The depth is kept.
  const float a = platform::Random::FloatRange(-0.6f, 0.6f);
  const float c = platform::Random::FloatRange(-0.6f, 0.6f);
  const float s = platform::Random::FloatRange(0.2f, 0.4f);
  const platform::Vec3 p = b.transform().position();
  platform::Tweens::Move(b.object().transform(), {p.x + a, p.y + c, p.z}, s)
      .OnComplete(std::move(afterScatter))
      .BindTo(b.object());
}

void VisualEffectManager::BigCoinShopReward(bool isUpdate, platform::Vec3 position, int64_t amount) {
  if (boxGroup) {
    BigCoinShopReward(isUpdate, position, amount, *boxGroup);
    return;
  }
  // Without boxGroup there is no layer for the boxes, so the display total takes the whole amount
  // at once, after the same drop sound.
  SoundHandler::DropCoinSound();
  if (isUpdate) GameData::AddCoin(amount);
  GameData::displayCoin += amount;
}

void VisualEffectManager::BigCoinShopReward(bool isUpdate, platform::Vec3 position, int64_t amount,
                                            platform::SceneObject& layer) {
  SoundHandler::DropCoinSound();
  if (isUpdate) GameData::AddCoin(amount);
  // Eight boxes with effects on, otherwise one. 100 coins over 8 boxes give 12 to each of the
  // first seven and 16 to the last.
  const int32_t n = GameData::localOnEffect() ? 8 : 1;
  int64_t remainder = amount;
  const platform::Ref<VisualEffectManager> self(this);
  for (int32_t i = 0; i < n; ++i) {
    TextEffectBoxData* b = CoinReward(position, amount, layer);
    int64_t share = Saturate32(std::floor(static_cast<float>(amount) / static_cast<float>(n)));
    remainder -= share;
    if (i == n - 1) share += remainder;
    if (!b) {
      GameData::displayCoin += share;
      continue;
    }
    b->object().SetActive(true);
    // Clears the amount that CoinReward wrote, because each box would otherwise show the total
    // instead of its share.
    if (b->text) b->text->SetText("");
    SetSibling(*b);
    const platform::Ref<TextEffectBoxData> ref(*b);
    // Only the first box brings up the "$" text, so the total appears once and not eight times.
    const bool first = i == 0;
    Scatter(*b, [self, ref, first, position, amount, share] {
      if (!self || !ref) return;
      if (first && self->textGroup)
        self->TextEffect(position, "$" + std::to_string(amount), platform::Color::yellow(), *self->textGroup, 50, 30);
      // The same random time goes to the flight and to the landing timer, so the two stay in step.
      // With the scatter before it, a box lands 0.8 to 1.3 s after the call.
      const float travel = platform::Random::FloatRange(0.6f, 0.9f);
      const HudLinks hud = self->Hud();
      if (ref->travelAnimation && hud.coinText)
        ref->travelAnimation->StartAnimation(ref->transform().position(), hud.coinText->transform(), travel);
      // The timer is bound to the manager's object and not to the box, and the share is added
      // before the box is checked, so a box that has gone by then does not take its coins with it.
      platform::Tweens::DelayedCall(travel, [self, ref, share] {
        const HudLinks h = self ? self->Hud() : HudLinks{};
        if (h.punchCoin) h.punchCoin();
        GameData::displayCoin += share;
        if (ref) {
          // Switched off before the box goes back to the pool, so that the travel component is not
          // still enabled when a reward that moves its box by tween picks it up.
          if (ref->travelAnimation) ref->travelAnimation->SetEnabled(false);
          ref->object().SetActive(false);
        }
        SoundHandler::GetCoinSound();
      }).BindTo(self->object());
    });
  }
}

void VisualEffectManager::BigExpMoreReward(platform::Vec3 position, int32_t amount, int32_t count) {
  if (boxGroup) {
    BigExpMoreReward(position, amount, count, *boxGroup);
    return;
  }
  // With effects off the count is ignored and 1 is used. The amount is added once, not once per
  // box, to match the form with a layer.
  const int32_t n = GameData::localOnEffect() ? count : 1;
  if (n >= 1) GameData::AddExp(amount);
}

void VisualEffectManager::BigExpMoreReward(platform::Vec3 position, int32_t amount, int32_t count,
                                           platform::SceneObject& layer) {
  const int32_t n = GameData::localOnEffect() ? count : 1;
  if (n < 1) return;
  const platform::Ref<VisualEffectManager> self(this);
  for (int32_t i = 0; i < n; ++i) {
    TextEffectBoxData* b = ExpReward(position, amount, layer);
    // The first box carries the whole amount and the others are decoration: an amount of 40 with a
    // count of 5 sends out five boxes, but 40 is added once, when the first one lands.
    const bool first = i == 0;
    if (!b) {
      // If the first box cannot be made, its experience is added at once. A later box that cannot
      // be made carries nothing, so it is just skipped.
      if (first) GameData::AddExp(amount);
      continue;
    }
    b->object().SetActive(true);
    if (b->text) b->text->SetText("");
    SetSibling(*b);
    const platform::Ref<TextEffectBoxData> ref(*b);
    Scatter(*b, [self, ref, first, amount] {
      if (!self || !ref) return;
      const float travel = platform::Random::FloatRange(0.6f, 0.9f);
      const HudLinks hud = self->Hud();
      if (ref->travelAnimation && hud.expText)
        ref->travelAnimation->StartAnimation(ref->transform().position(), hud.expText->transform(), travel);
      platform::Tweens::DelayedCall(travel, [self, ref, first, amount] {
        if (first) {
          const HudLinks h = self ? self->Hud() : HudLinks{};
          if (h.punchExp) h.punchExp();
          GameData::AddExp(amount);
        }
        if (ref) {
          if (ref->travelAnimation) ref->travelAnimation->SetEnabled(false);
          ref->object().SetActive(false);
        }
      }).BindTo(self->object());
    });
  }
}

void VisualEffectManager::TreasureBoxReward(platform::Vec3 position, int32_t noticeType) {
  platform::Image* img = CreateImage();
  const platform::Ref<VisualEffectManager> self(this);
  // Files the notice with the HUD. It runs at the end of the animation, or at once when there is
  // no image, so the notice does not depend on the picture being available.
  auto file = [self, noticeType] {
    const HudLinks hud = self ? self->Hud() : HudLinks{};
    if (hud.addNotice) hud.addNotice(noticeType);
  };
  if (!img) {
    file();
    return;
  }
  auto& obj = img->object();
  img->SetSprite(AtlasSprite(ResourcePaths::kAtlasMainMenu, "TreasureBox"));
  obj.transform().SetLocalScale({1, 1, 1});
  PlaceUi(obj, position);
  obj.SetActive(true);
  // Ends what may still be running on a reused image. It has to come before the new tweens, which
  // are bound to the same object.
  platform::Tweens::KillTarget(obj);
  const platform::Ref<platform::SceneObject> ref(obj);
  // The box rises by 1 for 1 s, waits 0.5 s and flies for 0.3 s, so the notice is filed after
  // about 1.8 s. Without a notice button it stays where it is for the last part, and the timing is
  // unchanged.
  platform::Tweens::MoveY(obj.transform(), obj.transform().position().y + 1.0f, 1.0f)
      .SetEase(platform::Ease::OutQuad)
      .OnComplete([self, ref, file] {
        if (!ref) return;
        const HudLinks hud = self ? self->Hud() : HudLinks{};
        const platform::Vec3 to = hud.noticeButton ? hud.noticeButton->transform().position() : ref->transform().position();
        platform::Tweens::Move(ref->transform(), to, 0.3f)
            .SetDelay(0.5f)
            .OnComplete([ref, file] {
              file();
              Hide(ref);
            })
            .BindTo(*ref);
      })
      .BindTo(obj);
}

// ---- bubbles and bursts

BaseBoxData* VisualEffectManager::MsgDialogImage(platform::Vec3 position) {
  BaseBoxData* cell = CreateMsgDialogPlayer();
  if (!cell) return nullptr;
  PlaceUi(cell->object(), position);
  cell->object().SetActive(true);
  if (cell->baseImage) cell->baseImage->SetColor(platform::Color::white());
  if (cell->baseText) cell->baseText->SetText("");
  return cell;
}

void VisualEffectManager::MsgDialog(Dialog kind, platform::SceneObject& target) { MsgDialog(kind, std::string(), target); }

void VisualEffectManager::MsgDialog(Dialog kind, const std::string& message, platform::SceneObject& target) {
  BaseBoxData* cell = MsgDialogImage(target.transform().position());
  if (!cell) return;
  auto& obj = cell->object();
  // Starts at scale 0 and grows to 1 in 0.8 s. MsgDialogImage placed the bubble at the target's
  // raw world position, which the update callback below replaces with the mapped one.
  obj.transform().SetLocalScale({0, 0, 0});
  if (cell->baseImage) cell->baseImage->SetSprite(AtlasSprite(ResourcePaths::kAtlasOtherIcon, DialogName(kind)));
  // With an empty message the text stays blank, because MsgDialogImage has cleared it; a reused
  // bubble therefore shows no old words.
  if (!message.empty() && cell->baseText) cell->baseText->SetText(message);
  obj.SetActive(true);
  const platform::Ref<platform::SceneObject> ref(obj);
  const platform::Ref<platform::SceneObject> follow(target);
  const platform::Ref<VisualEffectManager> self(this);
  platform::Tweens::Scale(obj.transform(), 1.0f, 0.8f)
      .SetEase(platform::Ease::OutElastic)
      .OnUpdate([ref, follow, self] {
        if (!ref || !follow) return;
        // Follows the target at an offset of (-1, 3, 0), so a target at (5, 0, 2) gives (4, 3, 2).
        // worldToUi maps that point when the HUD provides it; otherwise the world point is used as
        // it is. If the target goes, the bubble stops following but is still hidden at the end.
        const platform::Vec3 world = follow->transform().position() + platform::Vec3{0, 3, 0} + platform::Vec3{-1, 0, 0};
        const HudLinks hud = self ? self->Hud() : HudLinks{};
        PlaceUi(*ref, hud.worldToUi ? hud.worldToUi(world) : world);
      })
      .OnComplete([ref] { Hide(ref); })
      .BindTo(obj);
}

void VisualEffectManager::PSVisualEffect(UIParticleSystemType type, platform::Vec3 position, float time) {
  platform::SceneObject* ps = nullptr;
  switch (type) {
    case UIParticleSystemType::SmallSuccess: ps = smallSuccess.get(); break;
    case UIParticleSystemType::BigSuccess: ps = bigSuccess.get(); break;
    case UIParticleSystemType::BossChangeStage: ps = bossChangeStage.get(); break;
  }
  if (!ps) return;
  ps->transform().SetPosition(position);
  // Each type has a single object instead of a pool, so a second call takes over a burst that is
  // still showing. It is switched off and on again to start anew, and KillTarget comes before
  // HideAfter, whose timer is bound to this same object.
  ps->SetActive(false);
  platform::Tweens::KillTarget(*ps);
  ps->SetActive(true);
  HideAfter(*ps, time);
}

void VisualEffectManager::CaptionBurst(platform::SceneObject* particles, platform::Label* caption, float punch,
                                       float hide) {
  // Either part may be null, and the other still plays. These objects are used again by each
  // burst, so tweens from the last one are stopped before new ones start.
  if (caption) {
    caption->object().SetActive(false);
    platform::Tweens::KillTarget(caption->object());
  }
  if (particles) {
    particles->SetActive(false);
    platform::Tweens::KillTarget(*particles);
    particles->SetActive(true);
  }
  platform::Ref<platform::SceneObject> cap;
  if (caption) {
    auto& obj = caption->object();
    obj.SetActive(true);
    caption->SetColor(platform::Color::white());
    obj.transform().SetLocalScale({1, 1, 1});
    const platform::Ref<platform::Label> label(*caption);
    // The punch is followed by a 0.2 s fade, so hide has to be at least punch plus 0.2 for the
    // fade to finish: 1.0 + 0.2 = 1.2 for the level-up and 0.8 + 0.2 = 1.0 for the win.
    platform::Tweens::Scale(obj.transform(), 0.3f, punch)
        .SetEase(platform::Ease::Punch)
        .OnComplete([label] {
          if (label)
            platform::Tweens::Tint(*label, platform::Color{1, 1, 1, 0}, 0.2f)
                .SetFrom(platform::Color::white())
                .BindTo(label->object());
        })
        .BindTo(obj);
    cap = platform::Ref<platform::SceneObject>(obj);
  }
  const platform::Ref<platform::SceneObject> ps(particles ? platform::Ref<platform::SceneObject>(*particles)
                                                          : platform::Ref<platform::SceneObject>());
  auto hideBoth = [ps, cap] {
    Hide(ps);
    Hide(cap);
  };
  // One timer hides both parts. It is bound to the particles if there are some, else to the
  // caption; with neither there is nothing to hide.
  if (particles)
    platform::Tweens::DelayedCall(hide, hideBoth).BindTo(*particles);
  else if (caption)
    platform::Tweens::DelayedCall(hide, hideBoth).BindTo(caption->object());
}

void VisualEffectManager::LevelUpPSEffect() { CaptionBurst(psLevelUp.get(), psLevelUpText.get(), 1.0f, 1.2f); }

void VisualEffectManager::WinPSEffect() { CaptionBurst(psWinFirework.get(), psWinText.get(), 0.8f, 1.0f); }

void VisualEffectManager::EnablePaperFirework() {
  if (paperFirework) paperFirework->SetActive(true);
}

void VisualEffectManager::DisablePaperFirework() {
  if (paperFirework) paperFirework->SetActive(false);
}

void VisualEffectManager::AttackHit(platform::Vec3 position) {
  platform::SceneObject* h = CreateHit();
  if (!h) return;
  // Moved before it is switched on, so a reused particle does not show at the place of its last
  // hit.
  h->transform().SetPosition(position);
  h->SetActive(true);
  HideAfter(*h, 0.3f);
}

platform::Image* VisualEffectManager::Image(platform::Vec3 position) {
  platform::Image* img = CreateImage();
  if (!img) return nullptr;
  auto& obj = img->object();
  // Undoes the scale and rotation that an earlier use may have left. The image is returned active
  // and nothing here hides it, so the caller has to deactivate it to give it back to the pool.
  obj.transform().SetLocalScale({1, 1, 1});
  obj.transform().SetLocalEulerAngles({0, 0, 0});
  PlaceUi(obj, position);
  obj.SetActive(true);
  img->SetColor(platform::Color::white());
  return img;
}

// ---- battle objects

void VisualEffectManager::DeadEffect(platform::Vec3 position) {
  platform::SceneObject* puff = CreateTalentEffect("Dead");
  if (!puff) return;
  puff->SetActive(true);
  puff->transform().SetLocalScale({1, 1, 1});
  puff->transform().SetPosition(position);
  platform::Tweens::KillTarget(*puff);
  const platform::Ref<platform::SceneObject> ref(*puff);
  // The step function is empty, so this tween serves as a 0.4 s timer, and its range of 0 to 3 has
  // no effect.
  platform::Tweens::Value(0.0f, 3.0f, 0.4f, [](float) {}).OnComplete([ref] { Hide(ref); }).BindTo(*puff);
}

BulletBoxData* VisualEffectManager::ShootBullet(platform::Vec3 start, int32_t gunType) {
  BulletBoxData* b = CreateBullet(gunType);
  if (!b) return nullptr;
  // Only scale and position are set here. The caller moves the bullet and has to deactivate it
  // before it can be reused for its gun type.
  b->transform().SetLocalScale({1, 1, 1});
  b->transform().SetPosition(start);
  return b;
}

void VisualEffectManager::AddBulletShell(platform::Vec3 position, platform::Vec3 direction, platform::Vec3 angles) {
  BulletShellData* s = CreateBulletShell();
  if (!s) return;
  const float r = platform::Random::FloatRange(1.2f, 1.5f);
  // The distance is in lengths of direction: (1, 0, 0) shifts the casing by 1.2 to 1.5 on x, and a
  // longer vector shifts it further. The random part keeps casings from starting at exactly the
  // same point.
  s->transform().SetPosition(position + direction * r);
  s->StartBulletShell(direction, angles);
}

// ---- texts

bool VisualEffectManager::SameColor(platform::Color a, platform::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Compares squared distances, so 1e-10 stands for a distance of 0.00001 over all four channels,
  // alpha included. That absorbs float rounding, while one step of an 8-bit channel, about 0.0039,
  // already makes two colours differ.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

BaseBoxData& VisualEffectManager::AttackText(platform::Vec3 position, const std::string& text) {
  BaseBoxData& cell = CreateText();
  auto& t = cell.object().transform();
  t.SetPosition(position);
  platform::Vec3 local = t.localPosition();
  local.z = 0;
  t.SetLocalPosition(local);
  cell.object().SetActive(true);
  if (cell.baseText) {
    cell.baseText->SetText(text);
    cell.baseText->SetColor(platform::Color::white());
  }
  return cell;
}

void VisualEffectManager::AttackEffectText(platform::Vec3 position, const std::string& text, platform::Color color,
                                           float rise) {
  // Checked first, so that with effects off no cell is taken from the pool.
  if (!GameData::localOnEffect()) return;
  BaseBoxData& cell = AttackText(position + platform::Vec3{0, rise, 0}, text);
  auto& obj = cell.object();
  obj.transform().SetLocalScale({1, 1, 1});
  if (auto* label = cell.baseText.get()) {
    // The colour tells the kind of text: yellow marks a critical hit, so "120" becomes "crit! 120"
    // and is drawn in critAttackTextColor instead of yellow. The tests run in order and the first
    // match wins; a colour that matches none gets size 24.
    if (SameColor(color, platform::Color::yellow())) {
      label->fontSize = 30;
      label->SetText("crit! " + text);
      label->SetColor(critAttackTextColor);
    } else if (SameColor(color, platform::Color::white()) || SameColor(color, platform::Color::green())) {
      label->fontSize = 30;
      label->SetColor(color);
    } else if (SameColor(color, talentAttackTextColor)) {
      label->fontSize = 38;
      label->SetColor(color);
    } else {
      label->fontSize = 24;
      label->SetColor(color);
    }
  }
  obj.transform().SetSiblingIndex(static_cast<int>(texts.size()) - 1);
  platform::Tweens::KillTarget(obj);
  const platform::Ref<BaseBoxData> ref(cell);
  // The fade ends together with the rise: 0.6 s punch, 0.3 s wait and 0.2 s fade make 1.1 s, the
  // length of the MoveY below. The cell is hidden by the rise, so lengthening the punch or the
  // fade alone would cut the fade short.
  platform::Tweens::Scale(obj.transform(), 1.0f, 0.6f)
      .SetEase(platform::Ease::Punch)
      .OnComplete([ref] {
        if (ref && ref->canavsGroup) platform::Tweens::Fade(*ref->canavsGroup, 0.0f, 0.2f).SetDelay(0.3f).BindTo(ref->object());
      })
      .BindTo(obj);
  platform::Tweens::MoveY(obj.transform(), obj.transform().position().y + 0.6f, 1.1f)
      .OnComplete([ref] {
        if (ref) ref->object().SetActive(false);
      })
      .BindTo(obj);
}

void VisualEffectManager::TextEffect(platform::Vec3 position, const std::string& text, platform::Color color,
                                     platform::SceneObject& layer, float rise) {
  // A size of -1 keeps the font size of 20 that CreateText has set.
  TextEffect(position, text, color, layer, rise, -1);
}

void VisualEffectManager::TextEffect(platform::Vec3 position, const std::string& text, platform::Color color,
                                     platform::SceneObject& layer, float rise, int32_t fontSize) {
  BaseBoxData& cell = CreateText();
  if (fontSize >= 0 && cell.baseText) cell.baseText->fontSize = fontSize;
  auto& obj = cell.object();
  // Takes the cell out of textGroup for this use; CreateText moves it back there when it is
  // reused.
  obj.transform().SetParent(&layer.transform(), true);
  obj.transform().SetLocalScale({1, 1, 1});
  // SetPosition can change the local z, so the old value is saved and put back. PlaceUi sets it to
  // 0 instead.
  const float z = obj.transform().localPosition().z;
  obj.transform().SetPosition(position);
  platform::Vec3 local = obj.transform().localPosition();
  local.z = z;
  obj.transform().SetLocalPosition(local);
  obj.SetActive(true);
  if (cell.baseText) {
    cell.baseText->SetText(text);
    cell.baseText->SetColor(color);
  }
  platform::Tweens::KillTarget(obj);
  const platform::Ref<BaseBoxData> ref(cell);
  // Shared by both tweens, which end together: 0.7 s wait and 0.5 s fade make the 1.2 s of the
  // rise. A cell without a canavsGroup has no fade and is hidden by the rise alone.
  auto hide = [ref] {
    if (ref) ref->object().SetActive(false);
  };
  platform::Tweens::MoveLocalY(obj.transform(), obj.transform().localPosition().y + rise, 1.2f).OnComplete(hide).BindTo(obj);
  if (cell.canavsGroup)
    platform::Tweens::Fade(*cell.canavsGroup, 0.0f, 0.5f).SetDelay(0.7f).OnComplete(hide).BindTo(obj);
}

void VisualEffectManager::ClearAttackText() {
  for (auto& t : texts) {
    if (!t) continue;
    // Reaches the cells of TextEffect too, since both kinds of text come from this pool. The
    // tweens are stopped before the cell is freed, so that an old callback does not hide it during
    // its next use. Alpha and font size are left to CreateText.
    platform::Tweens::KillTarget(t->object());
    if (t->baseText) t->baseText->SetText("");
    t->object().transform().SetLocalScale({1, 1, 1});
    t->object().SetActive(false);
  }
}

}  // namespace game
