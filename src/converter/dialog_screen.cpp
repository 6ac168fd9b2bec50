#include "converter/dialog_screen.h"

#include <string>
#include <utility>

#include "converter/converter_texts.h"
#include "converter/screen_parts.h"
#include "platform/display/stage.h"
#include "screens/look.h"
#include "screens/widgets.h"

namespace qx::converter {

using namespace platform;
using namespace screens;
using namespace parts;

namespace {

// The dialog's tabs: a fixed body under a face that the logic tints light or dark grey, seen
// through, so that the white caption reads on either.
constexpr double kTabFaceAlpha = 0.4;

// The dialog's tab: a face `sub_onglet` that the logic tints light or dark grey.
DialogTab drawTab(Clip& dialog, const TextMetrics& metrics, std::string name,
                  std::string_view caption, double x) {
  auto& tab = buttonClip(dialog, std::move(name), x, 50);
  tab.make<Shape>("body").path(topRounded(0, 0, 190, 42, 10),
                               Paint::solid(look::kConverterTabBody));
  auto& face = tab.make<Shape>("sub_onglet");
  face.path(topRounded(0, 0, 190, 42, 10), Paint::solid(look::kConverterTabFace, kTabFaceAlpha));
  const Rect box{0, 0, 190, 42};
  auto& shown = label(tab, metrics, "caption", box,
                      {.size = 16, .color = look::kWhite, .align = Align::Center, .bold = true},
                      textOf(caption));
  centreVertically(shown, box);
  return {tab, face};
}

// A wide button of the dialog; its caption is `texte` where the logic fits it.
CaptionButton drawWideButton(Clip& parent, const TextMetrics& metrics, std::string name,
                             const Rect& r, Rgb top, Rgb bottom, std::string_view caption,
                             double size, bool fitted) {
  auto& b = buttonClip(parent, std::move(name), r.x, r.y);
  auto& face = b.make<Shape>("face");
  face.roundRect(0, 0, r.w, r.h, 8, gradient(top, bottom).withStroke(look::kConverterEdge, 1));
  const Rect box{10, 0, r.w - 20, r.h};
  // Captions the logic fits keep the top of their box; fixed captions are centred.
  auto& shown = label(b, metrics, fitted ? "texte" : "caption", box,
                      {.size = size,
                       .color = look::kWhite,
                       .align = Align::Center,
                       .bold = !fitted,
                       .wrap = fitted},
                      textOf(caption));
  if (!fitted) centreVertically(shown, box);
  return {b, shown};
}

TextField& drawEntry(Clip& dialog, const TextMetrics& metrics, std::string name, const Rect& r) {
  auto& f = dialog.make<TextField>(metrics, std::move(name));
  f.setPosition(r.x, r.y);
  f.setBox(r.w, r.h);
  TextFormat format;
  format.face = kDefaultFace;
  format.size = 17;
  format.color = look::kConverterField;
  f.setDefaultTextFormat(format);
  f.setType(TextFieldType::Input);
  f.setBackground(true, look::kEntryField);
  f.setBorder(look::kConverterEdge);
  return f;
}

}  // namespace

UserUnitDialogView drawDialog(Clip& screen, const TextMetrics& metrics) {
  auto& dialog = screen.make<Clip>("UI_add_unit", 2);
  auto& veil = dialog.make<Shape>("veil");
  veil.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(look::kConverterBlack, 0.6));
  auto& panel = dialog.make<Shape>("panel");
  panel.roundRect(100, 90, 600, 380, 14,
                  Paint::solid(look::kConverterDialog).withStroke(look::kConverterDialogEdge, 2));

  DialogTab addTab = drawTab(dialog, metrics, "b_onglet_add", texts::kAddTabCaption, 120);
  DialogTab removeTab = drawTab(dialog, metrics, "b_onglet_remove", texts::kRemoveTabCaption, 318);
  auto& close = buttonClip(dialog, "b_close", 640, 40);
  auto& closeFace = close.make<Shape>("face");
  closeFace.ellipse(
      24, 24, 23, 23,
      gradient(look::kConverterClose, look::kConverterCloseDeep).withStroke(look::kWhite, 2));
  closeFace.path(PathBuilder().moveTo(16, 16).lineTo(32, 32).moveTo(32, 16).lineTo(16, 32).steps(),
                 Paint::outline(look::kWhite, 3));

  const TextStyle caption{.size = 15, .color = look::kWhite};
  // The add tab.
  auto onAddTab = [&](DisplayObject& o) { o.setFrames(1, 1); };
  auto& referenceLabel =
      label(dialog, metrics, "new_category_name_label", {124, 104, 552, 22}, caption);
  onAddTab(referenceLabel);
  CaptionButton referenceList =
      drawWideButton(dialog, metrics, "b_reference_list", {124, 130, 552, 40}, look::kConverterTeal,
                     look::kConverterTealDeep, texts::kReferenceListSome, 16, true);
  onAddTab(referenceList.button);
  auto& reference = drawEntry(dialog, metrics, "new_category_name_value", {124, 176, 552, 32});
  onAddTab(reference);
  auto& nameLabel = label(dialog, metrics, "new_unit_name_label", {124, 218, 552, 22}, caption);
  onAddTab(nameLabel);
  auto& name = drawEntry(dialog, metrics, "new_unit_name_value", {124, 242, 552, 32});
  onAddTab(name);
  auto& valueLabel = label(dialog, metrics, "new_unit_value_label", {124, 286, 552, 22}, caption);
  onAddTab(valueLabel);
  CaptionButton op =
      drawWideButton(dialog, metrics, "new_unit_operator", {124, 310, 56, 40},
                     look::kConverterButtonTop, look::kConverterButton, texts::kTimes, 22, true);
  onAddTab(op.button);
  auto& value = drawEntry(dialog, metrics, "new_unit_value_value", {190, 314, 486, 32});
  onAddTab(value);
  // The remove tab.
  auto& removeHint = label(dialog, metrics, "remove_hint", {124, 104, 552, 22}, caption,
                           textOf(texts::kRemoveHint));
  removeHint.setFrames(2, 2);
  CaptionButton removeList =
      drawWideButton(dialog, metrics, "b_remove_list", {124, 132, 552, 56}, look::kConverterTeal,
                     look::kConverterTealDeep, texts::kChooseToRemove, 18, true);
  removeList.button.setFrames(2, 2);
  // On both tabs; the logic shows the one of the tab in use.
  CaptionButton add =
      drawWideButton(dialog, metrics, "b_add_unit", {436, 404, 240, 48}, look::kConverterGreen,
                     look::kConverterGreenDeep, texts::kAddUnitCaption, 17, false);
  CaptionButton remove =
      drawWideButton(dialog, metrics, "b_remove_unit", {436, 404, 240, 48}, look::kConverterRed,
                     look::kConverterRedDeep, texts::kRemoveUnitCaption, 17, false);
  dialog.setVisible(false);
  return {dialog,       addTab, removeTab,  close, referenceList, referenceLabel, reference,
          nameLabel,    name,   valueLabel, op,    value,         removeList,     add.button,
          remove.button};
}

MessageBoxView drawMessageBox(Clip& screen, const TextMetrics& metrics) {
  auto& box = screen.make<Clip>("b_msgbox");
  auto& veil = box.make<Shape>("veil");
  veil.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(look::kConverterBlack, 0.45));
  auto& panel = box.make<Shape>("panel");
  panel.roundRect(190, 150, 420, 180, 14,
                  Paint::solid(look::kConverterButton).withStroke(look::kAmber, 2));
  auto& legende = label(box, metrics, "legende", {210, 170, 380, 84},
                        {.size = 18, .color = look::kWhite, .align = Align::Center, .wrap = true});
  auto& ok = buttonClip(box, "b_ok", 340, 266);
  auto& face = ok.make<Shape>("face");
  face.roundRect(
      0, 0, 120, 46, 10,
      gradient(look::kConverterOk, look::kConverterOkDeep).withStroke(look::kConverterOkEdge, 1));
  const Rect okBox{0, 0, 120, 46};
  auto& shown =
      label(ok, metrics, "caption", okBox,
            {.size = 18, .color = look::kConverterInk, .align = Align::Center, .bold = true},
            textOf(texts::kOkCaption));
  centreVertically(shown, okBox);
  box.setVisible(false);
  return {box, legende, ok};
}

}  // namespace qx::converter
