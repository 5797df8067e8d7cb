/*
 * Compares the player's current floor with a point's id, or with the floor that opens a challenge,
 * and lets Apply turn the result into icons, button and background. Setup or SetupChallenge stores
 * the id that the matching refresh relies on.
 */
#include "shooter/worldmap/MapPointScript.h"

#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"

namespace game {
namespace {

int32_t Floor() { return StaticHelper::GetUserProfile()->getUserCurrentFloor(); }

}  // namespace

int32_t MapPointScript::ChallengeFloor(int32_t n) {
  switch (n) {
    case 1: return 6;
    case 2: return 14;
    case 3: return 30;
    default: return 0;
  }
}

void MapPointScript::Setup(int32_t _id) {
  id = _id;
  Show(Boss, false);
  Refresh();
}

void MapPointScript::SetupChallenge(int32_t _id) {
  id = _id;
  Refresh_C();
}

void MapPointScript::Apply(State s) {
  state = s;
  Show(Tick, s == State::Finished);
  Show(Star, s == State::Next);
  Show(Lock, s == State::Locked);
  if (auto* b = theButton.get()) b->interactable = s != State::Locked;
  if (auto* c = bg.get()) c->ChangeSprite(s == State::Locked ? 1 : 0);
}

void MapPointScript::Refresh() {
  int32_t floor = Floor();
  // On floor 5, point 4 is finished, 5 is next and 6 is locked.
  Apply(id < floor ? State::Finished : (id == floor ? State::Next : State::Locked));
  // Repeat stages are drawn smaller than story stages.
  if ((id - 1) % 3 != 0) transform().SetLocalScale({0.75f, 0.75f, 0.75f});
}

void MapPointScript::Refresh_C() {
  int32_t from = ChallengeFloor(id);
  // An unknown challenge number leaves the point as it was. A known one becomes open or locked,
  // not finished.
  if (from == 0) return;
  Apply(Floor() < from ? State::Locked : State::Next);
}

void MapPointScript::Shine() {
  // Dropping the earlier timer first makes a repeated call restart the blink.
  Unschedule("shine");
  ScheduleRepeating("shine", 1.0f, 1.0f, [this] {
    if (auto* r = Ring.get()) r->SetActive(!r->activeSelf());
  });
}

void MapPointScript::UnShine() {
  Unschedule("shine");
  Show(Ring, false);
}

// Shows the star whatever the floor is; state and button stay unchanged.
void MapPointScript::SetupII() {
  Show(Tick, false);
  Show(Star, false);
  Show(Lock, false);
  Show(Boss, false);
  Show(Star, true);
}

}  // namespace game
