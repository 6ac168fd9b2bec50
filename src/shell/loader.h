// The preloader QX_Loader: the entry's root clip with its loading scene. It loads the main
// module, moves the scene with the progress, attaches the main object hidden and reveals it
// when the main object reports 75.
#pragma once

#include <memory>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/services/services.h"
#include "shell/main_module.h"

namespace qx::shell {

class Quantorix;

class QX_Loader : public platform::Clip {
 public:
  // Draws the scene and starts loading the main module.
  explicit QX_Loader(const platform::Services& services);
  ~QX_Loader() override;

  void onProgressHandler(platform::Event& e);
  void onCompleteHandler(platform::Event& e);
  void onDisplayProgress(platform::Event& e);
  void launch();
  // Turns an object by `angle` degrees about `point`, given in its parent's coordinates; the
  // turn adds to the object's present placement.
  static void rotationne(platform::DisplayObject& object, double angle, platform::Point point);

  std::unique_ptr<MainModuleLoader> mLoader;
  Quantorix* mainSwf = nullptr;

  platform::DisplayObject* titre = nullptr;
  platform::DisplayObject* ecureuil = nullptr;
  platform::DisplayObject* cage = nullptr;
  platform::DisplayObject* corde = nullptr;
  platform::DisplayObject* caisse = nullptr;
  platform::TextField* pc = nullptr;
  platform::DisplayObject* loading = nullptr;
  platform::TextField* legende = nullptr;
};

}  // namespace qx::shell
