#include "shooter/run/CollisionReflector_V.h"

namespace game {
namespace {

// A callback may register or clear others: run the list as it stood.
template <typename List, typename Arg>
void RunAll(const List& list, Arg& arg) {
  const List copy = list;
  for (const auto& cb : copy)
    if (cb) cb(arg);
}

}  // namespace

void CollisionReflector_V::AllClear() {
  ClearCollEnter();
  ClearCollExit();
  ClearTrigEnter();
  ClearTrigExit();
}

void CollisionReflector_V::OnContactBegin(const platform::Contact& contact) { RunAll(CollEnterCB, contact); }

void CollisionReflector_V::OnContactEnd(const platform::Contact& contact) { RunAll(CollExitCB, contact); }

void CollisionReflector_V::OnOverlapBegin(platform::Collider& other) { RunAll(TrigEnterCB, other); }

void CollisionReflector_V::OnOverlapEnd(platform::Collider& other) { RunAll(TrigExitCB, other); }

}  // namespace game
