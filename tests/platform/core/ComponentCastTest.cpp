// The remembered casts behind Get<T>, GetAll<T> and the finders give what
// dynamic_cast gives: the same pointer (also where T sits at an offset inside
// the class), null for other classes, again on later calls and after a class
// first seen as "no" is asked for as another type.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {

struct Named {
  virtual ~Named() = default;
  virtual std::string label() const = 0;
};
struct Counter {
  virtual ~Counter() = default;
  int64_t count = 7;
};

class Plain : public Component {};
// Interfaces before and after the component base, so their places are not the component's.
class Left : public Named, public Component {
 public:
  std::string label() const override { return "left"; }
};
class Both : public Counter, public Component, public Named {
 public:
  std::string label() const override { return "both"; }
};
class BothMore : public Both {
 public:
  int32_t extra = 3;
};

template <typename T>
void ExpectSameAsDynamicCast(Component* c) {
  for (int round = 0; round < 3; ++round) {  // the first cast fills the entry, later ones read it
    EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(T).name() << " of " << typeid(*c).name();
  }
}

TEST(ComponentCast, MatchesDynamicCastForEveryClassAndTarget) {
  Engine::Reset();
  SceneObject& o = SceneObject::Create("o");
  Component* cs[] = {&o.Add<Plain>(), &o.Add<Left>(), &o.Add<Both>(), &o.Add<BothMore>(), &o.transform()};
  for (Component* c : cs) {
    ExpectSameAsDynamicCast<Named>(c);
    ExpectSameAsDynamicCast<Counter>(c);
    ExpectSameAsDynamicCast<Plain>(c);
    ExpectSameAsDynamicCast<Left>(c);
    ExpectSameAsDynamicCast<Both>(c);
    ExpectSameAsDynamicCast<BothMore>(c);
    ExpectSameAsDynamicCast<Transform>(c);
  }
  EXPECT_EQ(ComponentCast<Named>(static_cast<Component*>(nullptr)), nullptr);
  // Through the pointer the cast gives, the object is the one it is.
  EXPECT_EQ(ComponentCast<Named>(cs[2])->label(), "both");
  EXPECT_EQ(ComponentCast<Counter>(cs[3])->count, 7);
  EXPECT_EQ(ComponentCast<BothMore>(cs[3])->extra, 3);
}

// Far more classes than the remembered casts hold, so sets fill, entries are
// pushed out and swapped back in: every answer is still dynamic_cast's.
template <int N>
class Many : public Component {};
template <int N>
class ManyNamed : public Counter, public Component, public Named {
 public:
  std::string label() const override { return std::to_string(N); }
};

template <int... N>
void AddMany(SceneObject& o, std::vector<Component*>& out, std::integer_sequence<int, N...>) {
  ((out.push_back(&o.Add<Many<N>>()), out.push_back(&o.Add<ManyNamed<N>>())), ...);
}

TEST(ComponentCast, ManyClassesInTurnStillCastAsDynamicCast) {
  Engine::Reset();
  SceneObject& o = SceneObject::Create("o");
  std::vector<Component*> cs;
  AddMany(o, cs, std::make_integer_sequence<int, 90>{});
  for (int round = 0; round < 3; ++round) {
    // Forwards, backwards and in strides, so the same set meets classes in other orders.
    for (size_t k = 0; k < cs.size(); ++k) {
      Component* c = cs[round == 0 ? k : round == 1 ? cs.size() - 1 - k : (k * 7) % cs.size()];
      ASSERT_EQ(ComponentCast<Named>(c), dynamic_cast<Named*>(c)) << typeid(*c).name();
      ASSERT_EQ(ComponentCast<Counter>(c), dynamic_cast<Counter*>(c)) << typeid(*c).name();
    }
  }
  EXPECT_EQ(ComponentCast<Named>(cs[2 * 41 + 1])->label(), "41");
  EXPECT_EQ(o.Get<Named>(), dynamic_cast<Named*>(cs[1]));
  EXPECT_EQ(o.GetAll<Counter>().size(), 90u);
}

TEST(ComponentCast, LookupsFindComponentsByInterfaceInOrder) {
  Engine::Reset();
  SceneObject& o = SceneObject::Create("o");
  o.Add<Plain>();
  Both& both = o.Add<Both>();
  Left& left = o.Add<Left>();
  SceneObject& child = SceneObject::Create("child", &o);
  BothMore& more = child.Add<BothMore>();

  EXPECT_EQ(o.Get<Named>(), static_cast<Named*>(&both));
  EXPECT_EQ(o.Get<Counter>(), static_cast<Counter*>(&both));
  EXPECT_EQ(o.Get<BothMore>(), nullptr);
  EXPECT_EQ(child.Get<Left>(), nullptr);
  std::vector<Named*> named = o.GetAll<Named>();
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0]->label(), "both");
  EXPECT_EQ(named[1], static_cast<Named*>(&left));
  std::vector<Counter*> counters = o.GetAllInChildren<Counter>();
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_EQ(counters[1], static_cast<Counter*>(&more));
  EXPECT_EQ(FindFirst<BothMore>(), &more);
  EXPECT_EQ(FindAll<Named>().size(), 3u);

  // A destroyed component is no longer found, the class's entry notwithstanding.
  DestroyNow(both);
  EXPECT_EQ(o.Get<Named>(), static_cast<Named*>(&left));
  EXPECT_EQ(o.Get<Counter>(), nullptr);
}

}  // namespace
