#pragma once
// The city HUD's notice bar: three buttons fed from a queue. Any city code
// queues a notice; one queued notice moves onto a free button per frame, and
// a tap opens what the notice stands for and frees its button.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "city/screens/NoticeType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "profile/ProfileNotices.h"

namespace game {

struct NoticeData {
  NoticeType type = NoticeType::None;
  int32_t value = 0;
  // Only the offline reward uses these: its experience and its beaten guards.
  int32_t otherValue = 0;
  int32_t count = 0;
};

class NoticeManager : public platform::Component {
 public:
  static constexpr int32_t kSlots = 3;
  inline static platform::Ref<NoticeManager> instance;

  void OnCreate() override {
    instance = platform::Ref<NoticeManager>(this);
    currentNotices.assign(kSlots, NoticeData{});
    ProfileNotices::levelReached.Subscribe(*this, [this](int32_t lv) {
      if (instance.get() == this) AddNoticeList(NoticeType::Levelup, lv);
    });
    ProfileNotices::unlockReached.Subscribe(*this, [this](ProfileNotices::Unlock kind, int32_t id) {
      if (instance.get() != this) return;
      switch (kind) {
        case ProfileNotices::Unlock::Car: AddNoticeList(NoticeType::NewCar, id); break;
        case ProfileNotices::Unlock::Buddy: AddNoticeList(NoticeType::NewBuddy, id); break;
        case ProfileNotices::Unlock::Talent: AddNoticeList(NoticeType::NewTalent, id); break;
      }
    });
  }
  void OnUpdate() override;

  // Appends the notice to the queue; no limit, no merging.
  void AddNoticeList(NoticeType type, int32_t value = 0) { notices.push_back({type, value, 0, 0}); }

  // True while anything is queued or no slot is free.
  bool HasNotice() const;
  bool HasVideoOffer() const;
  // The first free slot, or -1.
  int32_t getDisableNotice() const;
  // The tap on slot `index`'s button.
  void StartButton(int32_t index);
  void CloseButton(int32_t index);
  static void GoToRateOurApp();

  std::vector<std::shared_ptr<platform::Sprite>> noticeIcons;
  std::array<platform::Ref<platform::Image>, kSlots> noticeButtons;
  std::array<platform::Ref<platform::SceneObject>, kSlots> effectFrames;
  std::vector<NoticeData> notices;
  std::vector<NoticeData> currentNotices;
  bool _isSorting = false;

 private:
  void PlaceNext();
  void ShowIcon(int32_t index);
};

}  // namespace game
