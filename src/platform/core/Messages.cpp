/*
 * Snapshots the target's receiving components as handles, then calls each one that still resolves
 * and counts those that answered.
 */
#include "platform/core/Messages.h"

#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

int Messages::Send(SceneObject& target, std::string_view method, const MessageArg& arg) {
  Ref<SceneObject> keep(target);
  // Collected first: a receiver may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (size_t i = 0; i < target.componentCount(); ++i)
    if (ComponentCast<IMessageReceiver>(&target.ComponentAt(i))) receivers.emplace_back(&target.ComponentAt(i));
  int handled = 0;
  for (auto& ref : receivers) {
    Component* c = ref.get();
    // An earlier receiver may have destroyed this one or the target itself; either way the call is
    // skipped.
    if (!c || !keep) continue;
    if (ComponentCast<IMessageReceiver>(c)->ReceiveMessage(method, arg)) ++handled;
  }
  return handled;
}

}  // namespace platform
