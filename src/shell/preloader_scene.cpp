#include "shell/preloader_scene.h"

#include <cmath>
#include <numbers>

#include "platform/display/stage.h"
#include "screens/look.h"
#include "shell/preloader_texts.h"
#include "screens/widgets.h"

namespace qx::shell {

using namespace platform;
using namespace screens;
namespace texts = preloader_texts;

namespace {

using look::kSceneCream, look::kSceneFrame, look::kSceneFur, look::kSceneFurDark;
using look::kSceneRope, look::kSceneSteel, look::kSceneWood, look::kSceneWoodDark;

constexpr double kWheelX = -120, kWheelY = -10, kWheelR = 64;
constexpr double kRopeX = 40, kRopeTop = -170, kRopeLength = 175;

Clip& drawTitle(DisplayObject& root, const TextMetrics& m) {
  auto& titre = root.make<Clip>("titre");
  TextStyle name;
  name.size = 40;
  name.bold = true;
  name.align = Align::Center;
  addLine(titre, m, "nom", name, 0, 48, Stage::kWidth, std::string(texts::kTitle));
  TextStyle tag;
  tag.size = 15;
  tag.color = look::kMist;
  tag.align = Align::Center;
  addLine(titre, m, "devise", tag, 0, 84, Stage::kWidth, std::string(texts::kTagline));
  return titre;
}

void drawFrame(DisplayObject& scene) {
  auto& ground = scene.make<Shape>("sol");
  ground.ellipse(-40, 72, 230, 10, Paint::solid(look::kSceneShadow, 0.25));
  ground.roundRect(-250, 69, 500, 4, 2, Paint::solid(look::kPanelEdge));
  // The wheel's stand and the gantry that carries the pulley.
  auto& stand = scene.make<Shape>("pied");
  PathBuilder legs;
  legs.moveTo(kWheelX - 46, 70).lineTo(kWheelX, kWheelY).lineTo(kWheelX + 46, 70);
  stand.path(legs.steps(), Paint::outline(kSceneFrame, 6));
  auto& gantry = scene.make<Shape>("portique");
  gantry.roundRect(96, -198, 9, 268, 3, Paint::solid(look::kSceneGantry));
  gantry.roundRect(8, -204, 104, 11, 4, Paint::solid(look::kSceneGantryBeam));
  PathBuilder brace;
  brace.moveTo(100, -150).lineTo(70, -196);
  gantry.path(brace.steps(), Paint::outline(look::kSceneGantry, 5));
  // The belt from the wheel's hub to the pulley.
  auto& belt = scene.make<Shape>("courroie");
  PathBuilder b;
  b.moveTo(kWheelX, kWheelY).lineTo(kRopeX - 13, -178);
  belt.path(b.steps(), Paint::outline(look::kMist, 2, 0.55));
}

Clip& drawWheel(DisplayObject& scene) {
  auto& cage = scene.make<Clip>("cage");
  cage.setPosition(kWheelX, kWheelY);
  auto& rim = cage.make<Shape>("roue");
  rim.ellipse(0, 0, kWheelR, kWheelR, Paint::outline(kSceneSteel, 6));
  rim.ellipse(0, 0, kWheelR - 8, kWheelR - 8, Paint::outline(kSceneSteel, 2, 0.6));
  PathBuilder spokes;
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    spokes.moveTo(0, 0).lineTo((kWheelR - 8) * std::cos(a), (kWheelR - 8) * std::sin(a));
  }
  rim.path(spokes.steps(), Paint::outline(kSceneSteel, 2.5, 0.8));
  for (int i = 0; i < 16; ++i) {
    const double a = (i + 0.5) * std::numbers::pi / 8;
    rim.ellipse((kWheelR - 4) * std::cos(a), (kWheelR - 4) * std::sin(a), 2.2, 2.2,
                Paint::solid(look::kSceneStud));
  }
  rim.ellipse(0, 0, 8, 8, Paint::solid(kSceneFrame).withStroke(kSceneSteel, 2));
  return cage;
}

void drawSquirrel(DisplayObject& scene) {
  auto& animal = scene.make<Shape>("animal");
  animal.setPosition(kWheelX, 22);
  PathBuilder tail;
  tail.moveTo(-8, 12)
      .cubicTo(-40, 10, -44, -30, -26, -44)
      .cubicTo(-12, -54, 4, -44, -4, -34)
      .cubicTo(-12, -26, -24, -30, -20, -18)
      .cubicTo(-16, -6, -4, 0, -4, 6)
      .close();
  animal.path(tail.steps(), Paint::solid(kSceneFurDark));
  animal.ellipse(-10, 20, 6, 4, Paint::solid(kSceneFurDark));
  animal.ellipse(12, 20, 6, 4, Paint::solid(kSceneFurDark));
  animal.ellipse(2, 6, 20, 14, Paint::solid(kSceneFur));
  animal.ellipse(8, 10, 10, 8, Paint::solid(kSceneCream));
  PathBuilder ear;
  ear.moveTo(15, -13).lineTo(19, -27).lineTo(25, -13).close();
  animal.path(ear.steps(), Paint::solid(kSceneFurDark));
  animal.ellipse(22, -6, 11, 10, Paint::solid(kSceneFur));
  animal.ellipse(26, -1, 5, 4, Paint::solid(kSceneCream));
  animal.ellipse(25, -8, 2.2, 2.2, Paint::solid(look::kSceneEye));
  animal.ellipse(25.7, -8.7, 0.7, 0.7, Paint::solid(look::kWhite));
  animal.ellipse(32.5, -4, 1.8, 1.6, Paint::solid(look::kSceneNose));
}

struct RopeAndBox {
  Shape& corde;
  DisplayObject& caisse;
  TextField& pc;
  DisplayObject& loading;
  TextField& legende;
};

RopeAndBox drawRopeAndBox(DisplayObject& scene, const TextMetrics& m) {
  auto& corde = scene.make<Shape>("corde");
  corde.setPosition(kRopeX, kRopeTop);
  corde.rect(-1.5, 0, 3, kRopeLength, Paint::solid(kSceneRope));
  auto& pulley = scene.make<Shape>("poulie");
  pulley.setPosition(kRopeX - 13, -178);
  pulley.roundRect(-3, -22, 6, 22, 2, Paint::solid(kSceneFrame));
  pulley.ellipse(0, 0, 13, 13, Paint::solid(look::kScenePulley).withStroke(kSceneSteel, 2));
  pulley.ellipse(0, 0, 4, 4, Paint::solid(kSceneFrame));

  auto& caisse = scene.make<DisplayObject>("caisse");
  caisse.setPosition(kRopeX, 5);
  auto& crate = caisse.make<Shape>("bois");
  crate.ellipse(0, 3, 3.5, 3.5, Paint::outline(kSceneSteel, 2));
  PathBuilder straps;
  straps.moveTo(0, 6).lineTo(-28, 13).moveTo(0, 6).lineTo(28, 13);
  crate.path(straps.steps(), Paint::outline(kSceneSteel, 1.5));
  crate.roundRect(-36, 12, 72, 52, 5, Paint::solid(kSceneWood).withStroke(kSceneWoodDark, 2));
  PathBuilder planks;
  planks.moveTo(-34, 29).lineTo(34, 29).moveTo(-34, 47).lineTo(34, 47);
  crate.path(planks.steps(), Paint::outline(kSceneWoodDark, 1.2, 0.45));
  TextStyle s;
  s.size = 18;
  s.bold = true;
  s.align = Align::Center;
  TextField& pc = addLine(caisse, m, "pc", s, -36, 38, 72, std::string(texts::kNoProgress));

  auto& loading = scene.make<DisplayObject>("loading");
  loading.setPosition(0, 112);
  TextStyle l;
  l.size = 17;
  l.color = look::kMist;
  l.align = Align::Center;
  TextField& legende =
      addLine(loading, m, "legende", l, -200, 0, 400, std::string(texts::kLoading));
  return {corde, caisse, pc, loading, legende};
}

}  // namespace

PreloaderSceneView drawPreloaderScene(Clip& root, const TextMetrics& m) {
  auto& fond = root.make<Shape>("fond");
  fond.rect(0, 0, Stage::kWidth, Stage::kHeight, gradientPaint(look::kSlate, look::kNight));
  Clip& titre = drawTitle(root, m);
  auto& scene = root.make<DisplayObject>("ecureuil");
  scene.setPosition(Stage::kWidth / 2, 310);
  drawFrame(scene);
  Clip& cage = drawWheel(scene);
  drawSquirrel(scene);
  RopeAndBox rope = drawRopeAndBox(scene, m);
  return {titre, scene, cage, rope.corde, rope.caisse, rope.pc, rope.loading, rope.legende};
}

}  // namespace qx::shell
