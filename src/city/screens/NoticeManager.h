#pragma once
// The city HUD's notice bar. Any city code queues a notice; the bar shows
// queued notices as buttons.
#include <cstdint>
#include <vector>

#include "city/screens/NoticeType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "profile/ProfileNotices.h"

namespace game {

struct NoticeData {
  NoticeType type = NoticeType::None;
  int32_t value = 0;
};

class NoticeManager : public platform::Component {
 public:
  inline static platform::Ref<NoticeManager> instance;

  void OnCreate() override {
    instance = platform::Ref<NoticeManager>(this);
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

  // Appends the notice to the queue.
  void AddNoticeList(NoticeType type, int32_t value = 0) { noticeQueue.push_back({type, value}); }

  std::vector<NoticeData> noticeQueue;
};

}  // namespace game
