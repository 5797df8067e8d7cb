/*
 * Holds the page's scene references together with the state of its living picture: the shown city,
 * the cells, and the cars, clouds and tweens now in play. Setup fills and opens the page, and
 * PressExit closes it by deactivating the object. OnDeactivate then clears whatever is still
 * moving.
 */
#pragma once
// The page over the big town map for one town: its name, income per hour,
// coins collected, how much of it the player owns, its five buildings with
// their prices or stored coins, and a small living picture with driving
// cars, clouds, day or night and a photo that changes every 10 seconds.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UguiContainer;
class UserCity;

class CityInfoPageScript : public platform::Component {
 public:
  inline static platform::Ref<CityInfoPageScript> instance;
  static platform::Ref<CityInfoPageScript> GetInstance() { return instance; }

  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> Black;
  platform::Ref<platform::Label> Name_CityName;
  // Go by Setup for what these two show: this one gets the income per hour, Name_Income the sum
  // from getTotalProfit.
  platform::Ref<platform::Label> Name_TotalProfit;
  platform::Ref<platform::Label> Name_Income;
  platform::Ref<platform::Image> Progress_Fill;
  platform::Ref<platform::Label> Progress_Percent;
  platform::Ref<SpriteSwitcher> Event_Icon;
  platform::Ref<platform::Image> Event_cityCover;
  platform::Ref<platform::Label> Event_Title, Event_Des;
  platform::Ref<platform::Image> bgColor;
  platform::Ref<SpriteChooser> City_Sun, City_Moon, City_city;
  platform::Ref<platform::SceneObject> City_BPos;
  // Extra scenery: entry 0 is shown for town 7 only and entry 1 for town 10 only.
  std::vector<platform::Ref<platform::UiRect>> CityParts;
  platform::Ref<UguiContainer> Build_pf;
  platform::Ref<platform::UiRect> Build_parent;
  platform::Ref<platform::UiRect> Traffic_CarPf, Traffic_CloudPf;
  platform::Ref<platform::UiRect> Traffic_CloudParent;
  // One index, 0 to 3, stands for a lane in all three arrays.
  std::array<platform::Ref<platform::UiRect>, 4> Traffic_Start, Traffic_End;
  std::array<platform::Ref<platform::UiRect>, 4> Traffic_CarLine;

  std::shared_ptr<UserCity> casheCity;
  // Building slot, 0 to 4, to its cell. Use find, as a slot can be absent.
  std::map<int32_t, platform::Ref<UguiContainer>> build_List;
  std::vector<platform::Ref<platform::SceneObject>> car_List, cloud_List;
  // Moves of the cars still driving; a finished one takes its own id out.
  std::vector<platform::TweenId> tweenId;
  // Set at the end of init, even when the prefab or its parent was missing and no cells were made.
  bool isInit = false;

  static constexpr int32_t kTotalProfitText = 15000022, kIncomeText = 15000023;
  // The cover time is for one way, so opening or closing takes 0.8 s in all.
  static constexpr float kCoverSeconds = 0.4f, kCarEvery = 3, kPhotoEvery = 10, kWipeSeconds = 0.3f;
  inline static constexpr const char* kNoNewsTitle = "No News";
  inline static constexpr const char* kNoNewsLine = "News Connection Offline";

  void OnCreate() override;
  void OnDeactivate() override { stopTraffic(); }

  void Setup(const std::shared_ptr<UserCity>& _uc);
  void PressExit();
  void Test();
  void setCityCover(float _f) {
    if (auto* c = Event_cityCover.get()) c->SetFillAmount(_f);
  }

  void init();
  void setBuildToPos(int32_t townId);
  void setBuildInfo(int32_t gridPos);
  void makeCar();
  void makeCloud();
  void setVarurAdar();
  void changeVarurAdar();

 private:
  void open();
  void stopTraffic();
};

}  // namespace game
