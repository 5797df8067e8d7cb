/*
 * Clones one point template under the numbered holders of four regions and turns presses on those
 * points into a choice of stage, challenge or arena, which the side panel shows and PressPlay pays
 * for and starts. Setup builds the point maps that progress, lines, refresh and deselection walk
 * through, so it has to come before them. The choice lives in pressed_Id, pressed_Diff,
 * isChallenge and isArena, which the press methods set and PlayCost and PressPlay read. The
 * callbacks of the story panel's slides hold a Ref to the map and test it before use.
 */
#include "shooter/worldmap/WorldMapScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/device/Clock.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Random.h"
#include "platform/render/Material.h"
#include "platform/render/SkySettings.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/RulesNotices.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/VelkDatabase.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace game {
namespace {

int32_t Floor() { return StaticHelper::GetUserProfile()->getUserCurrentFloor(); }

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

// The point number a holder's name carries: what follows its first "(", with
// every ")" removed, or the whole name.
std::string HolderKey(const std::string& name) {
  // "Point (12)" gives "12", and a plain "12" stays as it is.
  size_t open = name.find('(');
  std::string key = open == std::string::npos ? name : name.substr(open + 1);
  std::erase(key, ')');
  return key;
}

// Accepts a number only when it takes up the whole text: "12" passes, "12a" fails. The catch
// covers both text without digits and a value too large for an int. After "12a" out already holds
// 12, so callers must go by the result.
bool ReadInt(const std::string& text, int32_t& out) {
  try {
    size_t used = 0;
    out = std::stoi(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

// A holder only marks where its point sits in the editor; its own picture
// would show under the point.
void DropHolderLook(platform::SceneObject& holder) {
  if (auto* image = holder.Get<platform::Image>()) platform::DestroyNow(*image);
}

// The first stage of each group of three is a story stage: 1, 4, 7 and so on.
bool IsStory(int32_t stage) { return (stage - 1) % 3 == 0; }

// Challenge n's own row, -1000 x n, read by its key: the stage-number lookup
// of the rules maps numbers onto groups of three stages and would miss it.
const StageReward& ChallengeRow(int32_t n) { return *VelkDatabase::GetStageReward(-1000 * n); }

// The cost is cut to whole units, so 7.9 would cost 7.
int32_t ChallengeFuel(int32_t n) { return static_cast<int32_t>(std::trunc(ChallengeRow(n).getFuelCost())); }

// Scales the base coins by the row's factor for difficulty 1, 2 or 3; another difficulty gets the
// base unscaled.
float ChallengeReward(int32_t n, int32_t diff) {
  const StageReward& row = ChallengeRow(n);
  double b = row.getBaseCoin();
  switch (diff) {
    case 1: return static_cast<float>(b * row.getDiffEasy());
    case 2: return static_cast<float>(b * row.getDiffNormal());
    case 3: return static_cast<float>(b * row.getDiffHard());
    default: return static_cast<float>(b);
  }
}

}  // namespace

// Parks both panels where closeSidePanel and storyGoOut also send them, x 400 and y -800, so the
// first slide starts from the same place as later ones.
void WorldMapScript::OnCreate() {
  instance = *this;
  StageProgress::worldMapDifficulty = pressed_Diff;
  if (auto* s = Side_UI.get()) s->SetAnchoredPosition({400, 0});
  if (auto* s = StoryPanel_UI.get()) s->SetAnchoredPosition({0, -800});
  Story_IsComeOut = false;
}

void WorldMapScript::OnStart() {
  if (auto* b = worldBtn.get()) b->SetAnchoredPosition({0, -300});
}

// The difficulty is held twice, here for the panel and in StageProgress for the stage builders.
// Going through this method keeps the two equal.
void WorldMapScript::SetDiff(int32_t d) {
  pressed_Diff = d;
  StageProgress::worldMapDifficulty = d;
}

// The points are cloned on the first call alone; a second initThePoint would put another clone
// under every holder. Later calls bring back the page that PressBase hid. The region is applied in
// both cases.
void WorldMapScript::Setup() {
  if (!isSetupOnce) {
    isSetupOnce = true;
    initThePoint();
    SetupProgress();
  } else {
    Show(page, true);
  }
  SetMapRegion(region_Id);
}

void WorldMapScript::initThePoint() {
  platform::SceneObject* tpl = TheMapItem.get();
  if (!tpl) {
    platform::Log::Error("WorldMapScript: no point template");
    return;
  }
  // The template is switched on while it is being copied and off again at the end, so that it does
  // not show as a point itself.
  tpl->SetActive(true);
  int32_t offset = 0;
  for (int32_t r = 0; r < kRegions; ++r) {
    platform::SceneObject* parent = MapParents()[r]->get();
    if (!parent) continue;
    std::vector<platform::Transform*> holders = parent->transform().children();
    for (platform::Transform* holder : holders) {
      int32_t n = 0;
      if (!ReadInt(HolderKey(holder->object().name()), n)) {
        platform::Log::Error("WorldMapScript: a point holder without a number: " + holder->object().name());
        continue;
      }
      platform::SceneObject& copy = platform::Clone(*tpl, holder);
      copy.transform().SetLocalScale({1, 1, 1});
      copy.transform().SetLocalPosition({0, 0, 0});
      // The object name is the stage number that PressStage reads back. With 54 holders in region
      // I, local point 3 of region II is named "57", while its map key stays 3.
      copy.SetName(std::to_string(n + offset));
      DropHolderLook(holder->object());
      if (auto* point = copy.Get<MapPointScript>()) {
        (*PointLists()[r])[n] = *point;
        point->Setup(n + offset);
      }
    }
    // Every holder counts here, even one skipped for lacking a number. SetupProgress uses
    // kRegionOffset instead, so the two agree when the first three regions have 54, 41 and 41
    // holders.
    offset += static_cast<int32_t>(holders.size());
  }
  if (platform::SceneObject* parent = WorldMap_RepeatParent.get()) {
    std::vector<platform::Transform*> holders = parent->transform().children();
    for (platform::Transform* holder : holders) {
      const std::string name = holder->object().name();
      int32_t n = 0;
      // Challenge holders are named by one letter and a number, so "R2" gives 2. Other names are
      // passed over without a log entry.
      if (name.size() < 2 || !ReadInt(name.substr(1), n)) continue;
      platform::SceneObject& copy = platform::Clone(*tpl, holder);
      copy.transform().SetLocalScale({1, 1, 1});
      copy.transform().SetLocalPosition({0, 0, 0});
      // The clone keeps the holder's full name, because PressStage tells a challenge from a stage
      // by the "R" in it.
      copy.SetName(name);
      DropHolderLook(holder->object());
      if (auto* point = copy.Get<MapPointScript>()) {
        pointList_R[n] = *point;
        point->SetupChallenge(n);
      }
    }
  }
  tpl->SetActive(false);
}

// Shows points and buttons by the player's floor. MakeLine has to come last, since it draws a line
// only to a point that is already active. At floor 52, region II shows local point 2 (stage 56)
// but not point 3 (stage 57).
void WorldMapScript::SetupProgress() {
  int32_t floor = Floor();
  for (int32_t r = 0; r < kRegions; ++r) {
    for (auto& [k, ref] : *PointLists()[r]) {
      // The four stages after the current floor show, locked.
      if (auto* p = ref.get()) p->object().SetActive(floor + 4 >= k + kRegionOffset[r]);
    }
  }
  for (auto& b : PlaneBtn) Show(b, floor > 54);
  Show(warningPanel, floor > 54);
  for (auto& b : ArenaBtn) Show(b, floor > 19);
  MakeLine();
}

void WorldMapScript::MakeLine() {
  // Where a region's path breaks off, by local number.
  static const std::vector<int32_t> kBreaks[kRegions] = {{5, 13, 27, 42}, {7, 22, 26, 32}, {3, 13, 22, 32}, {6, 13, 28, 37}};
  MakeLine2D* tpl = Line_pf.get();
  if (tpl) tpl->object().SetActive(true);
  // RefreshMap comes through here again and again, so the old lines go first; otherwise each
  // refresh would lay another set on top.
  for (auto& l : lineList)
    if (auto* o = l.get()) platform::Destroy(*o);
  lineList.clear();
  for (int32_t r = 0; r < kRegions && tpl; ++r) {
    const PointMap& points = *PointLists()[r];
    platform::SceneObject* parent = LineParents()[r]->get();
    const int32_t count = static_cast<int32_t>(points.size());
    for (int32_t k = 1; k < count; ++k) {
      if (std::find(kBreaks[r].begin(), kBreaks[r].end(), k) != kBreaks[r].end()) continue;
      auto a = points.find(k), b = points.find(k + 1);
      if (a == points.end() || b == points.end() || !a->second || !b->second) continue;
      // Testing the far end is enough after SetupProgress: it shows points up to a limit, so when
      // k + 1 is visible, k is too.
      if (!b->second->object().activeSelf()) continue;
      // The holders' positions: a point sits at its holder's origin.
      platform::Transform* ha = a->second->transform().parent();
      platform::Transform* hb = b->second->transform().parent();
      auto* ra = ha ? ha->object().Get<platform::UiRect>() : nullptr;
      auto* rb = hb ? hb->object().Get<platform::UiRect>() : nullptr;
      if (!ra || !rb) continue;
      platform::SceneObject& copy = platform::Clone(tpl->object(), parent ? &parent->transform() : nullptr);
      copy.transform().SetLocalScale({1, 1, 1});
      if (auto* line = copy.Get<MakeLine2D>()) line->MakeLine(ra->anchoredPosition(), rb->anchoredPosition(), 10);
      lineList.emplace_back(copy);
    }
  }
  if (tpl) tpl->object().SetActive(false);
}

void WorldMapScript::SetSkyBox(int32_t id) {
  // The negative test has to come before the cast, which would turn -1 into a huge index.
  if (id < 0 || static_cast<size_t>(id) >= TheSky.size()) {
    platform::Log::Errorf("WorldMapScript: no sky {} (the page holds {})", id, TheSky.size());
    return;
  }
  platform::SkySettings::skybox = TheSky[static_cast<size_t>(id)];
}

void WorldMapScript::SetSkyRand() { SetSkyBox(platform::Random::IntRange(0, 4)); }
void WorldMapScript::SetSkyNight() { SetSkyBox(platform::Random::IntRange(0, 2)); }
void WorldMapScript::SetSkyDay() { SetSkyBox(platform::Random::IntRange(2, 4)); }

void WorldMapScript::Photo(const std::shared_ptr<platform::Sprite>& sprite) {
  auto* p = Side_Photo_SC.get();
  if (!p) {
    platform::Log::Error("WorldMapScript: the side panel has no picture");
    return;
  }
  p->ChangeSpriteWithSize_2D(sprite);
}

// Takes a story number, or kEndStage for the closing speech. The two cannot collide: the stages
// below 161 give story numbers of at most 54.
void WorldMapScript::SetupStoryPanel(int32_t n) {
  if (auto* icon = Story_Icon.get()) icon->ChangeSprite(n == kEndStage ? 1 : GameText::GetStoryCharId(n));
  const std::string text = n == kEndStage ? GameText::LangMap(10000060) : GameText::GetStorySpeech(n);
  platform::Ref<WorldMapScript> self(*this);
  // Holds a Ref and its own copy of the text, because it may run when the slide ends, after this
  // call has returned and perhaps after the map is gone.
  auto speak = [self, text] {
    WorldMapScript* m = self.get();
    if (m && m->Story_speech) m->Story_speech->TypeSpeech_timePerWord(text, 0.02f, {});
  };
  // With the panel already out there is no slide to wait for, so the new speech replaces the old
  // one at once. Otherwise typing starts when the slide is complete, and no text is typed out of
  // view.
  if (Story_IsComeOut) {
    speak();
    return;
  }
  auto* s = StoryPanel_UI.get();
  if (!s) {
    Story_IsComeOut = true;
    speak();
    return;
  }
  platform::Tweens::MoveAnchoredY(*s, -25.0f, 0.4f).SetEase(platform::Ease::OutCubic).OnComplete([self, speak] {
    if (auto* m = self.get()) m->Story_IsComeOut = true;
    speak();
  });
}

// Visibility and lines are brought up to date first, then each point redraws itself. Challenge
// points have their own refresh call.
void WorldMapScript::RefreshMap() {
  ++refreshCount;
  SetupProgress();
  for (PointMap* list : PointLists()) {
    for (auto& [k, ref] : *list) {
      if (auto* p = ref.get()) p->Refresh();
    }
  }
  for (auto& [k, ref] : pointList_R) {
    if (auto* p = ref.get()) p->Refresh_C();
  }
  int32_t floor = Floor();
  for (auto& b : PlaneBtn) Show(b, floor > 54);
  Show(warningPanel, true);
  for (auto& b : ArenaBtn) Show(b, floor > 19);
}

void WorldMapScript::AutoNextStage() {
  ++autoNextCount;
  // The next stage must be within the user's level: after stage 7 the panel moves on only from
  // level 8. Otherwise the present choice stays untouched.
  if (StaticHelper::GetUserProfile()->getUserLevel() < pressed_Id + 1) return;
  DeSelectAll();
  pressed_Id += 1;
  // The difficulty is reset before the panel is filled, because SetupSidePanel computes the reward
  // from pressed_Diff.
  SetDiff(1);
  isChallenge = false;
  isArena = false;
  SetupSidePanel(pressed_Id);
}

void WorldMapScript::PressBase() {
  SoundHandler::BtnSound();
  Show(page, false);
}

// Shows one region by hiding the lines, points and home marks of all four and then switching on
// its own. An id outside 0 to 3 changes nothing. region_Id is not written here; PressPlane sets it
// before the call.
void WorldMapScript::SetMapRegion(int32_t id) {
  static constexpr platform::Vec2 kPos[kRegions] = {
      {364.5f, 515.4385f}, {-364.5f, -454.6701f}, {66.994f, -8.6782f}, {364.5f, -663.5f}};
  static constexpr platform::Vec3 kScale[kRegions] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
  if (id < 0 || id >= kRegions) return;
  if (auto* m = MoveMap.get()) m->SetAnchoredPosition(kPos[id]);
  for (int32_t r = 0; r < kRegions; ++r) {
    Show(*LineParents()[r], false);
    Show(*MapParents()[r], false);
  }
  for (auto& h : Home) Show(h, false);
  // The regions share one map object, which is mirrored by negative scales: region II flips x,
  // region IV flips y, and region III flips both.
  if (auto* b = BigMap.get()) b->transform().SetLocalScale(kScale[id]);
  Show(*LineParents()[id], true);
  Show(*MapParents()[id], true);
  if (id < static_cast<int32_t>(Home.size())) Show(Home[id], true);
  // One star for each region before this one: region index 2 shows stars 0 and 1.
  for (int32_t i = 0; i < static_cast<int32_t>(TheStar.size()); ++i) Show(TheStar[i], i < id);
}

// Steps to the next region the floor allows, or back to the first. At floor 100 repeated presses
// go 0, 1, 2, 0, since region index 3 needs floor 136. Below floor 56 the map stays on region 0.
void WorldMapScript::PressPlane() {
  int32_t floor = Floor();
  int32_t next = 0;
  switch (region_Id) {
    case 0: next = floor >= 56 ? 1 : 0; break;
    case 1: next = floor >= 96 ? 2 : 0; break;
    case 2: next = floor >= 136 ? 3 : 0; break;
    default: next = 0; break;
  }
  if (next != region_Id) {
    region_Id = next;
    SetMapRegion(region_Id);
  }
}

void WorldMapScript::DeSelectAll() {
  for (PointMap* list : PointLists()) {
    for (auto& [k, ref] : *list) {
      if (auto* p = ref.get()) p->UnSelected();
    }
  }
  for (auto& [k, ref] : pointList_R) {
    if (auto* p = ref.get()) p->UnSelected();
  }
}

// The pressed object's name decides the kind: "R2" is challenge 2, "57" is stage 57. Both numbers
// go into pressed_Id, so isChallenge must be set along with it. A stage starts again at difficulty
// 1, while a challenge keeps the difficulty last chosen.
void WorldMapScript::PressStage(platform::SceneObject& point) {
  DeSelectAll();
  SoundHandler::BtnSound();
  if (auto* p = point.Get<MapPointScript>()) p->Selected();
  isArena = false;
  const std::string& name = point.name();
  int32_t n = 0;
  if (name.find('R') != std::string::npos) {
    if (name.size() < 2 || !ReadInt(name.substr(1), n)) return;
    isChallenge = true;
    pressed_Id = n;
    SetChallengePanel(n);
    return;
  }
  if (!ReadInt(name, n)) return;
  SetDiff(1);
  isChallenge = false;
  pressed_Id = n;
  SetupSidePanel(n);
}

void WorldMapScript::SetupSidePanel(int32_t id) {
  // The end point has a speech but nothing to play, so the side panel slides away and the play
  // button goes with it.
  if (id == kEndStage) {
    SetupStoryPanel(kEndStage);
    closeSidePanel();
    return;
  }
  // Stages 1 to 3 belong to story 1, 4 to 6 to story 2. Stage 7 is the opening stage of story 3
  // and takes the picture at index 2.
  int32_t story = (id - 1) / 3 + 1;
  if (auto* t = Side_Topic.get()) t->SetText(IsStory(id) ? GameText::GetStageName(story) : GameText::LangMap(11210000));
  if (auto* db = SpriteDataBase::GetInstance().get())
    Photo(IsStory(id) ? db->GetStageSprite(story - 1) : db->GetRepeatSprite(StageDramaScript::GetMapId(id - 1) - 1));
  if (auto* t = Side_Reward.get()) {
    t->SetText(platform::TextFormat::Format("{0}", {VelkFormula::GetStageReward(id, pressed_Diff)}));
  }
  openSidePanel();
  if (IsStory(id)) SetupStoryPanel(story);
  else storyGoOut();
  // The cost is read for pressed_Id, not for id, so callers set pressed_Id to the same stage
  // first.
  if (auto* t = Side_FuelCost.get()) t->SetText(std::to_string(StaticHelper::GetStageFuelCost(pressed_Id)));
  Show(Side_DiffUI, false);
  Show(Side_PlayBtn, true);
}

// Fills the same panel as a stage does, but prices come from the challenge's own row and the
// difficulty buttons are shown.
void WorldMapScript::SetChallengePanel(int32_t n) {
  if (auto* t = Side_Topic.get()) t->SetText(GameText::GetChallengeName(n));
  if (auto* db = SpriteDataBase::GetInstance().get()) Photo(db->GetChallengeSprite(n - 1));
  if (auto* t = Side_Reward.get()) {
    t->SetText(platform::TextFormat::Format("{0}", {ChallengeReward(n, pressed_Diff)}));
  }
  if (auto* t = Side_FuelCost.get()) t->SetText(std::to_string(ChallengeFuel(n)));
  openSidePanel();
  Show(Side_DiffUI, true);
}

void WorldMapScript::PressDiff(int32_t d) {
  SoundHandler::BtnSound();
  SetDiff(d);
  for (int32_t i = 0; i < static_cast<int32_t>(Side_DiffBtn.size()); ++i) {
    // Sprite 0 marks the chosen button and 1 the others; difficulty 2 marks the button at index 1.
    if (auto* b = Side_DiffBtn[i].get()) b->ChangeSprite(i == d - 1 ? 0 : 1);
  }
}

void WorldMapScript::PressArena() {
  // pressed_Id and isChallenge keep their old values, which does no harm to the price because
  // PlayCost tests isArena first.
  isArena = true;
  DeSelectAll();
  SoundHandler::BtnSound();
  if (auto* t = Side_Topic.get()) t->SetText(GameText::LangMap(10000063));
  const int32_t r = platform::Random::IntRange(0, 10);
  if (auto* db = SpriteDataBase::GetInstance().get()) Photo(db->GetRepeatSprite(r));
  if (auto* t = Side_FuelCost.get()) t->SetText(std::to_string(kArenaFuel));
  if (auto* t = Side_Reward.get()) t->SetText("?");
  openSidePanel();
  Show(Side_DiffUI, false);
}

void WorldMapScript::PressExitSide() {
  SoundHandler::BtnSound();
  closeSidePanel();
  storyGoOut();
}

// PressPlay charges this amount, so it has to use the same sources as the cost label: the constant
// for the arena, the challenge row, or the stage rule.
int32_t WorldMapScript::PlayCost() const {
  if (isArena) return kArenaFuel;
  return isChallenge ? ChallengeFuel(pressed_Id) : StaticHelper::GetStageFuelCost(pressed_Id);
}

// Checks come first, then payment, then the change of scene. A refusal leaves the fuel as it was
// and the map open.
bool WorldMapScript::PressPlay() {
  SoundHandler::BtnSound();
  // The end point cannot be started.
  if (!isArena && !isChallenge && pressed_Id >= kEndStage) return false;
  int32_t cost = PlayCost();
  int32_t fuel = StaticHelper::GetPlayerFuel();
  RealRoomScript* room = RealRoomScript::GetInstance().get();
  if (fuel < cost) {
    // Too little fuel leads to the room's add-resource call instead of a start.
    if (room) room->PressAddRes(2);
    return false;
  }
  // The fuel read before payment shows whether the player was full. If so, the recovery time is
  // set to now, so that the wait counts from this spending and not from an older time. It is
  // stored as a day count with a fraction.
  if (fuel >= VelkFormula::GetPlayerMaxFuel()) {
    StaticHelper::GetUserSetting(UserKey::LastRecoverFuelTime_Id)->setDoubleValue(platform::Clock::Now().ToOADate());
  }
  StaticHelper::AddPlayerFuel(-cost);
  // The header is set up after the payment so that it can show the reduced fuel.
  if (room) room->SetupHeader();
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchOn();
  if (auto* player = PlayerController::GetInstance().get()) player->SwitchCamera(true);
  if (auto* run = FPSGameCanter::GetInstance().get()) {
    if (isArena) {
      run->Setup_Arena(0);
    } else {
      run->Setup(pressed_Id, pressed_Diff, isChallenge);
    }
  } else {
    platform::Log::Error("WorldMapScript: no stage run in the scene");
  }
  if (auto* base = TheBaseScript::GetInstance().get()) base->Switch(false);
  if (room) room->Switch(false);
  return true;
}

void WorldMapScript::openSidePanel() {
  // 50 is the open position; closeSidePanel returns to the 400 set in OnCreate.
  if (auto* s = Side_UI.get()) platform::Tweens::MoveAnchoredX(*s, 50.0f, 0.6f).SetEase(platform::Ease::OutCubic);
}

void WorldMapScript::closeSidePanel() {
  if (auto* s = Side_UI.get()) platform::Tweens::MoveAnchoredX(*s, 400.0f, 0.6f).SetEase(platform::Ease::InCubic);
}

// Slides the panel in without typing a speech; a missing panel counts as out at once.
void WorldMapScript::storyComeIn() {
  auto* s = StoryPanel_UI.get();
  if (!s) {
    Story_IsComeOut = true;
    return;
  }
  platform::Ref<WorldMapScript> self = *this;
  platform::Tweens::MoveAnchoredY(*s, -25.0f, 0.6f).SetEase(platform::Ease::OutCubic).OnComplete([self] {
    if (auto* m = self.get()) m->Story_IsComeOut = true;
  });
}

void WorldMapScript::storyGoOut() {
  // Cleared before the slide ends, so a speech asked for on the way out slides the panel in again
  // and does not type into a leaving panel.
  Story_IsComeOut = false;
  if (auto* s = StoryPanel_UI.get()) platform::Tweens::MoveAnchoredY(*s, -800.0f, 0.6f).SetEase(platform::Ease::InCubic);
}

}  // namespace game
