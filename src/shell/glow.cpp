// The arrows' glow: an endless pulse of the blur, 7 down to 2 and back in four seconds.
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

namespace {

constexpr double kBright = 7;
constexpr double kDim = 2;
constexpr double kHalfPeriodSeconds = 2;
constexpr platform::Rgb kGlowColour = 0x6CFFB6;

}  // namespace

void Quantorix::initTween() {
  unitInf->setNumber("glow", kBright);
  unitSup->setNumber("glow", kBright);
  previousTween_ = std::move(unitInf_tween);
  platform::Clip* arrow = unitInf;
  unitInf_tween = std::make_unique<platform::Tween>(
      *services_.loop, [arrow](double v) { arrow->setNumber("glow", v); }, kBright, kDim,
      kHalfPeriodSeconds);
  unitInf_tween->addEventListener(EventType::TweenChange, this, &Quantorix::tween_CHANGE);
  unitInf_tween->addEventListener(EventType::TweenFinish, this, &Quantorix::tween_FINISH);
}

void Quantorix::tween_CHANGE(Event&) {
  platform::GlowFilter glow;
  glow.color = kGlowColour;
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
