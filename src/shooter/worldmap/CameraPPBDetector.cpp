/*
 * Switches post-processing on the listed cameras to match the stored UsingSSAO setting, at start
 * and again after a choice. OpenChooser shows the choice panel or skips it; onGoToTutor is raised
 * at once when it is skipped, otherwise after Choose.
 */
#include "shooter/worldmap/CameraPPBDetector.h"

#include "data/UserSetting.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"

namespace game {

void CameraPPBDetector::OnCreate() {
  instance = *this;
  if (auto* r = SSAOsetter_rect.get()) r->object().SetActive(false);
}

void CameraPPBDetector::SetAll(bool on) {
  for (auto& c : CamList)
    if (auto* p = c.get()) p->SetEnabled(on);
}

void CameraPPBDetector::Setup() { SetAll(StaticHelper::GetUserSetting(UserKey::UsingSSAO)->getIntValue() > 0); }

void CameraPPBDetector::OpenChooser() {
  if (platform::App::systemMemorySize > kChooserMemoryMB) {
    if (auto* r = SSAOsetter_rect.get()) r->object().SetActive(true);
    return;
  }
  // A small device goes without, the switch itself left as it is.
  SetAll(false);
  GoToTutor();
}

void CameraPPBDetector::Choose(int32_t on) {
  StaticHelper::GetUserSetting(UserKey::UsingSSAO)->setIntValue(on);
  // Setup reads the setting back, so the new value has to be stored before this call.
  Setup();
  GoToTutor();
  if (auto* r = SSAOsetter_rect.get()) r->object().SetActive(false);
}

void CameraPPBDetector::GoToTutor() { onGoToTutor.Raise(); }

}  // namespace game
