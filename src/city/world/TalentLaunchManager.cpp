/*
 * Turns a talent id into a chain of effects, sounds, hits, heals or coins. Launching gathers the
 * caster, the table row, the aim target and the target list into one shared TalentCast, then
 * RunSequence starts the talent's chain and returns. Later steps are lambdas that hold the cast,
 * so its data lasts until the last of them is gone. Apart from the coin talent's fallback they run
 * as tweens bound to effect objects. The target list is fixed at the cast, so HitAll tests the
 * fighters again each time it lands.
 */
#include "city/world/TalentLaunchManager.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "city/screens/InterfaceManager.h"
#include "city/world/AimHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

using Fighter = platform::Ref<HumanController>;
using Obj = platform::Ref<platform::SceneObject>;
using platform::Vec3;

// What one cast keeps until its last timed step has run.
struct TalentCast {
  std::shared_ptr<TalentDatabase> _talent;
  Fighter caster;
  // Taken once at the cast: the aimed fighter, or the first target when nothing is aimed at. Only
  // its position is read again later.
  Fighter _aimTarget;
  std::vector<Fighter> targets;
  std::vector<Obj> _tempEffect;
  // Starts at 0, which is also the rounded-up start value of the pulse tween, so the tween's first
  // frame at 0 makes no pulse.
  int32_t index = 0;     // pulse counter of talents 2, 4, 6 and 11
  int32_t _hitIndex = 0;  // pulse counter of talents 10 and 12
  std::array<Obj, 5> _tempExploade;  // the missile salvo's blasts, by missile
};
using Cast = std::shared_ptr<TalentCast>;

VisualEffectManager* Fx() { return VisualEffectManager::instance.get(); }
BattleManager* Battle() { return BattleManager::instance.get(); }

// A missing fighter gives the world origin, so callers need no null test of their own.
Vec3 PositionOf(const HumanController* f) { return f ? f->object().transform().position() : Vec3{}; }

// A hidden pooled effect of that name, its pending steps dropped; null (with
// the pool's error in the log) when the template is missing.
platform::SceneObject* Effect(const std::string& name) {
  VisualEffectManager* fx = Fx();
  platform::SceneObject* e = fx ? fx->CreateTalentEffect(name) : nullptr;
  if (!e) return nullptr;
  // The object may still carry a hide from an earlier cast; left pending, it would switch the
  // effect off in the middle of this one.
  platform::Tweens::KillTarget(*e);
  return e;
}

// Shown at a world point, back under the effect group if a cast had
// attached it to a fighter before.
platform::SceneObject* EffectAt(const std::string& name, Vec3 at) {
  platform::SceneObject* e = Effect(name);
  if (!e) return nullptr;
  if (VisualEffectManager* fx = Fx(); fx && fx->talentEffectGroup)
    e->transform().SetParent(&fx->talentEffectGroup->transform(), true);
  // Set after the parent, so the world point holds whatever the change of parent did to the
  // transform.
  e->transform().SetPosition(at);
  e->SetActive(true);
  return e;
}

// Shown as a child of `parent`, so it moves with it.
platform::SceneObject* EffectOn(const std::string& name, platform::SceneObject& parent, Vec3 local) {
  platform::SceneObject* e = Effect(name);
  if (!e) return nullptr;
  e->transform().SetParent(&parent.transform(), false);
  // Set after the parent, because the offset is meant in the parent's space.
  e->transform().SetLocalPosition(local);
  e->SetActive(true);
  return e;
}

void Hide(const Obj& e) {
  if (e) e->SetActive(false);
}

// A timed step: a zero-length tween with a start delay on the step's object.
void After(platform::SceneObject& on, float seconds, std::function<void()> step) {
  // Bound to `on`, so the step also goes when Effect takes that object for a new cast and kills
  // its tweens.
  platform::Tweens::DelayedCall(seconds, std::move(step)).BindTo(on);
}

void HideAfter(platform::SceneObject& e, float seconds) {
  const Obj ref(e);
  After(e, seconds, [ref] { Hide(ref); });
}

// The caster's talent damage times `value`, rounded up: 101 at 7.5 is 757.5 and gives 758. It is
// worked out when called, so each pulse uses the damage the caster has at that moment. A caster
// that is gone gives 0.
double Damage(const Cast& c, float value) {
  const HumanController* caster = c->caster.get();
  if (!caster) return 0;
  return static_cast<double>(platform::Math::CeilToInt(static_cast<float>(caster->currentTalentDamage()) * value));
}

// Callers test c->caster first. Without an effect manager the damage text is white.
void HitOne(const Cast& c, HumanController& target, double damage) {
  VisualEffectManager* fx = Fx();
  const platform::Color colour = fx ? fx->talentAttackTextColor : platform::Color::white();
  target.GetHit(c->caster.get(), colour, damage);
}

// Every target that is still active at this moment, in list order.
void HitAll(const Cast& c, double damage) {
  if (!c->caster) return;
  for (const Fighter& t : c->targets)
    if (TalentLaunchManager::CheckHumanIsActive(t.get())) HitOne(c, *t, damage);
}

// The usual hit: the factor comes from the talent's table row. Talent 14 and talent 12 pass
// factors of their own instead.
void HitAll(const Cast& c) { HitAll(c, Damage(c, static_cast<float>(c->_talent->getTalentValue()))); }

// A projectile on a bow to `target`: the bow peaks halfway and ends on the
// target even when it moves; `arrived` runs when the flight is over.
void ArcFlight(platform::SceneObject& projectile, Fighter target, float travel, Vec3 bend, std::function<void()> arrived) {
  // The path is a straight line from `start` to the target's present position plus `bend` times
  // sin(pi * t). With a travel of 1 s and a bend of {0, 8, 0} the projectile is about 5.7 above
  // the line at 0.25 s, 8 above it at 0.5 s, and back on it at 1 s.
  const Vec3 start = projectile.transform().position();
  const float launched = platform::Time::now;
  const Obj ref(projectile);
  // The tween only supplies the frames and the completion; its value is ignored and progress comes
  // from the clock.
  platform::Tweens::Value(0.0f, 3.0f, travel,
                          [ref, target, start, launched, travel, bend](float) {
                            platform::SceneObject* p = ref.get();
                            if (!p) return;
                            // A travel of zero or less counts as arrived, which also avoids the
                            // division.
                            const float t = travel > 0 ? (platform::Time::now - launched) / travel : 1.0f;
                            const float tt = platform::Math::Clamp01(t);
                            // Read each frame, so the line bends after a moving target. With no
                            // target the projectile rises and comes back to its start.
                            const Vec3 end = target ? PositionOf(target.get()) : start;
                            const Vec3 at = start + (end - start) * tt;
                            const float s = platform::Math::Sin(tt * platform::Math::PI);
                            p->transform().SetPosition({at.x + bend.x * s, at.y + bend.y * s, at.z + bend.z * s});
                          })
      .OnComplete(std::move(arrived))
      .BindTo(projectile);
}

// Pulses of talents 2, 4, 6 and 11: k = ceil(value), a pulse whenever k
// differs from the counter, stored before the pulse acts.
void ChangePulses(const Cast& c, platform::SceneObject& on, float to, float seconds, std::function<void()> pulse) {
  // With `to` at 3 the value passes 0, 1 and 2, so k becomes 1, 2 and 3: three pulses. A long
  // frame that jumps from 1 to 3 makes one pulse, not two. The effect is hidden on completion, so
  // callers schedule no hide.
  const Obj ref(on);
  platform::Tweens::Value(0.0f, to, seconds,
                          [c, pulse](float v) {
                            const int32_t k = platform::Math::CeilToInt(v);
                            if (k == c->index) return;
                            c->index = k;
                            pulse();
                          })
      .OnComplete([ref] { Hide(ref); })
      .BindTo(on);
}

// Pulses of talents 10 and 12: a pulse when k passes the counter, stored
// after the pulse acted (the pulse reads the old counter).
void RisingPulses(const Cast& c, platform::SceneObject& on, float to, float seconds, std::function<void()> pulse) {
  // Unlike ChangePulses this leaves the effect shown at the end; callers schedule the hide, and it
  // has to come after `seconds` so that it does not cut off the last pulses.
  platform::Tweens::Value(0.0f, to, seconds,
                          [c, pulse](float v) {
                            const int32_t k = platform::Math::CeilToInt(v);
                            if (k <= c->_hitIndex) return;
                            pulse();
                            // Stored last because talent 12 knows its first burst by a counter
                            // that is still 0.
                            c->_hitIndex = k;
                          })
      .BindTo(on);
}

// Read at the moment of the call, so a blast appears where the aim target stands then, not where
// it stood at the cast.
Vec3 AimPosition(const Cast& c) { return PositionOf(c->_aimTarget.get()); }

// Talents 0, 5, 10 and 12: a projectile from `launchAt` to the first target,
// then the blast at the aim target; `atBlast` runs on the shown blast.
void ProjectileThenBlast(const Cast& c, const char* projectileName, Vec3 launchAt, const char* launchSound,
                         const char* blastName, std::function<void(platform::SceneObject&)> atBlast) {
  // Needs at least one target, which Launching ensures for these talents. If either template is
  // missing the chain ends there and `atBlast` does not run.
  platform::SceneObject* p = EffectAt(projectileName, launchAt);
  if (!p) return;
  c->_tempEffect = {Obj(*p)};
  SoundHandler::Play(launchSound);
  const Obj projectile(*p);
  // The flight follows the first target while the blast is placed on the aim target; the two can
  // be different fighters when the list holds a whole side.
  ArcFlight(*p, c->targets[0], 1.0f, {0, 8, 0}, [c, projectile, blastName, atBlast] {
    Hide(projectile);
    platform::SceneObject* blast = EffectAt(blastName, AimPosition(c));
    if (!blast) return;
    c->_tempEffect.emplace_back(*blast);
    atBlast(*blast);
  });
}

// The blast's usual end: the explosion sound, a hit 0.1 s later, hidden 1.5 s after that.
void ExplodeAndHit(const Cast& c, platform::SceneObject& blast) {
  SoundHandler::Play("TalentExplosion", 1.5f);
  const Obj ref(blast);
  After(blast, 0.1f, [c, ref] {
    HitAll(c);
    // Scheduled from inside the hit step, so the blast is hidden 1.6 s after it appeared.
    if (ref) HideAfter(*ref, 1.5f);
  });
}

void Heal(HumanController& f, double amount) { f.RegenHp(amount); }

// Talents 8 and 15: one effect on every active fighter of the list, healed at once.
void TeamHeal(const Cast& c, std::function<void()> sound, const char* effect,
              std::function<double(HumanController&)> amount) {
  // Played once for the whole team, before any fighter is looked at.
  sound();
  for (const Fighter& t : c->targets) {
    if (!TalentLaunchManager::CheckHumanIsActive(t.get())) continue;
    if (platform::SceneObject* e = EffectOn(effect, t->object(), {0, 0, 0})) {
      c->_tempEffect.emplace_back(*e);
      HideAfter(*e, 1.0f);
    }
    // Outside the effect's test, so a missing template costs the fighter the picture but not the
    // heal.
    Heal(*t, amount(*t));
  }
}

Vec3 CarPosition() {
  BattleManager* b = Battle();
  return b && b->car ? b->car->object().transform().position() : Vec3{};
}

// Without a converter from the HUD the world point is passed on unchanged.
Vec3 ToUi(Vec3 world) {
  VisualEffectManager::HudLinks links = InterfaceManager::EffectHudLinks();
  return links.worldToUi ? links.worldToUi(world) : world;
}

void PayCoinTalent(int64_t n) {
  if (VisualEffectManager* fx = Fx(); fx && fx->textGroup)
    fx->TextEffect(ToUi(CarPosition()) + Vec3{0, 0.5f, 0}, platform::TextFormat::Format("$ {0}", {n}),
                   platform::Color::yellow(), *fx->textGroup, 40, 30);
  // The payout stands outside the text's test, so the coins are credited even when no text can be
  // shown.
  GameData::displayCoin += n;
  GameData::AddCoin(n);
}

// Talent 14: up to five missiles, each at its own target.
void MissileSalvo(const Cast& c) {
  // The list must not be empty: the first missile reads entry 0. With two living fighters the five
  // missiles go to 0, 1, 0, 1, 0; with three of whom number 1 has fallen they go to 0, 2, 0, 2, 0.
  const size_t n = c->targets.size();
  size_t targetIndex = 0;
  for (int32_t m = 0; m < 5; ++m) {
    const Fighter target = c->targets[targetIndex];
    // A target that fails the test uses up this missile's turn, so fewer than five may fly.
    if (TalentLaunchManager::CheckHumanIsActive(target.get())) {
      if (platform::SceneObject* missile = EffectAt("Talent_Missile", PositionOf(c->caster.get()))) {
        c->_tempEffect.emplace_back(*missile);
        // Own bow and flight time for each missile, so they fan out and land at different moments.
        // The vertical part is positive, which keeps the bow upwards.
        const float bx = static_cast<float>(platform::Random::IntRange(-15, 15));
        const float by = static_cast<float>(platform::Random::IntRange(5, 15));
        const float bz = static_cast<float>(platform::Random::IntRange(-15, 15));
        const float travel = platform::Random::FloatRange(0.8f, 1.5f);
        SoundHandler::Play("TalentLaunch");
        const Obj ref(*missile);
        // The step holds this missile's own target, so a blast hurts that fighter alone, at a
        // fixed nine times the caster's talent damage.
        ArcFlight(*missile, target, travel, {bx, by, bz}, [c, ref, target, m] {
          Hide(ref);
          platform::SceneObject* blast = EffectAt("Talent_Explode", PositionOf(target.get()));
          if (!blast) return;
          c->_tempExploade[static_cast<size_t>(m)] = *blast;
          SoundHandler::Play("TalentExplosion", 1.5f);
          const Obj blastRef(*blast);
          After(*blast, 0.1f, [c, target, blastRef] {
            // No activity test of its own: GetHit drops hits on fallen fighters.
            if (target && c->caster) HitOne(c, *target, Damage(c, 9.0f));
            if (blastRef) HideAfter(*blastRef, 1.5f);
          });
        });
      }
    }
    // The next living fighter after this one, wrapping round; 0 when none.
    size_t next = 0;
    // Runs up to n inclusive, so the last candidate is the current fighter itself: a sole survivor
    // at index 2 is found again and takes the remaining missiles.
    for (size_t step = 1; step <= n; ++step) {
      const size_t i = (targetIndex + step) % n;
      const HumanController* f = c->targets[i].get();
      if (f && f->object().activeInHierarchy() && f->currentHp() > 0) {
        next = i;
        break;
      }
    }
    targetIndex = next;
  }
}

// Expects a live caster and, except for talents 3 and 9, at least one target. The `caster`
// reference serves this call alone; timed steps reach the fighter through c->caster and test it,
// as he may be gone by then.
void RunSequence(int32_t id, const Cast& c) {
  HumanController& caster = *c->caster;
  switch (id) {
    case 0:
      ProjectileThenBlast(c, "Talent_FireBall(Small)", PositionOf(&caster), "TalentLaunch", "Talent_Explode",
                          [c](platform::SceneObject& blast) { ExplodeAndHit(c, blast); });
      break;
    case 1: {
      if (platform::SceneObject* e = EffectOn("Talent_RegenHp", caster.object(), {0, 0, 0})) {
        c->_tempEffect = {Obj(*e)};
        HideAfter(*e, 1.0f);
      }
      // A tenth of the maximum plus the talent damage: 500 hp and 40 damage heal 90. It stands
      // outside the effect's test, so it comes without the template too.
      Heal(caster, 0.1 * caster.maxHp() + caster.currentTalentDamage());
      SoundHandler::Play("TalentHealing1", 1.5f);
      break;
    }
    case 2:
    case 11: {
      // The cloud stays where the first target stood at the cast, while its three pulses hit the
      // whole list wherever the fighters are.
      platform::SceneObject* e = EffectAt(id == 2 ? "Talent_Poison" : "Talent_SuperPoison", PositionOf(c->targets[0].get()));
      if (!e) return;
      c->_tempEffect = {Obj(*e)};
      ChangePulses(c, *e, 3, 2.0f, [c] {
        SoundHandler::Play("TalentPoison");
        HitAll(c);
      });
      break;
    }
    case 3: {
      BattleManager* b = Battle();
      platform::SceneObject* carObject = b && b->car ? &b->car->object() : nullptr;
      SoundHandler::Play("TalentCoin");
      // Paid also when the battle is switched off meanwhile: the director
      // leaves "Talent_Coin" effects alone.
      platform::SceneObject* e = carObject ? EffectOn("Talent_Coin", *carObject, {0, 10, 0}) : nullptr;
      auto pay = [] {
        // Worked out at the payout, not at the cast. Halves go to the even number: a base of 5
        // gives 12.5 and pays 12, a base of 7 gives 17.5 and pays 18.
        const int64_t n = static_cast<int64_t>(
            platform::Math::RoundHalfEven(static_cast<float>(Formula::getKilledHumanTargetCoin()) * 2.5f));
        PayCoinTalent(n);
      };
      if (!e) {
        // No car or no effect template: the payout must still come.
        platform::Log::Error("coin talent has no car or effect; paying without it");
        // The same two seconds as the usual way, but scheduled on the caster because there is no
        // effect object to carry the tween.
        caster.Schedule("TalentCoinPayout", 2.0f, pay);
        return;
      }
      c->_tempEffect = {Obj(*e)};
      const Obj ref(*e);
      After(*e, 2.0f, [ref, pay] {
        Hide(ref);
        pay();
      });
      break;
    }
    case 4:
    case 6: {
      platform::SceneObject* e = EffectAt(id == 4 ? "Talent_Punchx5" : "Talent_Swordx5",
                                          PositionOf(c->targets[0].get()) + Vec3{0, 5, 0});
      if (!e) return;
      c->_tempEffect = {Obj(*e)};
      // Talent 4 strikes three times within 0.8 s, talent 6 five times within 1.5 s; ChangePulses
      // hides the effect afterwards.
      if (id == 4)
        ChangePulses(c, *e, 3, 0.8f, [c] {
          SoundHandler::Play("TalentPunch", 1.5f);
          HitAll(c);
        });
      else
        ChangePulses(c, *e, 5, 1.5f, [c] {
          SoundHandler::Play("TalentSword", 1.3f);
          HitAll(c);
        });
      break;
    }
    case 5:
      ProjectileThenBlast(c, "Talent_Brick", PositionOf(&caster), "TalentLaunch", "Talent_Brick_Hit",
                          [c](platform::SceneObject& blast) { ExplodeAndHit(c, blast); });
      break;
    case 7: {
      platform::SceneObject* e = EffectAt("Talent_SmokeBoom", AimPosition(c));
      if (!e) return;
      c->_tempEffect = {Obj(*e)};
      SoundHandler::Play("TalentSmoke", 2.0f);
      const Obj ref(*e);
      // The smoke marks the aim target, but the hit after 0.2 s goes to the whole list; the effect
      // is gone 1.4 s after it appeared.
      After(*e, 0.2f, [c, ref] {
        HitAll(c);
        if (ref) HideAfter(*ref, 1.2f);
      });
      break;
    }
    case 8:
      TeamHeal(c, [] { SoundHandler::Play("TalentHealing2", 1.5f); }, "Talent_TeamRegenHp", [c](HumanController& f) {
        // Three tenths of the healed fighter's own maximum plus the caster's talent damage: 200 hp
        // and 50 damage heal 110.
        return 0.3 * f.maxHp() + (c->caster ? c->caster->currentTalentDamage() : 0.0);
      });
      break;
    case 9:
      SoundHandler::Play("TalentCoin");
      // The effect manager is handed the amount together with the car's place on the HUD; without
      // a manager the same amount is paid here directly.
      if (VisualEffectManager* fx = Fx())
        fx->BigCoinShopReward(true, ToUi(CarPosition()), Formula::getFinishedShopTargetCoin() * 6);
      else
        PayCoinTalent(Formula::getFinishedShopTargetCoin() * 6);
      break;
    case 10:
      ProjectileThenBlast(c, "Talent_ShockSpark", PositionOf(&caster) + Vec3{0, 2, 0}, "TalentPreThunder",
                          "Talent_Thander", [c](platform::SceneObject& blast) {
                            BattleManager* b = Battle();
                            // The blast is turned the way the car's current shop faces; without a
                            // shop it keeps its rotation.
                            if (b && b->car && b->car->currentShop)
                              blast.transform().SetRotation(b->car->currentShop->object().transform().localRotation());
                            SoundHandler::Play("TalentThander", 1.5f);
                            const Obj ref(blast);
                            After(blast, 0.1f, [c, ref] {
                              if (!ref) return;
                              // Twelve pulses within 1.45 s, just ahead of the hide at 1.5 s,
                              // which would otherwise drop the last ones.
                              RisingPulses(c, *ref, 12, 1.45f, [c] { HitAll(c); });
                              HideAfter(*ref, 1.5f);
                            });
                          });
      break;
    case 12:
      ProjectileThenBlast(c, "Talent_Molotov", PositionOf(&caster), "TalentLaunch", "Talent_Molotov_Hit",
                          [c](platform::SceneObject& blast) {
                            SoundHandler::Play("TalentExplosion", 1.5f);
                            const Obj ref(blast);
                            After(blast, 0.1f, [c, ref] {
                              if (!ref) return;
                              RisingPulses(c, *ref, 6, 1.4f, [c] {
                                // The first burst burns hardest, the flames after it a tenth.
                                if (c->_hitIndex == 0) {
                                  HitAll(c, Damage(c, 7.5f));
                                } else if (const HumanController* caster = c->caster.get()) {
                                  // With a talent damage of 100 the first burst deals 750 and each
                                  // later one 75, so six pulses add up to 1125 on a fighter who
                                  // stands through them all.
                                  const float d = static_cast<float>(caster->currentTalentDamage()) * 7.5f / 10.0f;
                                  HitAll(c, static_cast<double>(platform::Math::CeilToInt(d)));
                                }
                              });
                              HideAfter(*ref, 1.5f);
                            });
                          });
      break;
    case 13: {
      platform::SceneObject* e = EffectAt("Talent_FireBall", PositionOf(&caster));
      if (!e) return;
      c->_tempEffect = {Obj(*e)};
      SoundHandler::Play("TalentFire");
      const Obj ref(*e);
      // A straight flight to the point where the aim target stood at launch; it does not follow
      // him. The blast reads the position anew, so it can appear away from where the fireball
      // ended.
      platform::Tweens::Move(e->transform(), AimPosition(c), 0.3f).OnComplete([c, ref] {
        Hide(ref);
        platform::SceneObject* blast = EffectAt("Talent_Explode", AimPosition(c));
        if (!blast) return;
        c->_tempEffect.emplace_back(*blast);
        SoundHandler::Play("TalentExplosion");
        const Obj blastRef(*blast);
        After(*blast, 0.1f, [c, blastRef] {
          HitAll(c);
          if (blastRef) HideAfter(*blastRef, 1.5f);
        });
      });
      break;
    }
    case 14:
      MissileSalvo(c);
      break;
    case 15:
      // Heals by the fighter's own full maximum; the caster's damage plays no part.
      TeamHeal(c, [] { SoundHandler::Play("TalentHealing3"); }, "Talent_SuperTeamRegenHp", [](HumanController& f) { return f.maxHp(); });
      break;
    default:
      break;
  }
}

}  // namespace

// Has to run before the first Launching, which logs an error and casts nothing while `self` is
// empty.
void TalentLaunchManager::InitTalent(HumanController* human) { self = platform::Ref<HumanController>(human); }

// A null fighter is simply not active, so lists with emptied entries can be passed through it.
bool TalentLaunchManager::CheckHumanIsActive(const HumanController* human) {
  return human && human->object().activeInHierarchy() && human->status == HumanController::Status::Idle &&
         human->currentHp() > 0;
}

void TalentLaunchManager::Launching(int32_t index) {
  HumanController* caster = self.get();
  if (!caster) {
    platform::Log::Error("talent launcher is not bound to a fighter");
    return;
  }
  auto row = GameDatabase::talentMap.find(index);
  if (row == GameDatabase::talentMap.end() || !row->second) {
    platform::Log::Error(platform::TextFormat::Format("no talent {0} in the talent table", {index}));
    return;
  }
  auto c = std::make_shared<TalentCast>();
  c->_talent = row->second;
  c->caster = self;
  // Copied at the cast, so aiming elsewhere afterwards does not redirect effects already under
  // way.
  if (AimHandler* aim = AimHandler::instance.get()) c->_aimTarget = aim->target;
  if (!c->_talent->getIsActive()) return;

  const std::string& word = c->_talent->getTarget();
  BattleManager* b = Battle();
  if (word == "player_self") {
    c->targets.push_back(self);
  } else if (word == "enemy_self") {
    // An aimed fighter takes precedence over the battle's own choice, and also serves when there
    // is no battle manager.
    HumanController* t = b ? b->getTarget(caster->roleType) : nullptr;
    if (c->_aimTarget) t = c->_aimTarget.get();
    if (t) c->targets.emplace_back(*t);
  } else if (word == "enemy_all" && b) {
    // The whole list, living or not: every hit filters it again.
    if (caster->IsPlayerSide()) {
      // In any other battle status the list stays empty, and the cast ends at the test below.
      if (b->status == BattleManager::Status::StartBattle || b->status == BattleManager::Status::StartBossBattle)
        c->targets = b->enemys;
      else if (b->status == BattleManager::Status::StartPoliceBattle)
        c->targets = b->polices;
    } else {
      c->targets = b->players;
    }
  }
  // Gives AimPosition a fighter even when nothing is aimed at; for a "player_self" talent that is
  // the caster.
  if (!c->_aimTarget && !c->targets.empty()) c->_aimTarget = c->targets[0];
  // Talents 3 and 9 pay coins and need no target. The others stop here on an empty list, since
  // several read targets[0] without a test; an unknown target word ends here too.
  if (index != 3 && index != 9 && c->targets.empty()) return;
  RunSequence(index, c);
}

}  // namespace game
