/*
 * Numbers looks from a counter that only grows, so none repeats.
 */
#include "BotLook.h"

namespace content {

BotLook::BotLook() { current_ = ++last_; }

BotLook::~BotLook() { current_ = 0; }

void BotLook::Changed() {
  if (current_ != 0) current_ = ++last_;
}

}  // namespace content
