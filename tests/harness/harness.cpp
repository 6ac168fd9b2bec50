/*
 * Runs the whole application without a window and lets a test act as its user. The constructor
 * gathers the services, among them a hand-driven clock, stores in memory and folders on disk, and
 * start() builds the app on them; app() and main() throw before that. An action finds its control
 * by path, turns it into a stage point, feeds the stage and usually drains the loop, so that
 * queued work is done before the test reads. Time moves only when a test advances it or drags.
 * Results are read from the display objects or from a painted picture.
 */
#include "harness/harness.h"

#include <cairo.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "shell/application.h"
#include "shell/quantorix.h"

namespace qx::test {

namespace fs = std::filesystem;
using namespace qx::platform;

namespace {

// The process id keeps parallel test processes apart and the serial keeps harnesses within one
// process apart. The folder is emptied first because the system reuses process ids, and an old run
// may have left files under the same name.
fs::path makeTempRoot() {
  static std::atomic<int> serial{0};
  fs::path base = fs::temp_directory_path() /
                  ("quantorix-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  fs::remove_all(base);
  fs::create_directories(base);
  return base;
}

constexpr double kFrameMs = 1000.0 / 60.0;

}  // namespace

// Any value of QX_LOG turns logging on, even an empty one, since only its presence is tested.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      tempRoot_(makeTempRoot()),
      log_(options_.log || std::getenv("QX_LOG") != nullptr) {
  appDir_ = options_.appDir ? *options_.appDir : fs::path(QX_SOURCE_DIR);
  if (options_.documentsDir) {
    documentsDir_ = *options_.documentsDir;
    ownDocuments_ = false;
  } else {
    // Lies under the temporary root, so the destructor removes it with the rest; a folder passed
    // in the options is used where it is.
    documentsDir_ = tempRoot_ / "Documents";
    fs::create_directories(documentsDir_);
  }
  device_ = std::make_unique<FixedDevice>(options_.playerType, options_.version);
  appFiles_ = std::make_unique<DirectoryAppFiles>(appDir_);
  documents_ = std::make_unique<DirectoryDocuments>(documentsDir_, loop_);
  // Plain pointers to objects the harness owns. They must stay valid as long as the app lives,
  // which is one reason the harness cannot be copied.
  services_.loop = &loop_;
  services_.appFiles = appFiles_.get();
  services_.documents = documents_.get();
  services_.stores = &stores_;
  services_.clipboard = &clipboard_;
  services_.device = device_.get();
  services_.log = &log_;
  services_.metrics = &text_;
}

Harness::~Harness() {
  // The app must go first, while its stage, services and files still exist; left to the member
  // destructors it would outlive the folder removed below. The error code keeps a failed removal
  // from throwing out of a destructor.
  app_.reset();
  stage_.removeChildren();
  std::error_code ec;
  fs::remove_all(tempRoot_, ec);
}

void Harness::start() {
  app_ = std::make_unique<shell::Application>(stage_, services_);
  drain();
}

shell::Application& Harness::app() {
  if (!app_) throw std::runtime_error("the app is not started");
  return *app_;
}

shell::Quantorix& Harness::main() {
  shell::Quantorix* q = app().main();
  if (!q) throw std::runtime_error("the main module is not loaded");
  return *q;
}

// Null until the main module is loaded, and find() then searches from the stage alone.
DisplayObject* Harness::root() const {
  if (app_) {
    if (shell::Quantorix* q = app_->main()) return q;
  }
  return nullptr;
}

// The main object is searched before the stage, so its control wins when both have the name. The
// prefix "loader." is seven characters long, and such a path never falls back to the other two.
DisplayObject* Harness::find(const std::string& path) const {
  if (path.rfind("loader.", 0) == 0) {
    // The preloader is the stage's first child.
    DisplayObject* loader = stage_.childAt(0);
    return loader ? loader->find(path.substr(7)) : nullptr;
  }
  if (DisplayObject* r = root()) {
    if (DisplayObject* o = r->find(path)) return o;
  }
  return stage_.find(path);
}

DisplayObject& Harness::get(const std::string& path) const {
  DisplayObject* o = find(path);
  if (!o) throw std::runtime_error("no control at " + path);
  return *o;
}

// A control with a hit area is aimed at through that area, since it may lie elsewhere than the
// drawing. The centre is taken in local coordinates and then mapped, so the scale and place of the
// parents count. Bounds need not begin at 0: x = -10 with a width of 40 has its centre at 10.
Point Harness::centreOf(const std::string& path) const {
  DisplayObject& o = get(path);
  Rect b = o.localBounds();
  if (DisplayObject* area = o.hitArea()) {
    Point c = area->localToGlobal({area->localBounds().x + area->localBounds().w / 2,
                                   area->localBounds().y + area->localBounds().h / 2});
    return c;
  }
  return o.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
}

DisplayObject* Harness::hitAt(const std::string& path) const {
  Point c = centreOf(path);
  const auto& kids = stage_.children();
  // Goes from the last child to the first because later children lie on top, so the first hit is
  // what the pointer would meet.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* hit = (*it)->hitTest(c)) return hit;
  }
  return nullptr;
}

void Harness::press(const std::string& path) {
  Point c = centreOf(path);
  stage_.pointerMove(c.x, c.y);
  stage_.pointerDown(c.x, c.y);
  drain();
}

void Harness::release(const std::string& path) {
  Point c = centreOf(path);
  stage_.pointerMove(c.x, c.y);
  stage_.pointerUp(c.x, c.y);
  drain();
}

void Harness::tap(const std::string& path) {
  // The point is worked out once, so the release lands where the press did even if the press moves
  // the control. press() followed by release() looks the centre up again.
  Point c = centreOf(path);
  tapAt(c.x, c.y);
}

void Harness::tapAt(double x, double y) {
  stage_.pointerMove(x, y);
  stage_.pointerDown(x, y);
  // Work queued by the press runs before the button comes up, as it would between two real events.
  drain();
  stage_.pointerUp(x, y);
  drain();
}

void Harness::hoverIn(const std::string& path) {
  Point c = centreOf(path);
  stage_.pointerMove(c.x, c.y);
  drain();
}

void Harness::hoverOut() {
  stage_.pointerLeave();
  drain();
}

void Harness::drag(const std::string& path, double dx, double dy, int steps) {
  Point c = centreOf(path);
  stage_.pointerMove(c.x, c.y);
  stage_.pointerDown(c.x, c.y);
  drain();
  // At least one move is made, and the division by steps below cannot be by zero.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    clock_.advance(kFrameMs);
    // Each point is reckoned from the start and not from the last point, so rounding does not add
    // up: 80 across in 8 steps goes through 10, 20 and so on to 80. The clock and the pointer move
    // before the tick, so frame handlers see the new time and place.
    stage_.pointerMove(c.x + dx * i / steps, c.y + dy * i / steps);
    loop_.tick();
    drain();
  }
  stage_.pointerUp(c.x + dx, c.y + dy);
  drain();
}

void Harness::type(const std::string& utf8) {
  stage_.textInput(utf8);
  drain();
}

void Harness::key(int keyCode) {
  stage_.keyDown(keyCode);
  drain();
}

void Harness::setCaret(const std::string& path, int index) { field(path).setCaret(index); }

void Harness::focus(const std::string& path) { stage_.setFocus(&field(path)); drain(); }

void Harness::advance(double ms) {
  double end = clock_.nowMs() + ms;
  // The small allowance absorbs the rounding of repeated additions. Without it, 50 ms, exactly
  // three frames, could come out as two frames and a remainder.
  while (clock_.nowMs() + kFrameMs <= end + 1e-9) {
    clock_.advance(kFrameMs);
    loop_.tick();
    drain();
  }
  // What is left after the whole frames gets a shorter step with a tick of its own: 40 ms is two
  // frames and about 6.67 ms. The test also keeps the clock from being set back when the allowance
  // let it pass the end by a hair.
  if (end > clock_.nowMs()) {
    clock_.advance(end - clock_.nowMs());
    loop_.tick();
    drain();
  }
}

void Harness::drain() { loop_.drain(); }
// Ticks without moving the clock, for handlers that count frames and not time.
void Harness::frameTick() {
  loop_.tick();
  drain();
}

std::string Harness::text(const std::string& path) const {
  DisplayObject& o = get(path);
  if (auto* f = dynamic_cast<TextField*>(&o)) return f->text();
  // Rich text is kept in runs, which are joined here without their formatting.
  if (auto* r = dynamic_cast<RichText*>(&o)) {
    std::string all;
    for (const auto& run : r->runs()) all += run.text;
    return all;
  }
  throw std::runtime_error("no text at " + path);
}

bool Harness::visible(const std::string& path) const {
  // A control may be marked visible and still not show, because one hidden or absent ancestor is
  // enough to hide it.
  for (const DisplayObject* o = &get(path); o; o = o->parent()) {
    if (!o->visible() || !o->presentInParent()) return false;
  }
  return true;
}

Point Harness::position(const std::string& path) const {
  DisplayObject& o = get(path);
  return {o.x(), o.y()};
}

Point Harness::stagePosition(const std::string& path) const {
  return get(path).localToGlobal({0, 0});
}

int Harness::frame() const {
  if (DisplayObject* r = root()) {
    // A main object that is no Clip also gives 0.
    if (auto* c = dynamic_cast<Clip*>(r)) return c->currentFrame();
  }
  return 0;
}

std::optional<Rgb> Harness::tint(const std::string& path) const { return get(path).tint(); }

bool Harness::render(const fs::path& png, double scale) const {
  std::error_code ec;
  // Failing to make the folder does not throw here, so the outcome is judged by what writePng
  // returns. A bare file name has no parent to create.
  if (png.has_parent_path()) fs::create_directories(png.parent_path(), ec);
  return painter_.writePng(stage_, png.string(), scale);
}

Rgb Harness::pixel(double x, double y) const {
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surf);
  // Shifts the drawing so that the wanted pixel falls on the only one of the surface: for x =
  // 120.7 everything moves left by 120.
  cairo_translate(cr, -std::floor(x), -std::floor(y));
  painter_.paintStage(stage_, cr);
  cairo_destroy(cr);
  // Cairo asks for a flush before its pixels are read directly. An ARGB32 pixel is a 32-bit word
  // in native byte order with alpha on top, so the mask leaves 0xRRGGBB. The word is copied before
  // the surface, which owns the memory, is destroyed.
  cairo_surface_flush(surf);
  std::uint32_t px = *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surf));
  cairo_surface_destroy(surf);
  return px & 0xFFFFFF;
}

fs::path Harness::snapshotDir() {
  // An empty variable counts as unset.
  if (const char* d = std::getenv("QX_SNAPSHOT_DIR"); d && *d) return d;
  return fs::current_path() / "snapshots";
}

// Call it before start(), which reads the settings. The shipped file comes from the source tree
// even when the harness has another appDir.
void storeLanguage(Harness& h, const std::string& language) {
  std::ifstream in(std::filesystem::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  const std::string from = "<language>UK</language>";
  // If the shipped file no longer holds this exact element, find() gives npos and replace()
  // throws, so a test cannot go on in the wrong language unnoticed.
  doc.replace(doc.find(from), from.size(), "<language>" + language + "</language>");
  std::filesystem::create_directories(h.documentsDir() / "config");
  std::ofstream(h.documentsDir() / "config" / "Quantorix.xml", std::ios::binary) << doc;
}

}  // namespace qx::test
