#pragma once
// The city HUD's notice bar. Any city code queues a notice; the bar shows
// queued notices as buttons.
#include <cstdint>
#include <vector>

#include "city/screens/NoticeType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

struct NoticeData {
  NoticeType type = NoticeType::None;
  int32_t value = 0;
};

class NoticeManager : public platform::Component {
 public:
  inline static platform::Ref<NoticeManager> instance;

  void OnCreate() override { instance = platform::Ref<NoticeManager>(this); }

  // Appends the notice to the queue.
  void AddNoticeList(NoticeType type, int32_t value = 0) { noticeQueue.push_back({type, value}); }

  std::vector<NoticeData> noticeQueue;
};

}  // namespace game
