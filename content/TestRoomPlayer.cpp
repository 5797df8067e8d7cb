/*
 * Plays the test room as a state machine that moves on by at most one tap or key press per look.
 * BeforeFrame updates the hands, handles the steps that need no visible room, and passes the
 * others to InRoom once the pause after the last action is over. InRoom decides from the room's
 * texts and marks, not from what it assumes a tap did, so a tap without effect is tried again.
 * Once the room hides itself after start, both frame calls go to the stage player, and AfterFrame
 * ends the run when that stage is over.
 */
#include "TestRoomPlayer.h"

#include <charconv>

#include "app/AlwaysTesting.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/ui/Input.h"
#include "shooter/DeveloperTestScene.h"
#include "shooter/run/RoomTestUI.h"

namespace content {
namespace {

// A missing label gives an empty text, which Shown turns into -1.
std::string TextOf(const platform::Ref<platform::Label>& label) {
  const platform::Label* l = label.get();
  return l ? l->text() : std::string();
}

bool Marked(const game::RoomTestUI& room, int32_t gun) {
  const platform::SceneObject* mark = room.Equiped[static_cast<size_t>(gun)].get();
  return mark && mark->activeSelf();
}

// Null when the room has no such panel or the panel has no switch; the Keys step then goes on
// without it.
game::AlwaysTesting* Switcher(const game::RoomTestUI& room) {
  platform::Transform* panel = room.object().transform().Find(kTestRoomPanel);
  return panel ? panel->object().Get<game::AlwaysTesting>() : nullptr;
}

}  // namespace

double TestRoomPlayer::Now() const { return platform::Time::unscaledNowPrecise; }

// On failure `why` receives the message and the goals set so far stay as they were.
bool TestRoomPlayer::SetGoal(std::string_view goal, std::string& why) {
  if (goal == "played") {
    goalPlayed_ = true;
    return true;
  }
  why = "unknown goal '" + std::string(goal) + "' (goals: played)";
  return false;
}

game::RoomTestUI* TestRoomPlayer::ShownRoom() {
  game::RoomTestUI* room = game::RoomTestUI::instance.get();
  if (!room || !room->object().activeInHierarchy()) return nullptr;
  // While its cover shows (fading out after the opening, in after start) it takes no taps.
  if (const platform::Image* black = room->Black.get(); black && black->object().activeSelf()) return nullptr;
  return room;
}

// Reads the first run of digits and ignores what stands around it: "Lv.3" gives 3, and a minus
// sign is not seen. A number too large for 64 bits gives 0, as from_chars then leaves the value
// untouched.
int64_t TestRoomPlayer::Shown(const std::string& text) {
  const size_t at = text.find_first_of("0123456789");
  if (at == std::string::npos) return -1;
  int64_t v = 0;
  std::from_chars(text.data() + at, text.data() + text.size(), v);
  return v;
}

// A missing button ends the room play for good, while a tap the hands could not send only returns
// false and is tried at a later look. A sent tap counts toward kMostTaps and starts the pause that
// lets the room's texts catch up.
bool TestRoomPlayer::TapRoom(game::RoomTestUI& room, std::string_view path) {
  platform::Transform* node = room.object().transform().Find(path);
  if (!node) {
    platform::Log::Warningf("TestRoomPlayer: the test room has no {}; nothing more to do there", path);
    step_ = Step::Done;
    return false;
  }
  if (!hands_.Tap(&node->object())) return false;
  ++taps_;
  lookAt_ = Now() + kLook;
  return true;
}

// The stage is reckoned at 10 coins per stage number: for stage 3 with level prices of 50 and 40
// still open the sum is 30 + 90 = 120. The Start step checks the cost the room really shows.
int64_t TestRoomPlayer::CoinsNeeded(const game::RoomTestUI& room) const {
  int64_t need = int64_t{chosen_} * 10;
  if (!gunLevelled_) need += Shown(TextOf(room.UpCoin[kGun]));
  if (!hpLevelled_) need += Shown(TextOf(room.UpCoin[game::RoomTestUI::kHpEntry]));
  return need;
}

std::string TestRoomPlayer::WornGuns(const game::RoomTestUI& room) const {
  std::string worn;
  for (int32_t i = 0; i < game::RoomTestUI::kGuns; ++i)
    if (Marked(room, i)) worn += (worn.empty() ? "" : ",") + std::to_string(i);
  return worn;
}

void TestRoomPlayer::BeforeFrame() {
  hands_.Update();
  if (!configured_) {
    configured_ = true;
    const std::string text = platform::Settings::Get(platform::Settings::kStage);
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number: "3x" or an empty setting is refused and `chosen_` keeps
    // its default of 1.
    if (ec == std::errc() && end == text.data() + text.size() && v >= 1) {
      chosen_ = v;
    } else {
      platform::Log::Errorf("TestRoomPlayer: setting {} must be a whole number of at least 1, got '{}'; 1 is used",
                            platform::Settings::kStage, text);
    }
  }
  // A key goes down for one frame, as a finger presses it.
  if (keyDown_) {
    // Released before any step runs, and the frame ends here, so no tap falls into the same frame
    // as the release.
    platform::Input::ReleaseKey(platform::KeyCode::F7);
    keyDown_ = false;
    return;
  }
  // These steps must run without a visible room; the default case leaves the rest to the checks
  // below.
  switch (step_) {
    case Step::Wait:
      if (ShownRoom()) {
        step_ = Step::Keys;
        lookAt_ = Now() + kLook;
      }
      return;
    case Step::Starting: {
      const game::RoomTestUI* room = game::RoomTestUI::instance.get();
      // A hidden room is the only sign that the start worked, so it is read from the instance
      // directly: ShownRoom would also give null while the cover is fading.
      if (room && !room->object().activeInHierarchy()) {
        // The room hides itself once the stage is set up.
        coinsLeft_ = Shown(TextOf(room->CurrentCoin));
        step_ = Step::Stage;
        // AfterFrame sees the new step in this same frame, so the stage player gets its AfterFrame
        // before its first BeforeFrame.
        stage_.PlayStartedStage(chosen_);
      } else if (Now() - startedAt_ > kStartWait) {
        platform::Log::Warningf("TestRoomPlayer: the room's start set up no stage within {} s", kStartWait);
        // Back to the coins rather than straight to start, so the costs are checked again before
        // another try.
        step_ = Step::Coins;
      }
      return;
    }
    case Step::Stage: stage_.BeforeFrame(); return;
    case Step::Done: return;
    default: break;
  }
  game::RoomTestUI* room = ShownRoom();
  if (!room || Now() < lookAt_) return;
  // Only taps count here; the F7 presses have their own limit, the number of devices.
  if (taps_ >= kMostTaps) {
    platform::Log::Warningf("TestRoomPlayer: {} taps in the test room and no stage started; given up", taps_);
    step_ = Step::Done;
    return;
  }
  InRoom(*room);
}

// Each call does one thing and returns, since the room's texts show a tap's effect only later. A
// step changes only when what the room shows says it is finished.
void TestRoomPlayer::InRoom(game::RoomTestUI& room) {
  switch (step_) {
    case Step::Keys: {
      // Every simulated device once, so the room ends as it began.
      const game::AlwaysTesting* sw = Switcher(room);
      if (!sw) {
        platform::Log::Warning("TestRoomPlayer: the test room has no device switch");
      } else if (keyPresses_ < static_cast<int64_t>(sw->Sims.size())) {
        platform::Input::PressKey(platform::KeyCode::F7);
        keyDown_ = true;
        ++keyPresses_;
        lookAt_ = Now() + kLook;
        return;
      }
      // Read after the last press, so the summary shows the device the room was left on.
      simDevice_ = sw ? sw->SimIdx : 0;
      step_ = Step::Coins;
      return;
    }
    case Step::Coins:
      // Checked again at each look, so the coin button is tapped until the shown coins reach the
      // need.
      if (Shown(TextOf(room.CurrentCoin)) >= CoinsNeeded(room)) {
        step_ = Step::LevelUp;
      } else if (TapRoom(room, kTestRoomAddCoin)) {
        ++coinGrants_;
      }
      return;
    case Step::LevelUp: {
      // One level of the gun, then of the HP; a level that did not come
      // (too few coins after all) sends the player back for coins.
      auto level = [&](int32_t id, bool& levelled, int64_t& before) {
        // False means this entry is finished and the next may be looked at; true means it used
        // this look.
        if (levelled) return false;
        const int64_t shown = Shown(TextOf(room.UpLevel[static_cast<size_t>(id)]));
        // A negative `before` means no tap is waiting for its result. The level shown at the tap
        // is kept and compared at the next look: 3 before and 4 now counts as one level gained.
        if (before < 0) {
          if (TapRoom(room, TestRoomLevelUpPath(id))) before = shown;
        } else if (shown > before) {
          levelled = true;
          ++levelUps_;
        } else {
          // Cleared so that the level button is tapped anew after the coins.
          before = -1;
          step_ = Step::Coins;
        }
        return true;
      };
      if (level(kGun, gunLevelled_, gunLevelBefore_)) return;
      if (level(game::RoomTestUI::kHpEntry, hpLevelled_, hpBefore_)) return;
      step_ = Step::Equip;
      return;
    }
    case Step::Equip: {
      // The first pass looks for a worn gun that is not wanted, the second for a wanted one not
      // worn. One tap is sent per look and the search starts over, until neither pass finds
      // anything.
      auto wanted = [](int32_t gun) { return gun == kGun || gun == kSecondGun; };
      // A gun not wanted comes off first, so the wanted one finds a free slot.
      for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < game::RoomTestUI::kGuns; ++i)
          if (Marked(room, i) == (pass == 0) && wanted(i) == (pass == 1)) {
            if (TapRoom(room, TestRoomEquipPath(i))) ++equipTaps_;
            return;
          }
      worn_ = WornGuns(room);
      step_ = Step::Stages;
      return;
    }
    case Step::Stages: {
      const int64_t highest = Shown(TextOf(room.MaxLevel));
      const int64_t chosen = Shown(TextOf(room.FlyLevel));
      // First a look at the choice's floor: a step down from stage 0 keeps it there.
      if (!floorLooked_) {
        // A choice already above 0 skips the look; at 0 it counts only once the tap was sent.
        if (chosen != 0 || TapRoom(room, kTestRoomStageDown)) floorLooked_ = true;
        return;
      }
      // The highest stage is raised first, before the choice is stepped toward a stage that may
      // lie beyond it.
      if (highest < chosen_) {
        if (TapRoom(room, kTestRoomAddStages)) ++stageGrants_;
      } else if (chosen != chosen_) {
        if (TapRoom(room, chosen < chosen_ ? kTestRoomStageUp : kTestRoomStageDown)) ++stageSteps_;
      } else {
        step_ = Step::Start;
      }
      return;
    }
    case Step::Start:
      // The real cost may exceed the estimate of CoinsNeeded, or coins may have been spent since.
      if (Shown(TextOf(room.CurrentCoin)) < Shown(TextOf(room.FlyCost))) {
        step_ = Step::Coins;
        return;
      }
      // Read before the tap, while the room still shows its texts.
      maxHpShown_ = Shown(TextOf(room.UpLevel[game::RoomTestUI::kHpEntry]));
      if (TapRoom(room, kTestRoomStart)) {
        ++starts_;
        startedAt_ = Now();
        step_ = Step::Starting;
      }
      return;
    default: return;
  }
}

// While the stage is played only the stage player watches for a stall; the room's watchdog gets no
// marks then and is finished once the stage is over.
void TestRoomPlayer::AfterFrame() {
  if (step_ == Step::Stage) {
    stage_.AfterFrame();
    if (stage_.startedStageOver()) {
      step_ = Step::Done;
      watchdog_.Finish();
    }
    return;
  }
  if (step_ == Step::Done) return;
  // Each tap or key press raises the mark, and leaving Wait adds one, so a room that never shows
  // or takes no taps leaves it unchanged.
  watchdog_.Mark(taps_ + keyPresses_ + (step_ == Step::Wait ? 0 : 1), static_cast<float>(Now()),
                 [] { return std::string("test room"); });
}

std::vector<WorldPlayer::SummaryLine> TestRoomPlayer::SummaryLines() const {
  // Indexed by the step's value, so the names must keep the order and number of the Step enum.
  static constexpr const char* kSteps[] = {"wait", "keys", "coins", "level up", "equip",
                                           "stages", "start", "starting", "stage", "done"};
  std::vector<SummaryLine> lines = {
      {"testRoom", int64_t{1}},
      {"roomStep", std::string(kSteps[static_cast<size_t>(step_)])},
      {"roomTaps", taps_},
      {"roomF7Presses", keyPresses_},
      {"roomSimDevice", int64_t{simDevice_}},
      {"roomCoinGrants", coinGrants_},
      {"roomStageGrants", stageGrants_},
      {"roomLevelUps", levelUps_},
      {"roomEquipTaps", equipTaps_},
      {"roomGuns", worn_},
      {"roomStage", int64_t{chosen_}},
      {"roomMaxHp", maxHpShown_},
      {"roomStarts", starts_},
      {"roomCoinsLeft", coinsLeft_},
  };
  for (auto& line : stage_.SummaryLines()) {
    // The room's own stall comes first: the stage is played only after it.
    if (line.key == "stalledAt" && watchdog_.stalledAt() != 0) line.value = watchdog_.stalledAt();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace content
