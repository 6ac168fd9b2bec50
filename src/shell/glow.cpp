// The arrows' glow: an endless pulse of the blur, 7 down to 2 and back in four seconds.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/stage.h"
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

namespace {

constexpr double kBright = 7;
constexpr double kDim = 2;
constexpr double kHalfPeriodSeconds = 2;

// Drawn on the stage now: it and every parent shown, on the stage.
bool shown(const platform::DisplayObject& o) {
  const platform::DisplayObject* p = &o;
  for (; p->parent(); p = p->parent()) {
    if (!p->visible() || !p->presentInParent()) return false;
  }
  return p->visible() && dynamic_cast<const platform::Stage*>(p) != nullptr;
}

// The blur change that the drawn glow shows: a step of the blur's whole-pixel widths where
// the arrows are shown; none while both are hidden (the pulse runs on all the same).
double drawnGlowStep(const platform::DisplayObject& a, const platform::DisplayObject& b) {
  double step = std::numeric_limits<double>::infinity();
  for (const platform::DisplayObject* arrow : {&a, &b}) {
    if (!shown(*arrow)) continue;
    platform::Matrix m = arrow->concatenatedTransform();
    double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * arrow->stage()->pixelScale();
    step = std::min(step, platform::glowBlurStep(scale));
  }
  return step;
}

}  // namespace

void Quantorix::initTween() {
  unitInf->setNumber("glow", kBright);
  unitSup->setNumber("glow", kBright);
  previousTween_ = std::move(unitInf_tween);
  platform::Clip* arrow = unitInf;
  unitInf_tween = std::make_unique<platform::Tween>(
      *services_.loop, [arrow](double v) { arrow->setNumber("glow", v); }, kBright, kDim,
      kHalfPeriodSeconds);
  // The drawn glow changes only where the blur passes a whole pixel: the window need not wake
  // for the frames between.
  platform::Clip* other = unitSup;
  unitInf_tween->setStep([arrow, other] { return drawnGlowStep(*arrow, *other); });
  unitInf_tween->addEventListener(EventType::TweenChange, this, &Quantorix::tween_CHANGE);
  unitInf_tween->addEventListener(EventType::TweenFinish, this, &Quantorix::tween_FINISH);
}

void Quantorix::tween_CHANGE(Event&) {
  platform::GlowFilter glow;
  glow.color = screens::look::kGlow;
  glow.alpha = 1;
  glow.blurX = glow.blurY = unitInf->number("glow");
  glow.strength = 3;
  glow.quality = 2;
  glow.inner = false;
  glow.knockout = false;
  unitInf->setFilters({glow});
  unitSup->setFilters({glow});
}

void Quantorix::tween_FINISH(Event&) {
  unitInf_tween->removeEventListener(EventType::TweenFinish, this, &Quantorix::tween_FINISH);
  unitInf_tween->continueTo(kBright, kHalfPeriodSeconds);
  unitInf_tween->addEventListener(EventType::TweenFinish, this, &Quantorix::tween_FINISH2);
}

void Quantorix::tween_FINISH2(Event&) {
  unitInf_tween->removeEventListener(EventType::TweenFinish, this, &Quantorix::tween_FINISH2);
  unitInf_tween->removeEventListener(EventType::TweenChange, this, &Quantorix::tween_CHANGE);
  initTween();
}

}  // namespace qx::shell
