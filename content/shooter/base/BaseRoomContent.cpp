#include "shooter/base/BaseRoomContent.h"

#include <string>

#include "UiBuild.h"
#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "platform/ui/Button.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/worldmap/MapPointScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace content {
namespace {

using platform::SceneObject;

// Holders per region: 54, 41, 41 and 25 stages, 161 in all.
constexpr int kHolders[game::WorldMapScript::kRegions] = {54, 41, 41, 25};

void BuildWorldMap(SceneObject& root) {
  root.SetName("WorldMap");
  auto& map = root.Add<game::WorldMapScript>();
  map.page = root;
  map.MoveMap = UiObject("MoveMap", root, {0, 0}, {1334, 750}).Add<platform::UiRect>();
  map.BigMap = UiObject("BigMap", map.MoveMap->object(), {0, 0}, {1334, 750});
  auto& tpl = UiObject("TheMapItem", root, {0, 0}, {60, 60});
  auto& point = tpl.Add<game::MapPointScript>();
  point.Tick = UiObject("Tick", tpl, {0, 0}, {30, 30});
  point.Star = UiObject("Star", tpl, {0, 0}, {30, 30});
  point.Lock = UiObject("Lock", tpl, {0, 0}, {30, 30});
  point.Boss = UiObject("Boss", tpl, {0, 0}, {30, 30});
  point.Ring = UiObject("Ring", tpl, {0, 0}, {70, 70});
  point.theButton = tpl.Add<platform::Button>();
  tpl.SetActive(false);
  map.TheMapItem = tpl;
  for (int r = 0; r < game::WorldMapScript::kRegions; ++r) {
    auto& parent = UiObject("WorldMap_MapParent" + std::to_string(r + 1), *map.BigMap, {0, 0}, {1334, 750});
    map.MapParent[r] = parent;
    map.LineParent[r] = UiObject("Line_parent" + std::to_string(r + 1), *map.BigMap, {0, 0}, {1334, 750});
    // Only stage holders live under a point parent: their count is the next region's offset.
    map.Home.push_back(UiObject("Home" + std::to_string(r + 1), *map.BigMap, {0, 0}, {80, 80}));
    map.TheStar.push_back(UiObject("TheStar" + std::to_string(r + 1), root, {-600.0f + 40.0f * r, 340}, {30, 30}));
    for (int k = 1; k <= kHolders[r]; ++k) {
      // A winding path of points, ten to a row.
      float x = -600.0f + 120.0f * ((k - 1) % 10);
      float y = 300.0f - 110.0f * ((k - 1) / 10);
      UiObject("Point (" + std::to_string(k) + ")", parent, {x, y}, {60, 60});
    }
  }
  auto& challenges = UiObject("WorldMap_RepeatParent", *map.BigMap, {0, 0}, {1334, 750});
  map.WorldMap_RepeatParent = challenges;
  for (int n = 1; n <= 3; ++n) UiObject("R" + std::to_string(n), challenges, {500, 200.0f - 120.0f * n}, {60, 60});
  map.PlaneBtn.push_back(UiObject("PlaneBtn", root, {600, -300}, {100, 60}));
  map.ArenaBtn.push_back(UiObject("ArenaBtn", root, {600, -200}, {100, 60}));
  map.warningPanel = UiObject("warningPanel", root, {0, 330}, {400, 40});
  map.worldBtn = UiObject("worldBtn", root, {0, -300}, {120, 60}).Add<platform::UiRect>();
  auto& side = UiObject("Side_UI", root, {400, 0}, {400, 600});
  map.Side_UI = side.Add<platform::UiRect>();
  map.Side_Topic = UiLabel("Side_Topic", side, {0, 250}, {360, 40}, "");
  map.Side_Reward = UiLabel("Side_Reward", side, {0, -150}, {360, 40}, "");
  map.Side_FuelCost = UiLabel("Side_FuelCost", side, {0, -200}, {360, 40}, "");
  map.Side_DiffUI = UiObject("Side_DiffUI", side, {0, -50}, {360, 60});
  map.Side_PlayBtn = UiObject("Side_PlayBtn", side, {0, -260}, {200, 60});
  map.StoryPanel_UI = UiObject("StoryPanel_UI", root, {0, -800}, {1200, 200}).Add<platform::UiRect>();
}

void BuildDisplayPanel(SceneObject& root) {
  root.SetName("DisplayPanel");
  auto& panel = root.Add<game::DisplayPanelScript>();
  panel.Name = UiLabel("Name", root, {0, 260}, {400, 40}, "");
  panel.Quantity_UI = UiObject("Quantity_UI", root, {150, 200}, {100, 40});
  panel.Quantity_Amount = UiLabel("Quantity_Amount", *panel.Quantity_UI, {0, 0}, {100, 40}, "");
  panel.weapon_UI = UiObject("weapon_UI", root, {0, 100}, {400, 200});
  panel.weapon_Damage = UiLabel("weapon_Damage", *panel.weapon_UI, {0, 60}, {300, 30}, "");
  panel.weapon_UI_nextLv = UiObject("weapon_UI_nextLv", *panel.weapon_UI, {150, 60}, {100, 30});
  panel.weapon_NextDamage = UiLabel("weapon_NextDamage", *panel.weapon_UI_nextLv, {0, 0}, {100, 30}, "");
  panel.upgrade_UI = UiObject("upgrade_UI", root, {0, -150}, {400, 80});
  panel.upgrade_Cost = UiLabel("upgrade_Cost", *panel.upgrade_UI, {-100, 0}, {150, 30}, "");
  panel.upgrade_Time = UiLabel("upgrade_Time", *panel.upgrade_UI, {100, 0}, {150, 30}, "");
  panel.purchase_UI = UiObject("purchase_UI", root, {0, -150}, {400, 80});
  panel.purchase_Cost = UiLabel("purchase_Cost", *panel.purchase_UI, {0, 0}, {150, 30}, "");
  panel.progress_UI = UiObject("progress_UI", root, {0, -250}, {400, 80});
  for (int k = 0; k < 4; ++k) {
    auto& box = UiObject("progress_Box" + std::to_string(k), *panel.progress_UI, {-150.0f + 100.0f * k, 0}, {90, 60});
    panel.progress_Time[k] = UiLabel("progress_Time", box, {0, -20}, {90, 20}, "");
  }
  panel.progress_Skip = UiObject("progress_Skip", *panel.progress_UI, {200, 0}, {80, 40});
  panel.progress_SkipCost = UiLabel("progress_SkipCost", *panel.progress_Skip, {0, 0}, {80, 40}, "");
}

void BuildShopConfirm(SceneObject& root) {
  root.SetName("ShopConfirm");
  auto& popup = root.Add<game::ShopConfirmScript>();
  popup.Title = UiLabel("Title", root, {0, 150}, {400, 40}, "");
  popup.Des = UiLabel("Des", root, {0, 80}, {400, 60}, "");
  popup.ReturnCoin = UiLabel("ReturnCoin", root, {0, 0}, {200, 40}, "");
  auto& gem = UiObject("NeedGemBox", root, {0, 0}, {200, 40});
  popup.NeedGem = UiLabel("NeedGem", gem, {0, 0}, {200, 40}, "");
  popup.ConfirmBtn = UiObject("ConfirmBtn", root, {-100, -120}, {160, 60});
  popup.CancelBtn = UiObject("CancelBtn", root, {100, -120}, {160, 60});
}

}  // namespace

void RegisterBaseRoomTemplates() {
  platform::Assets::RegisterTemplate(game::ResourcePaths::kWorldMapTemplate, BuildWorldMap);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kDisplayPanelTemplate, BuildDisplayPanel);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kShopConfirmTemplate, BuildShopConfirm);
}

}  // namespace content
