#pragma once
// The town map screen: a mini map of the current town under a second camera
// (dragged and pinched), the big map of the ten grid positions with a point
// per position and lines between linked ones, from which the town info page
// opens, and tabs for the profile, shop, options and skill pages. It also
// picks the street guide line's next mission target.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"

namespace game {

class CityInfoPageScript;
class IAPShopScript;
class NewOptionScript;
class ProfilePageScript;
class SkillPageScript;
class MakeLine2D;
class MiniMap;
class NewMapPointScript;
class SpriteChooser;
class UserCity;

class BigMapViewScript : public platform::Component {
 public:
  inline static platform::Ref<BigMapViewScript> instance;
  static platform::Ref<BigMapViewScript> GetInstance() { return instance; }

  platform::Ref<platform::UiRect> Black;
  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> BigMap;
  platform::Ref<platform::UiRect> SmallMap;
  platform::Ref<platform::SceneObject> MapPoint_Parent;
  platform::Ref<platform::SceneObject> MapPoint_Pf;
  platform::Ref<platform::SceneObject> Line_Parent;
  platform::Ref<MakeLine2D> Line_pf;
  platform::Ref<platform::SceneObject> MiddleTemp;
  platform::Ref<MiniMap> minimap;
  platform::Ref<MiniMap> minimap_small;
  platform::Ref<platform::Camera> CamII;
  platform::Ref<platform::ScrollView> MiniScroll;
  platform::Ref<platform::UiRect> tipsBtn;
  platform::Ref<platform::UiRect> tipsList;
  // The pages the tabs show; any may be missing.
  platform::Ref<ProfilePageScript> profilePage;
  platform::Ref<CityInfoPageScript> cityInfoPage;
  platform::Ref<IAPShopScript> IAPPage;
  platform::Ref<NewOptionScript> OptionPage;
  platform::Ref<SkillPageScript> SkillPage;

  std::map<int32_t, platform::Ref<NewMapPointScript>> pointList;
  std::vector<platform::Ref<MakeLine2D>> lineList;
  std::map<int32_t, std::vector<platform::Ref<SpriteChooser>>> pathDesList;
  bool isFirstTime = true;
  bool isCityInfo = false;
  bool tipsListOpened = false, tipsListOpening = false;
  int32_t fingerDown = 0;
  platform::Vec3 finger1pos, finger2pos;
  float fingerDis = 0;
  float camSize = 0;
  bool goTo3D = false;
  platform::Vec3 plusPos;

  // The big map's lines, from one grid position to another; a line leads to its second.
  static constexpr int32_t kLines[11][2] = {{1, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 6},
                                             {6, 7}, {7, 8}, {7, 9}, {8, 10}, {9, 10}};
  static constexpr float kCoverSeconds = 0.4f, kTipsSeconds = 0.5f, kTipsOpenY = 4128, kTipsClosedY = 3629;
  static constexpr float kLineWidth = 22;

  void OnCreate() override;
  void OnStart() override { setMiniMap(); }
  void OnUpdate() override;

  void Setup();
  void SetCurrentCity(int32_t id);
  void SetPlusPos(platform::Vec3 _v3) { plusPos = _v3; }
  void GetNextMissionTarget();
  void SetLine(int32_t _id, bool _canGo);
  void SetupCityInfo(const std::shared_ptr<UserCity>& _uc);
  // Prepares the mini map 0.05 s later: road heights, centre and offset.
  void setMiniMap();
  void Test() { Setup(); }

  void PressExit();
  void PressToMiniMap();
  void PressToBigMap();
  void PressToProfile();
  void PressToIAPShop();
  void PressToOption();
  void PressToSkill();
  void PressTipsList();
  void closeProfilePage();
  void CloseIAPShop();
  void CloseOption();
  void CloseSkill();
  void MiniPointerDown();
  void MiniPointerUp();
  void MiniPointerDrag() { goTo3D = false; }
  void MoveMap();
  // The drag surface's content follows the mini map camera's size.
  void sizeContent();

 private:
  static void Show(const platform::Ref<platform::SceneObject>& o, bool on);
  template <class T>
  static void Show(const platform::Ref<T>& c, bool on) {
    if (auto* p = c.get()) p->object().SetActive(on);
  }
  void closeCityInfo();
  void setTabs(bool big, bool small, bool profile, bool shop, bool option, bool skill);
  void bigMapData();
  void buildPoints();
  void buildLines();
  void prepareMiniMap();
};

}  // namespace game
