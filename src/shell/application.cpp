#include "shell/application.h"

#include "platform/display/stage.h"
#include "shell/loader.h"
#include "shell/quantorix.h"

namespace qx::shell {

struct Application::Impl {
  platform::Stage& stage;
  platform::Device* device = nullptr;
  QX_Loader* loader = nullptr;
};

Application::Application(platform::Stage& stage, platform::Services& services)
    : impl_(std::make_unique<Impl>(Impl{stage, services.device})) {
  // The stage takes ownership; the pointer kept here stays good until the destructor removes the
  // child.
  impl_->loader = &stage.addChild(std::make_unique<QX_Loader>(services));
}

Application::~Application() {
  // The preloader, and the main object under it, leave with the composition.
  if (impl_->loader) impl_->stage.removeChild(impl_->loader);
}

QX_Loader& Application::loader() { return *impl_->loader; }

Quantorix* Application::main() { return impl_->loader->mainSwf; }

bool Application::menuShown() {
  const Quantorix* m = main();
  return m && m->visible() && m->onMenu();
}

bool Application::ending() {
  Quantorix* m = main();
  return m && m->ending();
}

void Application::requestClose() {
  if (Quantorix* m = main()) {
    m->closeRequest();
  } else if (impl_->device) {
    impl_->device->exit();
  }
}

}  // namespace qx::shell
