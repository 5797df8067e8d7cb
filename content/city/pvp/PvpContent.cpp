// The capture screens' and the leaderboards' stand-in canvases.
#include "PvpContent.h"

#include <string>

#include "UiBuild.h"
#include "city/ModelLayers.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/PvpSprites.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "platform/core/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGroup.h"

namespace content {
namespace {

using platform::Ref;
using platform::SceneObject;

// Puts every box at its parent's centre at 200 by 80. Callers that need another place or size set
// it on the box's UiRect afterwards.
SceneObject& Box(std::string name, SceneObject& parent) { return UiObject(std::move(name), parent, {0, 0}, {200, 80}); }

// A button put at its own place, with a picture so that a tap lands on it.
SceneObject& At(SceneObject& button, platform::Vec2 position) {
  button.Get<platform::UiRect>()->SetAnchoredPosition(position);
  // A picture the button already has is kept. Builders that store the picture in a panel's list
  // add it before calling At, so the stored one is the one that catches the tap.
  if (!button.Get<platform::Image>()) button.Add<platform::Image>();
  return button;
}
// A panel's root over the whole screen, catching the taps meant for what
// lies below it while it is open.
SceneObject& Cover(SceneObject& root) {
  // The stretch comes first because Box gives only 200 by 80; the picture then covers the whole
  // screen and not just the middle of it.
  FullScreen(root);
  root.Add<platform::Image>();
  return root;
}
// Cell i of a grid of four columns.
platform::Vec2 Cell(int32_t i, float top, float step = 150) {
  // Columns stand at x -270, -90, 90 and 270, and each full row of four moves down by step. With
  // top 300 and step 150, i = 5 is column 1 of row 1, which gives (-90, 150). The row comes from
  // an integer division, so the cast to float has to stay outside it.
  return {-270.0f + 180.0f * static_cast<float>(i % 4), top - step * static_cast<float>(i / 4)};
}
constexpr platform::Vec2 kCloseAt{300, 520};

// Differs from Box in that it sets the starting visibility and returns a Ref, ready for a
// handler's field. Dereference the result to hang children on it.
Ref<SceneObject> Group(std::string name, SceneObject& parent, bool shown = true) {
  SceneObject& o = Box(std::move(name), parent);
  o.SetActive(shown);
  return Ref<SceneObject>(o);
}

// Fills both the listed rows and the player's own row, so a part added here appears in both. The
// attacker and defender parts sit in separate groups and only the attacker's starts shown; a
// defender row needs both groups switched.
void FillRankRow(game::CaptureViewRankBoxData& row) {
  SceneObject& o = row.object();
  row.frame = Picture("Frame", o);
  row.rankText = Text("Rank", o);
  row.iconImage = Picture("Icon", o);
  row.nameText = Text("Name", o);
  row.levelText = Text("Level", o);
  row.attackerGroup = Group("Attacker", o);
  row.attackText = Text("Attack", *row.attackerGroup);
  row.defenderGroup = Group("Defender", o, false);
  // The count comes from the row's own array, so this loop follows if the array changes size. The
  // icons and the power text are children of the defender group and hide with it.
  for (size_t k = 0; k < row.defenderIcons.size(); ++k) row.defenderIcons[k] = Picture("Defender_" + std::to_string(k), *row.defenderGroup);
  row.dpText = Text("Dp", *row.defenderGroup);
}

// A template because two unrelated panel types use it, the capture leaderboard and the settings
// leaderboard. Each must have selectCharacterIconView, selectCharacterIconGroup and
// ChangeCharacterIconButton(icon); a panel lacking one of them fails to compile.
template <typename Panel>
void IconSelector(Panel& panel, SceneObject& root) {
  SceneObject& view = Cover(Box("SelectIcon", root));
  panel.selectCharacterIconView = Ref<SceneObject>(view);
  panel.selectCharacterIconGroup = Group("Group", view);
  // The word template is required here: the type of the field depends on Panel, so without it the
  // compiler would read the angle bracket as a comparison.
  panel.selectCharacterIconGroup->template Get<platform::UiRect>()->SetSize({720, 1000});
  // Twelve icons make three rows of four at y 300, 150 and 0, so icon 11 stands at (270, 0). Each
  // button captures its number by value, and that number is what the panel receives as the chosen
  // icon.
  for (int32_t icon = 0; icon < 12; ++icon)
    At(ButtonOf("Icon_" + std::to_string(icon), *panel.selectCharacterIconGroup, panel,
                [icon](auto& p) { p.ChangeCharacterIconButton(icon); }),
       Cell(icon, 300));
  // The view has its own hidden flag besides the panel's, so opening the panel does not bring the
  // icon choice up with it.
  view.SetActive(false);
}

// Builds the capture leaderboard as a covering root that carries the handler, a group with the
// rows and buttons, and the icon selector as the group's sibling. The root itself is hidden at the
// end, so the whole panel is off until something activates it.
game::CaptureViewRankHandler& BuildCaptureRank(SceneObject& parent) {
  SceneObject& root = Cover(Box("CaptureRank", parent));
  auto& panel = root.Add<game::CaptureViewRankHandler>();
  SceneObject& group = Box("Group", root);
  panel.group = Ref<SceneObject>(group);
  for (int32_t i = 0; i < 20; ++i) {
    auto& row = Box("Row_" + std::to_string(i), group).Add<game::CaptureViewRankBoxData>();
    FillRankRow(row);
    // The twenty list rows start hidden, while the player's own row built below keeps its shown
    // state.
    row.object().SetActive(false);
    panel.boxes.emplace_back(row);
  }
  panel.playerData = Ref<game::CaptureViewRankBoxData>(Box("Own", group).Add<game::CaptureViewRankBoxData>());
  FillRankRow(*panel.playerData);
  panel.loadingImage = Picture("Loading", group);
  panel.loadingImage->object().SetActive(false);
  panel.frameBackground = Picture("Background", group);
  // The two pairs share one line at y 480: the view buttons at x -270 and -90, the board buttons
  // at 90 and 270. A third of either kind would run into its neighbour or past the grid's last
  // column.
  for (int32_t v = 0; v < 2; ++v) {
    SceneObject& b = ButtonOf("View_" + std::to_string(v), group, panel, [v](auto& p) { p.PressedViewButton(v); });
    // The picture goes on before At is called, so At finds it and adds none of its own, and the
    // panel's list points at the button's visible face.
    panel.viewButtons.emplace_back(b.Add<platform::Image>());
    At(b, {-270.0f + 180.0f * static_cast<float>(v), 480});
    SceneObject& s = ButtonOf("Board_" + std::to_string(v), group, panel, [v](auto& p) { p.PressedSubViewButton(v); });
    panel.supButtons.emplace_back(s.Add<platform::Image>());
    At(s, {90.0f + 180.0f * static_cast<float>(v), 480});
  }
  panel.subColors = {platform::Color(1, 0.4f, 0.3f, 1), platform::Color(0.3f, 0.6f, 1, 1)};
  panel.globleColor = platform::Color(0.3f, 0.6f, 1, 1);
  panel.LocalColor = platform::Color(1, 0.8f, 0.2f, 1);
  panel.disableColor = platform::Color(0.5f, 0.5f, 0.5f, 1);
  panel.yourFrameColor = platform::Color(1, 1, 0.4f, 1);
  At(ButtonOf("Close", group, panel, [](auto& p) { p.CloseButton(); }), kCloseAt);
  At(ButtonOf("ChooseIcon", group, panel, [](auto& p) { p.StartSelectCharacterIconButton(); }), {-270, -520});
  IconSelector(panel, root);
  // Has to follow IconSelector, which sets selectCharacterIconGroup; before that call the
  // reference is empty and this line would dereference nothing.
  At(ButtonOf("CloseIcon", *panel.selectCharacterIconGroup, panel, [](auto& p) { p.CloseSelectCharacterButton(); }),
     {300, 450});
  root.SetActive(false);
  return panel;
}

// The tips hang on tipsParent and not on the log's root, because that root is hidden while the log
// is closed and would hide them too. The capture screen passes its own group, so the tips can show
// over the map.
game::CaptureViewBattleLogHandler& BuildBattleLog(SceneObject& parent, SceneObject& tipsParent) {
  SceneObject& root = Cover(Box("BattleLog", parent));
  auto& log = root.Add<game::CaptureViewBattleLogHandler>();
  SceneObject& group = Box("Group", root);
  log.group = Ref<SceneObject>(group);
  SceneObject& list = Box("List", group);
  log.scrollRectOption = Ref<SceneObject>(list);
  // The log is built with a single hidden row, unlike the leaderboards with their twenty, and the
  // list that holds it is handed to the handler as scrollRectOption.
  auto& row = Box("Row", list).Add<game::CaptureViewBattleLogBoxData>();
  SceneObject& o = row.object();
  row.frame = Picture("Frame", o);
  row.playerIcon = Picture("Icon", o);
  row.titleText = Text("Title", o);
  row.nameText = Text("Name", o);
  row.levelText = Text("Level", o);
  row.timeText = Text("Time", o);
  // Win, lose, new and score groups all start shown, so whoever fills the row has to switch off
  // those that do not apply. The score text is a child of the score group and goes with it.
  row.winGroup = Group("Win", o);
  row.loseGroup = Group("Lose", o);
  row.newGroup = Group("New", o);
  row.attackScoreGroup = Group("Score", o);
  row.scoreText = Text("ScoreText", *row.attackScoreGroup);
  o.SetActive(false);
  log.boxes.emplace_back(row);
  log.attackerNameColor = platform::Color(1, 0.4f, 0.3f, 1);
  log.defenderNameColor = platform::Color(0.3f, 0.6f, 1, 1);
  log.tips = Group("LogTips", tipsParent, false);
  At(ButtonOf("Close", group, log, [](auto& l) { l.CloseButton(); }), kCloseAt);
  At(ButtonOf("Clear", group, log, [](auto& l) { l.ClearBattleLogButton(); }), {-270, 520});
  root.SetActive(false);
  return log;
}

// Builds the twelve defender boxes, the detail panel below them and the close button. The boxes
// and the detail panel each carry their own component, and their buttons are bound to that
// component and not to the roster.
game::CaptureViewDefenderHandler& BuildRoster(SceneObject& parent) {
  SceneObject& root = Cover(Box("Defenders", parent));
  auto& roster = root.Add<game::CaptureViewDefenderHandler>();
  SceneObject& group = Box("Group", root);
  roster.group = Ref<SceneObject>(group);
  for (int32_t i = 0; i < 12; ++i) {
    SceneObject& holder = Box("Holder_" + std::to_string(i), group);
    // The holder carries the grid place and the box sits at its centre, so the box's own position
    // is an offset inside its cell. With top 480 and step 130 the rows stand at y 480, 350 and
    // 220.
    holder.Get<platform::UiRect>()->SetAnchoredPosition(Cell(i, 480, 130));
    SceneObject& o = Box("Box", holder);
    auto& box = o.Add<game::CaptureViewDefenderBoxData>();
    box.iconImage = Picture("Icon", o);
    box.levelText = Text("Level", o);
    // Placing the button at (0, 0) changes nothing by itself; At is called here for the picture it
    // adds, without which a tap would not land.
    box.selectButton = Ref<SceneObject>(At(ButtonOf("Select", o, box, [](auto& b) { b.SelectButton(); }), {0, 0}));
    box.infoGroup = Group("Info", o);
    box.lockedGroup = Group("Locked", o, false);
    box.selectedLayer = Group("Selected", o);
    roster.boxes.emplace_back(box);
  }
  roster.selectedImage = Group("SelectedFrame", group);
  SceneObject& d = Box("Detail", group);
  // With a centred pivot the panel reaches from y -400 to -100, clear of the lowest row of boxes
  // at y 220.
  d.Get<platform::UiRect>()->SetAnchoredPosition({0, -250});
  d.Get<platform::UiRect>()->SetSize({600, 300});
  auto& detail = d.Add<game::CaptureViewDefenderDetailBox>();
  NameModelLayer(game::CaptureViewDefenderDetailBox::kModelLayer);
  detail.nameText = Text("Name", d);
  detail.defenderGroup = Group("Model", d);
  detail.levelText = Text("Level", d);
  detail.dpText = Text("Dp", d);
  // Both bars start with no width and a height of 20, so nothing of them shows until a width is
  // set.
  detail.baseDpBar = Ref<platform::UiRect>(*UiObject("BaseBar", d, {0, 0}, {0, 20}).Get<platform::UiRect>());
  detail.extraDpBar = Ref<platform::UiRect>(*UiObject("ExtraBar", d, {0, 0}, {0, 20}).Get<platform::UiRect>());
  // One button serves both unlocking and levelling up. Its caption, cost icon and cost text are
  // its children, so hiding unlockButton removes them all together.
  SceneObject& button = At(ButtonOf("Unlock", d, detail, [](auto& b) { b.LevelUpAndUnlockButton(); }), {200, -100});
  detail.unlockButton = Ref<SceneObject>(button);
  detail.functionText = Text("Function", button);
  detail.costIcon = Picture("CostIcon", button);
  detail.costText = Text("Cost", button);
  detail.lockedGroup = Group("Locked", d, false);
  detail.lockedText = Text("LockedText", *detail.lockedGroup);
  roster.detailBox = Ref<game::CaptureViewDefenderDetailBox>(detail);
  At(ButtonOf("Close", group, roster, [](auto& r) { r.CloseButton(); }), kCloseAt);
  root.SetActive(false);
  return roster;
}

// Builds the defender team's panel and the selector that picks its members. The two handlers refer
// to each other, so the team is filled first, the selector next, and the links are set once both
// exist.
game::CaptureViewTeamHandler& BuildTeam(SceneObject& parent) {
  SceneObject& root = Cover(Box("Team", parent));
  auto& team = root.Add<game::CaptureViewTeamHandler>();
  NameModelLayer(game::CaptureViewTeamHandler::kModelLayer);
  SceneObject& group = Box("Group", root);
  team.group = Ref<SceneObject>(group);
  // Makes the same parts for the four slots and the boss. The written return type matters: with a
  // deduced one the lambda would return the component by value, and the lists would refer to a
  // copy outside the scene.
  auto slot = [&](std::string name, platform::Vec2 at) -> game::CaptureViewTeamBoxData& {
    SceneObject& o = Box(std::move(name), group);
    o.Get<platform::UiRect>()->SetAnchoredPosition(at);
    auto& box = o.Add<game::CaptureViewTeamBoxData>();
    box.iconImage = Picture("Icon", o);
    box.levelGroup = Group("LevelGroup", o);
    box.levelText = Text("Level", *box.levelGroup);
    box.modelGroup = Group("Model", o);
    box.selectButton = Ref<SceneObject>(At(ButtonOf("Select", o, box, [](auto& b) { b.SelectButton(); }), {0, 0}));
    return box;
  };
  // All four indexes fall in the grid's first row, so the slots stand side by side at y 200, with
  // the boss above them at y 420.
  for (int32_t i = 0; i < 4; ++i) team.boxes.emplace_back(slot("Slot_" + std::to_string(i), Cell(i, 200)));
  team.bossBox = Ref<game::CaptureViewTeamBoxData>(slot("Boss", {0, 420}));
  team.totalDpText = Text("TotalDp", group);
  team.bossDpText = Text("BossDp", group);
  team.defenderDpText = Text("DefenderDp", group);
  team.levelUpBossCoinText = Text("BossPrice", group);
  team.levelupBossButton =
      Ref<SceneObject>(At(ButtonOf("LevelUpBoss", group, team, [](auto& t) { t.LevelUpBossButton(); }), {-150, -400}));
  team.upgradeMaxBossButton = Ref<SceneObject>(
      At(ButtonOf("UpgradeBossMax", group, team, [](auto& t) { t.UpgradeBossMaxLevelButton(); }), {150, -400}));
  At(ButtonOf("Close", group, team, [](auto& t) { t.CloseButton(); }), kCloseAt);
  // The selector hangs on the root beside the team's group, with a cover of its own that catches
  // taps meant for the team's buttons while it is open.
  SceneObject& selectorRoot = Cover(Box("Selector", root));
  auto& selector = selectorRoot.Add<game::CaptureViewTeamSelectHandler>();
  SceneObject& selectorGroup = Box("Group", selectorRoot);
  selector.group = Ref<SceneObject>(selectorGroup);
  for (int32_t i = 0; i < 12; ++i) {
    SceneObject& holder = Box("Holder_" + std::to_string(i), selectorGroup);
    holder.Get<platform::UiRect>()->SetAnchoredPosition(Cell(i, 400));
    SceneObject& o = Box("Box", holder);
    auto& box = o.Add<game::CaptureViewTeamSelectBoxData>();
    box.iconImage = Picture("Icon", o);
    box.dpText = Text("Dp", o);
    box.selectButton = Ref<SceneObject>(At(ButtonOf("Select", o, box, [](auto& b) { b.SelectButton(); }), {0, 0}));
    box.selectedGroup = Group("Selected", o, false);
    // The order number is a child of the selected group, so a box that is not selected shows no
    // number.
    box.orderIndexText = Text("Order", *box.selectedGroup);
    selector.boxes.emplace_back(box);
  }
  At(ButtonOf("Confirm", selectorGroup, selector, [](auto& s) { s.ConfirmButton(); }), {0, -450});
  At(ButtonOf("Close", selectorGroup, selector, [](auto& s) { s.CloseButton(); }), kCloseAt);
  // The links run both ways: the team reaches the selector through selectHandler, and the selector
  // reaches the team through teamHandler. Setting only one leaves the other side with an empty
  // reference.
  selector.teamHandler = Ref<game::CaptureViewTeamHandler>(team);
  team.selectHandler = Ref<game::CaptureViewTeamSelectHandler>(selector);
  // The selector's root is switched off in its own right, so activating the team's root later
  // leaves the selector closed.
  selectorRoot.SetActive(false);
  root.SetActive(false);
  return team;
}

}  // namespace

// Builds the map under a root with two siblings: the group with the map itself, and Panels with
// the four covering panels. The handler sits on the root, and the locations' buttons are bound to
// their own boxes while the bottom row is bound to the map.
game::CaptureViewHandler& BuildCaptureScreen(SceneObject& parent) {
  SceneObject& root = FullScreen(UiObject("CaptureView", parent, {0, 0}, kScreenPanel));
  auto& map = root.Add<game::CaptureViewHandler>();
  SceneObject& group = FullScreen(UiObject("Group", root, {0, 0}, kScreenPanel));
  map.group = Ref<SceneObject>(group);
  group.Add<platform::Image>();  // the open map lies over the HUD
  map.coinText = Text("Coin", group);
  map.diamondText = Text("Diamond", group);
  map.layerGroup = Group("Layer", group);
  map.attackIcon = game::PvpSprites::Get("OtherIcon/OtherIcon", "attackIcon");
  for (int32_t i = 0; i < 4; ++i) {
    SceneObject& o = Box("Location_" + std::to_string(i), group);
    // Even indexes go left and odd ones right, the first two above the others: 0 at (-180, 250), 1
    // at (180, 250), 2 at (-180, -120) and 3 at (180, -120).
    o.Get<platform::UiRect>()->SetAnchoredPosition({i % 2 == 0 ? -180.0f : 180.0f, i < 2 ? 250.0f : -120.0f});
    o.Get<platform::UiRect>()->SetSize({320, 300});
    auto& box = o.Add<game::CaptureViewMapDataBox>();
    box.dialogGroup = Group("Dialog", o);
    box.mapImage = Picture("Map", o);
    box.otherPlayerGroup = Group("Other", o);
    box.playerIcon = Picture("Icon", *box.otherPlayerGroup);
    box.nameText = Text("Name", *box.otherPlayerGroup);
    box.levelText = Text("Level", *box.otherPlayerGroup);
    box.defensePowerText = Text("Dp", *box.otherPlayerGroup);
    // A location starts in the look of one held by another player: that group is shown, while the
    // owner's and the time group are hidden.
    box.ownerGroup = Group("Owner", o, false);
    box.timeGroup = Group("Time", o, false);
    box.timeImage = Picture("TimeImage", *box.timeGroup);
    box.timeText = Text("TimeText", *box.timeGroup);
    // One of the two shows at a time, at the same place.
    box.actionButtonAttack = Ref<SceneObject>(At(ButtonOf("Attack", o, box, [](auto& b) { b.ActionButton(); }), {0, -110}));
    // Both buttons call ActionButton without an argument, so the box has to tell the two cases
    // apart by its own state and not by which button was tapped.
    box.actionButtonDiamond = Ref<SceneObject>(At(ButtonOf("Diamond", o, box, [](auto& b) { b.ActionButton(); }), {0, -110}));
    map.boxes.emplace_back(box);
  }
  // Panels is a sibling of the group and stays active when the group hides. The panels are closed
  // by the hidden flags on their own roots, which the builders below set.
  SceneObject& panels = FullScreen(UiObject("Panels", root, {0, 0}, kScreenPanel));
  // The panels are built before the buttons, but the buttons do not capture them: each lambda
  // looks its handler up in the map when tapped and does nothing if the reference is empty.
  map.battleLogHandler = Ref<game::CaptureViewBattleLogHandler>(BuildBattleLog(panels, group));
  map.defenderHandler = Ref<game::CaptureViewDefenderHandler>(BuildRoster(panels));
  map.teamHandler = Ref<game::CaptureViewTeamHandler>(BuildTeam(panels));
  map.rankHandler = Ref<game::CaptureViewRankHandler>(BuildCaptureRank(panels));
  At(ButtonOf("Log", group, map, [](auto& m) { if (m.battleLogHandler) m.battleLogHandler->OpenButton(); }),
     {-270, -480});
  map.defenderButton = Ref<SceneObject>(At(ButtonOf("DefenderButton", group, map,
                                                    [](auto& m) {
                                                      if (m.defenderHandler) m.defenderHandler->OpenButton();
                                                    }),
                                           {-90, -480}));
  map.teamButton = Ref<SceneObject>(At(ButtonOf("TeamButton", group, map,
                                                [](auto& m) {
                                                  if (m.teamHandler) m.teamHandler->OpenButton();
                                                }),
                                       {90, -480}));
  map.rankButton = Ref<SceneObject>(At(ButtonOf("RankButton", group, map,
                                                [](auto& m) {
                                                  if (m.rankHandler) m.rankHandler->StartButton();
                                                }),
                                       {270, -480}));
  At(ButtonOf("VideoRefresh", group, map, [](auto& m) { m.VideoToRefreshPvpButton(); }), {0, -380});
  At(ButtonOf("Close", group, map, [](auto& m) { m.CloseButton(); }), kCloseAt);
  // The world button lives on the HUD, beside the tower's; it opens this screen.
  SceneObject& world = At(ButtonOf("PvpWorldButton", parent, map, [](auto& m) { m.OpenButton(); }), {-300, -360});
  map.pvpWorldButton = Ref<SceneObject>(world);
  // Closed until opened: the screen hides, its object stays shown, so the
  // handler is made with the scene (its instance) and first runs at once
  // (the world button's sprite and rules).
  group.SetActive(false);
  return map;
}

game::CapturePvpResultHandler& BuildCapturePvpResult(SceneObject& parent) {
  SceneObject& root = UiObject("CapturePvpResult", parent, {0, 0}, kScreenPanel);
  auto& result = root.Add<game::CapturePvpResultHandler>();
  SceneObject& group = UiObject("Group", root, {0, 0}, kScreenPanel);
  result.group = Ref<SceneObject>(group);
  // The frame starts 600 wide with no height. The texts, icons and close button are its children
  // and are placed relative to it, so a change to the frame moves them as well.
  SceneObject& frame = UiObject("Frame", group, {0, 0}, {600, 0});
  result.frame = Ref<platform::UiRect>(*frame.Get<platform::UiRect>());
  result.canvasGroup = Ref<platform::UiGroup>(frame.Add<platform::UiGroup>());
  // Win and lose both start hidden, so neither outcome shows until one of them is switched on.
  result.winGroup = Group("Win", frame, false);
  result.loseGroup = Group("Lose", frame, false);
  result.playerIcon = Picture("PlayerIcon", frame);
  result.playerName = Text("PlayerName", frame);
  result.playerLevel = Text("PlayerLevel", frame);
  result.enemyIcon = Picture("EnemyIcon", frame);
  result.enemyName = Text("EnemyName", frame);
  result.enemyLevel = Text("EnemyLevel", frame);
  result.vsText = Group("Vs", frame);
  result.rewardText = Text("Reward", frame);
  At(ButtonOf("Close", frame, result, [](auto& r) { r.CloseButton(); }), {0, -150});
  // Only the group is hidden. The handler is on the root, which stays active, so it can run and
  // show the group later.
  group.SetActive(false);
  return result;
}

game::SettingViewHandler& BuildSettingView(SceneObject& parent) {
  SceneObject& root = FullScreen(UiObject("SettingView", parent, {0, 0}, kScreenPanel));
  auto& settings = root.Add<game::SettingViewHandler>();
  SceneObject& group = FullScreen(UiObject("Group", root, {0, 0}, kScreenPanel));
  settings.group = Ref<SceneObject>(group);
  SceneObject& panelRoot = Cover(Box("Leaderboards", group));
  auto& panel = panelRoot.Add<game::SettingViewRankHandler>();
  SceneObject& content = Box("Group", panelRoot);
  panel.group = Ref<SceneObject>(content);
  // The return type is written out for the same reason as the team's slot: the callers need a
  // reference to the component in the scene and not a copy of it.
  auto row = [&](std::string name) -> game::SettingViewTopRankBoxData& {
    SceneObject& o = Box(std::move(name), content);
    auto& box = o.Add<game::SettingViewTopRankBoxData>();
    box.frame = Picture("Frame", o);
    box.rankText = Text("Rank", o);
    box.IconImage = Picture("Icon", o);
    box.nameText = Text("Name", o);
    box.valueText = Text("Value", o);
    return box;
  };
  for (int32_t i = 0; i < 20; ++i) {
    auto& box = row("Row_" + std::to_string(i));
    box.object().SetActive(false);
    panel.boxes.emplace_back(box);
  }
  panel.playerData = Ref<game::SettingViewTopRankBoxData>(row("Own"));
  panel.loadingImage = Picture("Loading", content);
  panel.loadingImage->object().SetActive(false);
  panel.backgroundImage = Picture("Background", content);
  panel.frameBackground = Picture("FrameBackground", content);
  for (int32_t v = 0; v < 2; ++v) {
    SceneObject& b = ButtonOf("View_" + std::to_string(v), content, panel, [v](auto& p) { p.PressedViewButton(v); });
    panel.viewButtons.emplace_back(b.Add<platform::Image>());
    At(b, {-180.0f + 360.0f * static_cast<float>(v), 520});
  }
  for (int32_t s = 0; s < 4; ++s) {
    SceneObject& b = ButtonOf("Board_" + std::to_string(s), content, panel, [s](auto& p) { p.PressedSubViewButton(s); });
    panel.supButtons.emplace_back(b.Add<platform::Image>());
    // Four boards fill exactly the grid's first row, at y 480 just under the two view buttons at y
    // 520. A fifth would wrap to y 330.
    At(b, Cell(s, 480));
  }
  panel.disableColor = platform::Color(0.5f, 0.5f, 0.5f, 1);
  panel.yourFrameColor = platform::Color(1, 1, 0.4f, 1);
  At(ButtonOf("Close", content, panel, [](auto& p) { p.CloseButton(); }), {300, 520});
  At(ButtonOf("ChooseIcon", content, panel, [](auto& p) { p.StartSelectCharacterIconButton(); }), {-270, -520});
  // Passing panelRoot as the parent puts the icon choice inside the leaderboard panel, so it
  // disappears with the panel.
  IconSelector(panel, panelRoot);
  // The button belongs to the panel but hangs on the settings' group, since the panel's own root
  // starts hidden and a button inside it could never be tapped to open it.
  At(ButtonOf("OpenLeaderboards", group, panel, [](auto& p) { p.StartButton(); }), {0, 0});
  settings.rankHandler = Ref<game::SettingViewRankHandler>(panel);
  // Two separate flags: showing the group opens the settings with the leaderboards still closed,
  // and the leaderboards' root needs to be activated on its own.
  panelRoot.SetActive(false);
  group.SetActive(false);
  return settings;
}

// Each template is a builder that runs on the root it is given. The handler the builder returns is
// dropped here; only code that calls a builder directly uses it.
void RegisterPvpContent() {
  RegisterScreenTemplate(std::string(kCaptureViewTemplate), [](SceneObject& root) { BuildCaptureScreen(root); });
  RegisterScreenTemplate(std::string(kCapturePvpResultTemplate),
                         [](SceneObject& root) { BuildCapturePvpResult(root); });
  RegisterScreenTemplate(std::string(kSettingViewTemplate), [](SceneObject& root) { BuildSettingView(root); });
}

}  // namespace content
