#include "shell/loader.h"

#include <cmath>
#include <numbers>
#include <string>

#include "converter/engine/rounding.h"
#include "shell/preloader_scene.h"
#include "shell/preloader_texts.h"
#include "shell/quantorix.h"

namespace qx::shell {

namespace texts = shell::preloader_texts;
using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::Matrix;

namespace {

// The scene's travel: rope length and box height at the start and at the end of the load.
constexpr double kRopeFull = 175, kRopeShort = 50;
constexpr double kBoxLow = 5, kBoxRise = 125;

}  // namespace


QX_Loader::QX_Loader(const platform::Services& services) : Clip("loader") {
  const shell::PreloaderSceneView scene = shell::drawPreloaderScene(*this, *services.metrics);
  titre = &scene.titre;
  ecureuil = &scene.ecureuil;
  cage = &scene.cage;
  corde = &scene.corde;
  caisse = &scene.caisse;
  pc = &scene.pc;
  loading = &scene.loading;
  legende = &scene.legende;

  mLoader = std::make_unique<MainModuleLoader>(services);
  mLoader->addEventListener(EventType::Complete, this, &QX_Loader::onCompleteHandler);
  mLoader->addEventListener(EventType::Progress, this, &QX_Loader::onProgressHandler);
  mLoader->load(kMainModule);
}

QX_Loader::~QX_Loader() {
  // The main object is a child and goes with the display tree; it must not call back here.
  if (mainSwf) mainSwf->removeEventListener(EventType::Change, this, &QX_Loader::onDisplayProgress);
}

void QX_Loader::onProgressHandler(Event& e) {
  // A load that does not know its size tells nothing about how far it is: the scene waits.
  if (!(e.bytesTotal > 0)) return;
  const double p = e.bytesLoaded / e.bytesTotal;
  // The turn adds to the cage's present angle and shrinks as the load advances: 3.6 degrees at p =
  // 0, 1.8 at p = 0.5, none at p = 1.
  rotationne(*cage, (1 - p) * 360 / 100, {cage->x(), cage->y()});
  corde->setHeight(kRopeShort + (kRopeFull - kRopeShort) * (1 - p));
  // Halfway, at 4 of 8 steps, the rope is 50 + 125 * 0.5 = 112.5 high and the box is at 5 - 62.5 =
  // -57.5, so the box rises as the rope shortens.
  caisse->setY(kBoxLow - kBoxRise * p);
  pc->setText(std::to_string(static_cast<long long>(engine::roundHalfUp(100 * p))) +
              std::string(texts::kPercent));
  if (p > 0.5) legende->setText(std::string(texts::kRendering));
}

void QX_Loader::onCompleteHandler(Event&) {
  titre->setVisible(false);
  std::unique_ptr<Quantorix> main = mLoader->takeContent();
  if (!main) return;
  mainSwf = main.get();
  // Hidden and listened to before it is attached, so it cannot show too early and no report made
  // from then on is missed.
  mainSwf->setVisible(false);
  mainSwf->addEventListener(EventType::Change, this, &QX_Loader::onDisplayProgress);
  mLoader->removeEventListener(EventType::Complete, this, &QX_Loader::onCompleteHandler);
  mLoader->removeEventListener(EventType::Progress, this, &QX_Loader::onProgressHandler);
  addChild(std::move(main));
}

void QX_Loader::onDisplayProgress(Event&) {
  const std::int32_t value = mainSwf->displaying_pc();
  pc->setText(std::to_string(value));
  // The test is for equality: a report of 74 or 80 changes the number shown and nothing else.
  if (value == 75) launch();
}

void QX_Loader::launch() {
  mainSwf->removeEventListener(EventType::Change, this, &QX_Loader::onDisplayProgress);
  mainSwf->setVisible(true);
  pc->setText("");
  loading->setVisible(false);
}

void QX_Loader::rotationne(DisplayObject& object, double angle, platform::Point point) {
  // Read from the last factor to the first: move the point to the origin, turn, move back. The
  // result is applied after the object's own transform, hence in its parent's coordinates.
  const Matrix turn = Matrix::translate(point.x, point.y)
                          .after(Matrix::rotate(angle * std::numbers::pi / 180))
                          .after(Matrix::translate(-point.x, -point.y));
  object.setTransform(turn.after(object.transform()));
}

}  // namespace qx::shell
