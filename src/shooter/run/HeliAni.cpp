/*
 * Turns two rotors with chained tweens: the end of one half turn starts the next, and the end of
 * the main rotor's second half calls Loop, which restarts both rotors. isStop is read between half
 * turns, so a stopped rotor rests at the end of one.
 */
#include "shooter/run/HeliAni.h"

#include "platform/tweens/Tweens.h"

namespace game {
namespace {

// One half turn from `a` to `b`, then (unless stopped) the second from `c`
// to `d`, then `again`.
void HalfTurns(platform::SceneObject* rotor, const platform::Ref<HeliAni>& self, platform::Vec3 a, platform::Vec3 b,
               platform::Vec3 c, platform::Vec3 d, std::function<void()> again) {
  if (!rotor) return;
  platform::Ref<platform::SceneObject> r(*rotor);
  rotor->transform().SetLocalEulerAngles(a);
  platform::Tweens::RotateEuler(rotor->transform(), b, HeliAni::ROTOR_ROLL_TIME)
      .OnComplete([self, r, c, d, again = std::move(again)] {
        // The tween can outlive the helicopter or the rotor, so both are looked up again here.
        auto* ani = self.get();
        auto* obj = r.get();
        if (!ani || !obj || ani->isStop) return;
        obj->transform().SetLocalEulerAngles(c);
        platform::Tweens::RotateEuler(obj->transform(), d, HeliAni::ROTOR_ROLL_TIME).OnComplete([self, again] {
          auto* a2 = self.get();
          if (!a2 || a2->isStop) return;
          if (again) again();
        });
      });
}

}  // namespace

void HeliAni::Loop() {
  platform::Ref<HeliAni> self(*this);
  HalfTurns(MainRotor.get(), self, {0, 1, 0}, {0, 180, 0}, {0, 181, 0}, {0, 359, 0}, [self] {
    if (auto* ani = self.get()) ani->Loop();
  });
  // No follow-up is passed: the main rotor's cycle, equally long, restarts the tail.
  HalfTurns(TailRotor.get(), self, {1, 0, 0}, {180, 0, 0}, {181, 0, 0}, {359, 0, 0}, nullptr);
}

}  // namespace game
