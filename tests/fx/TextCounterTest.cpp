// Counting text, the count-up box cell and the bent travel of reward icons.
#include <string>
#include <vector>

#include "FxFixture.h"
#include "fx/BendingTravelAnimation.h"
#include "fx/TextCounter.h"
#include "fx/TextEffectBoxData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace game {
namespace {

using platform::Label;
using platform::SceneObject;

// Make points label at the newest counter's label, so a test that calls it again checks only the
// latest one.
class Counter : public testing::FxTest {
 protected:
  TextCounter& Make(const char* text) {
    SceneObject& o = SceneObject::Create("Coins");
    label = &o.Add<Label>();
    label->SetText(text);
    return o.Add<TextCounter>();  // takes the label on its own object
  }
  Label* label = nullptr;
};

TEST_F(Counter, CountsUpFromTheShownNumber) {
  TextCounter& counter = Make("120");
  counter.CountTo(200, 1.0f);
  std::vector<int> seen;
  // 60 frames make up the one second, and one more lets the count write its end value. Entry 29 is
  // the thirtieth frame, about halfway, so it must lie strictly between both ends.
  for (int i = 0; i < 61; ++i) {
    Frames(1);
    seen.push_back(std::stoi(label->text()));
  }
  EXPECT_EQ(label->text(), "200");
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_GT(seen[29], 120);
  EXPECT_LT(seen[29], 200);
}

// Truncation is towards zero: 99.9 gives 99 and -5.7 gives -5, where rounding down would give -6.
// The second count passes no prefix or suffix, and those of the first must be gone.
TEST_F(Counter, ValuesAreTruncatedAndWrittenBetweenPrefixAndSuffix) {
  TextCounter& counter = Make("0");
  counter.CountTo(99.9f, 0.0f, "$", " coins", 0.5f);
  Frames(31);
  EXPECT_EQ(label->text(), "$99 coins");
  counter.CountTo(-5.7f, 0.0f, 0.0f);  // a zero time ends at the next update
  Frames(1);
  EXPECT_EQ(label->text(), "-5");
}

// Both counts start before the action is set and are due at 0.5 s and 1 s. 70 frames cover both,
// yet the action may run a single time and callBack must end up empty.
TEST_F(Counter, ActionRunsOnceAtTheFirstEnd) {
  TextCounter& counter = Make("0");
  int runs = 0;
  counter.CountTo(10, 0.0f, 0.5f);
  counter.CountTo(20, 0.0f, 1.0f);
  counter.SetCallBack([&] { ++runs; });
  Frames(70);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(label->text(), "20");
  EXPECT_FALSE(counter.callBack);
}

TEST_F(Counter, ActionStoredByTheActionIsClearedToo) {
  TextCounter& counter = Make("0");
  int inner = 0;
  // The outer action stores another one while it runs. callBack is emptied after the call, so the
  // inner action is lost and the count due at 0.3 s has nothing to run.
  counter.SetCallBack([&] { counter.SetCallBack([&] { ++inner; }); });
  counter.CountTo(5, 0.0f, 0.1f);
  counter.CountTo(6, 0.0f, 0.3f);
  Frames(30);
  EXPECT_EQ(inner, 0);
}

// Without an explicit start the count begins from the label's text, and "$120" cannot be read as a
// number.
TEST_F(Counter, TextThatIsNoNumberStartsNothing) {
  TextCounter& counter = Make("$120");
  EXPECT_THROW(counter.CountTo(200, "x", "y", 1.0f), std::invalid_argument);
  // The prefix is stored before the text is read, so a failed call still changes it although no
  // count starts.
  EXPECT_EQ(counter.s_front, "x");
  Frames(30);
  EXPECT_EQ(label->text(), "$120");
}

// Surrounding white space and a single sign are accepted, and the whole text must be the number.
// std::stoi alone would be laxer: it reads "1 20" as 1 and "12.0" as 12, and reports overflow as
// out_of_range instead of invalid_argument.
TEST_F(Counter, StartValueIsReadAsAPlainSignedInteger) {
  struct Case {
    const char* text;
    bool reads;
  } cases[] = {{"120", true},   {" 120 ", true},  {"+120", true}, {"-120", true}, {"\v120\f", true},
               {"+-120", false}, {"--120", false}, {"1 20", false}, {"12.0", false}, {"", false},
               {"+", false},     {"99999999999999999999", false}};
  for (const Case& c : cases) {
    TextCounter& counter = Make(c.text);
    if (c.reads)
      EXPECT_NO_THROW(counter.CountTo(0, 0.5f)) << c.text;
    else
      EXPECT_THROW(counter.CountTo(0, 0.5f), std::invalid_argument) << c.text;
  }
}

// The label now reads "Lv.10", which is no number, so a count that takes its start from the text
// throws. Passing the start, here 10 as the second argument, avoids reading the label.
TEST_F(Counter, AfterAPrefixedCountOnlyAnExplicitStartCounts) {
  TextCounter& counter = Make("0");
  counter.CountTo(10, "Lv.", "", 0.0f);
  Frames(1);
  EXPECT_EQ(label->text(), "Lv.10");
  EXPECT_THROW(counter.CountTo(20, 0.5f), std::invalid_argument);
  counter.CountTo(20, 10, 0.0f);
  Frames(1);
  EXPECT_EQ(label->text(), "20");
}

// The label is empty here, so this also shows that SetText does not read the old text.
TEST_F(Counter, SetTextWithoutACountWritesTheBareNumber) {
  TextCounter& counter = Make("");
  counter.SetText(42.9f);
  EXPECT_EQ(label->text(), "42");
}

// Scale, active state and font size all start away from their reset values, so each check fails if
// Reset skips its part.
TEST_F(Counter, BoxCellResets) {
  SceneObject& o = SceneObject::Create("Box");
  auto& rect = o.Add<platform::UiRect>();
  rect.SetLocalScale({0.3f, 0.3f, 0.3f});
  SceneObject& icon = SceneObject::Create("Icon", &o);
  auto& image = icon.Add<platform::Image>();
  icon.SetActive(false);
  auto& text = o.Add<Label>();
  text.fontSize = 30;
  auto& cell = o.Add<TextEffectBoxData>();
  cell.rect = rect;
  cell.image = image;
  cell.text = text;
  cell.Reset();
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_EQ(text.fontSize, 24);
  EXPECT_FLOAT_EQ(rect.localScale().x, 1.0f);
}

class Travel : public testing::FxTest {
 protected:
  // The component starts disabled on an inactive object, so a flight can run only if
  // StartAnimation turns both on.
  void SetUp() override {
    FxTest::SetUp();
    target = &SceneObject::Create("Counter");
    target->transform().SetPosition({10, 0, 0});
    box = &SceneObject::Create("BoxIcon");
    travel = &box->Add<BendingTravelAnimation>();
    travel->SetEnabled(false);
    box->SetActive(false);
  }
  SceneObject* target = nullptr;
  SceneObject* box = nullptr;
  BendingTravelAnimation* travel = nullptr;
};

TEST_F(Travel, ReachesAStillTargetAtHalfSizeAndHidesShortlyAfter) {
  travel->StartAnimation({0, 0, 0}, target->transform(), 0.6f);
  EXPECT_TRUE(box->activeSelf());
  // StartAnimation picks the bend itself, so only its range can be checked here.
  EXPECT_GE(travel->_bending.x, -1.0f);
  EXPECT_LE(travel->_bending.x, 2.0f);
  Frames(36);  // 0.6 s
  EXPECT_NEAR(box->transform().position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(box->transform().localScale().x, 0.5f, 1e-3f);
  // Arrival is noticed on the update after the box reaches the target. The hiding delay counts
  // from there: 11 frames are too few, the twelfth completes 0.2 s.
  Frames(1);
  EXPECT_TRUE(travel->_isDone);
  Frames(11);
  EXPECT_TRUE(box->activeSelf());
  Frames(1);  // 0.2 s of frame time after it ended
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FALSE(travel->enabled());
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);
}

TEST_F(Travel, MiddleOfTheFlightSwingsByTheBendOnXOnly) {
  for (float bend : {2.0f, 0.0f, -1.0f}) {  // 0: a straight line
    travel->StartAnimation({0, 0, 0}, target->transform(), 1.0f);
    // Set after the start, which would otherwise overwrite it. The target is moved after the start
    // too, so the flight must follow its current position. Travel is then along y alone and x
    // shows nothing but the bend: halfway, y is 5 and x is the full bend.
    travel->_bending = {bend, 0, 0};
    target->transform().SetPosition({0, 10, 0});
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      if (bend == 0.0f) {
        EXPECT_FLOAT_EQ(box->transform().position().x, 0.0f) << i;
      }
    }
    platform::Vec3 p = box->transform().position();
    EXPECT_NEAR(p.x, bend, 1e-3f) << bend;
    EXPECT_NEAR(p.y, 5.0f, 1e-3f) << bend;
    EXPECT_NEAR(p.z, 0.0f, 1e-6f) << bend;
    travel->Reset();
  }
}

// 45 frames are 0.75 s, past the planned 0.5 s, while the target moves one unit before each frame.
// Running out of time does not end the flight, and the scale keeps falling below the 0.5 of a
// normal arrival.
TEST_F(Travel, TargetMovingAwayKeepsTheFlightGoingAndShrinking) {
  travel->StartAnimation({0, 0, 0}, target->transform(), 0.5f);
  for (int i = 0; i < 45; ++i) {
    target->transform().SetPosition({10.0f + i, 0, 0});
    Frames(1);
  }
  EXPECT_FALSE(travel->_isDone);
  EXPECT_LT(box->transform().localScale().x, 0.5f);
}

// 0.05 from the target already counts as arrived, and the box is not moved onto it.
TEST_F(Travel, StartNearTheTargetEndsAtOnce) {
  travel->StartAnimation({9.95f, 0, 0}, target->transform());
  Frames(1);
  EXPECT_TRUE(travel->_isDone);
  EXPECT_FLOAT_EQ(box->transform().position().x, 9.95f);
}

TEST_F(Travel, FrozenTimeNeitherAdvancesNorEnds) {
  travel->StartAnimation({0, 0, 0}, target->transform());
  platform::Time::scale = 0.0f;
  Frames(120);
  EXPECT_FALSE(travel->_isDone);
  EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-6f);
  // The time scale is shared by the whole program, so it is put back. A failed EXPECT does not
  // leave the test, so this line is still reached.
  platform::Time::scale = 1.0f;
}

// Hiding the box early must leave the same state as a normal end, with the scale back at 1 for the
// next flight.
TEST_F(Travel, HidingTheBoxEndsTheFlight) {
  travel->StartAnimation({0, 0, 0}, target->transform());
  Frames(5);
  box->SetActive(false);
  EXPECT_TRUE(travel->_isDone);
  EXPECT_FALSE(travel->enabled());
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace game
