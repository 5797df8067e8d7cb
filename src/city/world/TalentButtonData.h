#pragma once
// One of the battle HUD's three talent buttons. It shows the talent of its
// slot and, pressed, casts it through the player fighter's launcher; then it
// locks for the talent's cooldown (a shrinking overlay and a seconds
// counter) and flashes when it is ready again. The countdown runs every
// frame whatever the battle does, so it also runs out between fights.
#include <climits>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class TalentButtonData : public platform::Component {
 public:
  void OnStart() override { RefreshTalent(); }
  void OnUpdate() override;

  // The talent id in this button's slot, read afresh on every use.
  int32_t talentIndex() const;
  // Icon, type frame and name of the slot's talent.
  void RefreshTalent();
  // The press: casts, then locks for the cooldown (see the source).
  void SelectButton();
  // Ends the cooldown; with the effect the frame flashes too.
  void ResetTalentTime(bool hasEffect);

  int32_t index = 0;
  platform::Ref<platform::Image> talentFrame;
  platform::Ref<platform::Image> talentIcon;
  platform::Ref<platform::Image> blockImage;
  platform::Ref<platform::Image> frameEffect;
  platform::Ref<platform::Label> timeText;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Button> talentButton;
  float _totalTime = 0;
  float _currentCDTime = 0;
  bool _hasCDDone = true;

  // The tenths of a second "{0:F1}" shows for `seconds`, or kNoShownTenths
  // outside 0 to 100, where only the formatter tells.
  static constexpr int64_t kNoShownTenths = INT64_MIN;
  static int64_t ShownTenths(float seconds);
  // "{0:F1}" of a value whose shown tenths are `tenths` (not kNoShownTenths),
  // written straight from the digits.
  static std::string TenthsText(int64_t tenths);

 private:
  void RefreshLook(bool withName);
  int64_t _shownTenths = kNoShownTenths;  // what the counter shows now
};

}  // namespace game
