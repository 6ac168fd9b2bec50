#include "shell/quantorix.h"

#include <stdexcept>

#include "platform/display/stage.h"

namespace qx::shell {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::EventType;

namespace {

template <class T>
T* drawn(const DisplayObject& root, const char* name) {
  auto* o = dynamic_cast<T*>(root.childByName(name));
  if (!o) throw std::logic_error(std::string("the main screen has no drawn control ") + name);
  return o;
}

}  // namespace

Quantorix::Quantorix(const platform::Services& services, screens::MainDrawing drawing)
    : Clip("quantorix", 4), services_(services) {
  for (auto& layer : drawing.layers) addChild(std::move(layer));
  mc_periodic = drawn<Clip>(*this, "mc_periodic");
  mc_converter = drawn<Clip>(*this, "mc_converter");
  converterView_ = &drawn<screens::mc_converter_12>(*this, "mc_converter")->view();
  mc_constants = drawn<Clip>(*this, "mc_constants");
  detail = drawn<Clip>(*this, "detail");
  unitInf = drawn<Clip>(*this, "unitInf");
  unitSup = drawn<Clip>(*this, "unitSup");
  myLoader = std::make_unique<platform::TextLoader>(*services_.loop, *services_.appFiles);
  kit = std::make_unique<platform::ui::Kit>(*services_.metrics, *services_.loop);

  // Every frame is a state that is entered and stays: the clip never plays, so going to a
  // frame is all that the frames need besides their labels.
  for (Tool t : settings::kTools) setLabel(toolFrame(t), std::string(settings::toolName(t)));
  addEventListener(EventType::AddedToStage, this, &Quantorix::onAddedToStage);
  mc_periodic->addEventListener(EventType::AddedToStage, this, &Quantorix::on75pc);
  mc_converter->addEventListener(EventType::AddedToStage, this, &Quantorix::on50pc);
  mc_constants->addEventListener(EventType::AddedToStage, this, &Quantorix::on25pc);
  mc_periodic->setVisible(false);
  mc_converter->setVisible(false);
  mc_constants->setVisible(false);
}

Quantorix::~Quantorix() {
  if (!keyStage_) return;
  keyStage_->removeEventListener(EventType::KeyDown, this, &Quantorix::_onKeyDown);
  // Enter as the message box's OK.
  if (converterView_) keyStage_->removeHandler(EventType::KeyDown, &converterView_->b_msgbox.clip);
}

void Quantorix::onAddedToStage(Event&) {
  removeEventListener(EventType::AddedToStage, this, &Quantorix::onAddedToStage);
  init();
}

void Quantorix::on25pc(Event&) { displayingProgress(25); }
void Quantorix::on50pc(Event&) { displayingProgress(50); }
void Quantorix::on75pc(Event&) { displayingProgress(75); }

void Quantorix::displayingProgress(std::int32_t pc) { set_displaying_pc(pc); }

void Quantorix::set_displaying_pc(std::int32_t pc) {
  _displaying_pc = pc;
  Event changed(EventType::Change);
  dispatchEvent(changed);
}

void Quantorix::preventActivate(Event& e) { e.preventDefault(); }

DisplayObject& Quantorix::control(const std::string& path) const {
  DisplayObject* o = find(path);
  if (!o) throw std::logic_error("the main screen has no drawn control " + path);
  return *o;
}

}  // namespace qx::shell
