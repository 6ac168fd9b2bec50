// The test harness: builds the whole app headless with test services and drives it as a user
// would. Paths name controls by their dotted names from the stage: "mc_converter.b_length.fond"
// (the main object's children are found without naming it; the preloader's with "loader.").
//
//   qx::test::Harness h;                 // defaults: player "Desktop", version "LNX 1,0,7,0"
//   h.start();                           // builds, loads the main module, merges the settings
//   h.tap("menu_converter");
//   EXPECT_EQ(h.frame(), 3);
//   h.render("converter.png");
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/services/services.h"
#include "render/painter.h"
#include "render/text_engine.h"
#include "tool_print.h"

namespace qx::shell {
class Application;
class Quantorix;
class QX_Loader;
}  // namespace qx::shell

namespace qx::test {

struct HarnessOptions {
  std::string playerType = "Desktop";
  std::string version = "LNX 1,0,7,0";
  // The folder that stands for the application's own directory (config/, data/); by default
  // the source tree's shipped files.
  std::optional<std::filesystem::path> appDir;
  // Keep the documents folder of an earlier harness (a second run of the app).
  std::optional<std::filesystem::path> documentsDir;
  // Debug lines to stderr too.
  bool log = false;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Builds the app and runs it until nothing is pending: the preloader has loaded the main
  // module, handed over, and (in file mode) the settings are merged and the menu is open.
  void start();

  // Services and parts, for tests that look deeper.
  platform::Stage& stage() { return stage_; }
  platform::EventLoop& loop() { return loop_; }
  platform::ManualClock& clock() { return clock_; }
  platform::MemoryClipboard& clipboard() { return clipboard_; }
  // The app's clipboard becomes `system` in place of the in-memory one; before start().
  void useClipboard(platform::Clipboard& system) { services_.clipboard = &system; }
  platform::MemoryKeyValueStores& stores() { return stores_; }
  platform::FixedDevice& device() { return *device_; }
  platform::DirectoryDocuments& documents() { return *documents_; }
  platform::DirectoryAppFiles& appFiles() { return *appFiles_; }
  platform::Log& log() { return log_; }
  const render::TextEngine& text() const { return text_; }
  const render::Painter& painter() const { return painter_; }
  const std::filesystem::path& documentsDir() const { return documentsDir_; }
  const std::filesystem::path& appDir() const { return appDir_; }
  shell::Application& app();
  shell::Quantorix& main();  // fails the test when the main module is not loaded

  // Controls.
  platform::DisplayObject* find(const std::string& path) const;  // null when absent
  platform::DisplayObject& get(const std::string& path) const;   // throws when absent
  template <class T>
  T& as(const std::string& path) const {
    auto* p = dynamic_cast<T*>(&get(path));
    if (!p) throw std::runtime_error("control of another kind: " + path);
    return *p;
  }
  platform::TextField& field(const std::string& path) const { return as<platform::TextField>(path); }

  // Pointer, at the centre of a control (or at a stage point). Each action drains the loop.
  void press(const std::string& path);
  void release(const std::string& path);
  void tap(const std::string& path);
  void tapAt(double x, double y);
  void hoverIn(const std::string& path);
  void hoverOut();
  // Presses a control, moves the pointer by (dx, dy) in `steps` moves (one frame each), releases.
  void drag(const std::string& path, double dx, double dy, int steps = 8);
  platform::Point centreOf(const std::string& path) const;
  // The object the pointer would hit at the centre of a control (to check nothing covers it).
  platform::DisplayObject* hitAt(const std::string& path) const;

  // Keyboard.
  void type(const std::string& utf8);  // into the focused field
  void key(int keyCode);
  void setCaret(const std::string& path, int index);
  void focus(const std::string& path);

  // Time: moves the clock, ticking frames every 1000/60 ms, and drains the loop.
  void advance(double ms);
  void drain();
  void frameTick();

  // Reading.
  std::string text(const std::string& path) const;
  bool visible(const std::string& path) const;  // the control and all its parents are shown
  platform::Point position(const std::string& path) const;  // in its parent
  platform::Point stagePosition(const std::string& path) const;
  int frame() const;  // the main object's current frame (0 before it is loaded)
  std::optional<platform::Rgb> tint(const std::string& path) const;

  // Rendering.
  bool render(const std::filesystem::path& png, double scale = 1) const;
  // The colour of one stage pixel as rendered (0xRRGGBB).
  platform::Rgb pixel(double x, double y) const;
  // Where snapshots go: QX_SNAPSHOT_DIR, else <build>/snapshots.
  static std::filesystem::path snapshotDir();

 private:
  platform::DisplayObject* root() const;

  HarnessOptions options_;
  std::filesystem::path tempRoot_, appDir_, documentsDir_;
  bool ownDocuments_ = true;
  platform::ManualClock clock_;
  platform::EventLoop loop_{clock_};
  render::TextEngine text_;
  render::Painter painter_{text_};
  platform::MemoryClipboard clipboard_;
  platform::MemoryKeyValueStores stores_;
  platform::Log log_;
  std::unique_ptr<platform::FixedDevice> device_;
  std::unique_ptr<platform::DirectoryAppFiles> appFiles_;
  std::unique_ptr<platform::DirectoryDocuments> documents_;
  platform::Services services_;
  platform::Stage stage_;
  std::unique_ptr<shell::Application> app_;
};

// The shipped settings with another language, stored as the user's file before start-up.
void storeLanguage(Harness& h, const std::string& language);

}  // namespace qx::test
