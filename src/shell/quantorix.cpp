#include "shell/quantorix.h"

#include <stdexcept>

#include "platform/display/stage.h"

namespace qx::shell {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::EventType;

namespace {

// A screen that the drawing lacks is a fault of the build: the main object is not made.
template <class View>
const View& drawnView(const std::optional<View>& view, const char* screen) {
  if (!view) throw std::logic_error(std::string("the main screen has no drawn ") + screen);
  return *view;
}

}  // namespace

Quantorix::Quantorix(const platform::Services& services, shell::MainDrawing drawing)
    : Clip("quantorix", 4),
      menuView_(drawnView(drawing.menu, "menu")),
      periodicView_(drawnView(drawing.periodic, "periodic table")),
      constantsView_(drawnView(drawing.constants, "constants screen")),
      detailView_(drawnView(drawing.detail, "detail card")),
      arrowsView_(drawnView(drawing.arrows, "arrows")),
      services_(services) {
  for (auto& layer : drawing.layers) addChild(std::move(layer));
  mc_periodic = &periodicView_.mc_periodic;
  if (!drawing.converter) throw std::logic_error("the main screen has no drawn converter screen");
  mc_converter = drawing.converter;
  converterView_ = &drawing.converter->view();
  mc_constants = &constantsView_.mc_constants;
  detail = &detailView_.detail;
  unitInf = &arrowsView_.unitInf;
  unitSup = &arrowsView_.unitSup;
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
  // init sets this pointer together with the key listener, so null means there is nothing to
  // detach.
  if (!keyStage_) return;
  keyStage_->removeEventListener(EventType::KeyDown, this, &Quantorix::_onKeyDown);
  // Enter as the message box's OK.
  if (converterView_) keyStage_->removeHandler(EventType::KeyDown, &converterView_->b_msgbox.clip);
}

void Quantorix::onAddedToStage(Event&) {
  // Detached first so that a later return to the stage cannot run init again, which would repeat
  // the load and add second hit areas.
  removeEventListener(EventType::AddedToStage, this, &Quantorix::onAddedToStage);
  init();
}

void Quantorix::on25pc(Event&) { displayingProgress(25); }
void Quantorix::on50pc(Event&) { displayingProgress(50); }
void Quantorix::on75pc(Event&) { displayingProgress(75); }

void Quantorix::displayingProgress(std::int32_t pc) { set_displaying_pc(pc); }

void Quantorix::set_displaying_pc(std::int32_t pc) {
  // Stored before the dispatch so that a Change listener calling displaying_pc() reads the new
  // value.
  _displaying_pc = pc;
  Event changed(EventType::Change);
  dispatchEvent(changed);
}

void Quantorix::preventActivate(Event& e) { e.preventDefault(); }

}  // namespace qx::shell
