// The loader of the main module: it builds the main object and its drawn screens in steps,
// one step per loop task, reports the work done as Progress (bytes loaded of bytes total) and
// then Complete, after which it holds the main object, already constructed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events.h"
#include "platform/services/services.h"
#include "shell/main_drawing.h"

namespace qx::shell {

class Quantorix;

// The main module's file name, as the preloader asks for it.
inline constexpr const char* kMainModule = "Quantorix";

class MainModuleLoader : public platform::EventDispatcher {
 public:
  explicit MainModuleLoader(const platform::Services& services);
  ~MainModuleLoader() override;

  // Starts the load; the steps and their reports follow on the loop. A name that is not the
  // main module's reports IOError.
  void load(const std::string& name);

  // The main object once Complete was reported; the first call hands it over.
  std::unique_ptr<Quantorix> takeContent();
  std::size_t stepCount() const { return steps_.size(); }

 private:
  void runStep(std::size_t index);
  void report(std::size_t done);

  platform::Services services_;
  std::vector<std::function<void()>> steps_;
  shell::MainDrawing drawing_;
  std::unique_ptr<Quantorix> content_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::shell
