// Loads a shipped text file by relative name in the background; reports Complete or IOError.
#pragma once

#include <string>

#include "platform/runtime/events.h"

namespace qx::platform {

class AppFiles;
class EventLoop;

class TextLoader : public EventDispatcher {
 public:
  TextLoader(EventLoop& loop, const AppFiles& files) : loop_(loop), files_(files) {}
  ~TextLoader() override;

  // Starts the load; the outcome arrives later on the loop.
  void load(const std::string& relative);
  const std::string& data() const { return data_; }

 private:
  EventLoop& loop_;
  const AppFiles& files_;
  std::string data_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::platform
