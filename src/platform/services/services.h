// Everything the system asks of its surroundings, in one bundle the app or a test fills in.
#pragma once

#include <memory>

#include "platform/runtime/event_loop.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/key_value_store.h"

namespace qx::platform {

class TextMetrics;

struct Services {
  EventLoop* loop = nullptr;
  AppFiles* appFiles = nullptr;
  Documents* documents = nullptr;
  KeyValueStores* stores = nullptr;
  Clipboard* clipboard = nullptr;
  Device* device = nullptr;
  Log* log = nullptr;
  const TextMetrics* metrics = nullptr;
};

}  // namespace qx::platform
