// The converter screen's user-visible texts in one table: what the logic writes into the drawn
// controls (messages, titles, sample texts) and the captions the screen is drawn with, each
// beside the control or handler that shows it. The debug log is not the user's and stays out.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "converter/engine/categories.h"

namespace qx::converter::texts {

// --- the converter's own controls (`mc_converter`) -------------------------------------------

// `input_number`, `output_number`: what a number field shows when it takes the focus before any
// category is chosen (`input_output_SELECT`).
inline constexpr std::string_view kCategoryPrompt = "Select a category first";

// `b_<key>`: the caption drawn on each category button, in the order of the category keys.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, engine::kCategoryCount>
    kCategoryCaptions = {{{"length", "Length"},
                          {"surface", "Area"},
                          {"volume", "Volume"},
                          {"force", "Force"},
                          {"capacity", "Heat capacity"},
                          {"speed", "Speed"},
                          {"time", "Time"},
                          {"volumeflow", "Volume flow"},
                          {"energy", "Energy"},
                          {"conductivity", "Thermal conductivity"},
                          {"acceleration", "Acceleration"},
                          {"mass", "Mass"},
                          {"massflow", "Mass flow"},
                          {"power", "Power"},
                          {"viscosity", "Kinematic viscosity"},
                          {"angle", "Angle"},
                          {"density", "Density"},
                          {"pressure", "Pressure"},
                          {"temperature", "Temperature"},
                          {"dynamic_viscosity", "Dynamic viscosity"},
                          {"omega", "Angular velocity"},
                          {"concentration", "Concentration"},
                          {"bit", "Data"},
                          {"fuel_economy", "Fuel economy"},
                          {"angular_acceleration", "Angular acceleration"},
                          {"light", "Illuminance"},
                          {"magnetic_flux", "Magnetic flux"},
                          {"inertia", "Moment of inertia"},
                          {"radiation", "Radioactivity"},
                          {"user", "My units"}}};

// The logic reaches a category's button by the key's index, so the captions keep that order.
constexpr bool captionsInKeyOrder() {
  for (std::size_t i = 0; i < engine::kCategoryCount; ++i) {
    if (kCategoryCaptions[i].first != engine::kCategoryKeys[i]) return false;
  }
  return true;
}
static_assert(captionsInKeyOrder());

// `b_input`, `b_output`: their `texte` until a unit is chosen.
inline constexpr std::string_view kInputUnitCaption = "Input unit";
inline constexpr std::string_view kOutputUnitCaption = "Output unit";
// `prefixe`: the strip of the SI prefixes' powers of ten, "10" raised to each of these.
inline constexpr std::string_view kTen = "10";
inline constexpr std::array<std::string_view, 20> kPrefixExponents = {
    "\u221224", "\u221221", "\u221218", "\u221215", "\u221212", "\u22129", "\u22126",
    "\u22123",  "\u22122",  "\u22121",  "1",        "2",        "3",       "6",
    "9",        "12",       "15",       "18",       "21",       "24"};
// `keypad_hint`: under the keypad, for while it is hidden.
inline constexpr std::string_view kKeypadHint = "Tap the white number field to type a value";

// --- the keypad (`numpad`) -----------------------------------------------------------------

// `chiffre0` ... `chiffre16`: their `chiffre` and `chiffreSel`, which is also what they insert.
inline constexpr std::array<std::string_view, 17> kKeyTexts = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "A", "B", "C", "D", "E", "F"};
// `chiffre17`, `chiffre18`: the `chiffre` they insert and the `chiffre2` they show instead.
inline constexpr std::string_view kExponentKeyText = "E";
inline constexpr std::string_view kExponentKeyCaption = "EXP";
inline constexpr std::string_view kMinusKeyText = "-";
inline constexpr std::string_view kMinusKeyCaption = "\u2212";
// `chiffre19`, `copier`, `coller`, `clear`, `enter`: captions as drawn.
inline constexpr std::string_view kDeleteKeyCaption = "\u232B";
inline constexpr std::string_view kCopyKeyCaption = "Copy";
inline constexpr std::string_view kPasteKeyCaption = "Paste";
inline constexpr std::string_view kClearKeyCaption = "Clear";
inline constexpr std::string_view kEnterKeyCaption = "OK";

// --- the unit selector (`inputList`, `_navigator`) -------------------------------------------

// The title of its input page (`display_List`, `goBack`, the Back key) and of its output page.
inline constexpr std::string_view kInputTitle = "Select input unit";
inline constexpr std::string_view kOutputTitle = "Select output unit";
// The text of its bar's back button.
inline constexpr std::string_view kBackText = "Back";
// The add row of a category: this, followed by the Category key.
inline constexpr std::string_view kAddRowPrefix = "Add new unit for category ";

// --- the user-unit dialog (`UI_add_unit`): the add tab (`add_unit`) --------------------------

// `new_unit_operator`: its caption `texte` for "multiply" and for "divide".
inline constexpr std::string_view kTimes = "\u00D7";
inline constexpr std::string_view kDivide = "\u00F7";
// `b_reference_list`: its caption when `list_reference` has rows, and when it has none.
inline constexpr std::string_view kReferenceListSome = "Select a reference unit already created";
inline constexpr std::string_view kReferenceListNone =
    "no reference unit has been created yet, enter a new one:";
// `new_unit_name_label`, in every category.
inline constexpr std::string_view kUnitNameLabel = "1 new unit of name:";
// The user category: `new_category_name_label`, `new_category_name_value`,
// `new_unit_name_value`, `new_unit_value_label`, `new_unit_value_value`.
inline constexpr std::string_view kUserReferenceLabel =
    "Select a reference unit or enter a new one:";
inline constexpr std::string_view kUserReferenceSample = "sample reference unit name: meter [m]";
inline constexpr std::string_view kUserUnitNameSample = "sample unit name: kilometer [km]";
inline constexpr std::string_view kUserValueLabel = "1 reference unit";
inline constexpr std::string_view kUserValueSample = "sample factor value: 1000";
// A built-in category: `new_category_name_label`; `new_unit_name_value` is this followed by the
// category's second unit, `new_unit_value_label` "1 " followed by its first unit.
inline constexpr std::string_view kBuiltInReferenceLabel = "Category selected:";
inline constexpr std::string_view kBuiltInUnitNamePrefix = "sample unit name: ";
inline constexpr std::string_view kOnePrefix = "1 ";
// The tab buttons `b_onglet_add`, `b_onglet_remove` and the action buttons `b_add_unit`,
// `b_remove_unit`: captions as drawn.
inline constexpr std::string_view kAddTabCaption = "Add a unit";
inline constexpr std::string_view kRemoveTabCaption = "Remove a unit";
inline constexpr std::string_view kAddUnitCaption = "Add this unit";
inline constexpr std::string_view kRemoveUnitCaption = "Remove this unit";

// `inputListRef`, `_navigatorRef`: the reference-unit list's title (`b_reference_list_UP`).
inline constexpr std::string_view kReferenceListTitle = "Select reference unit";

// --- the user-unit dialog: the remove tab (`remove_unit`) ------------------------------------

// `remove_hint`: the line above the removal list's button, as drawn.
inline constexpr std::string_view kRemoveHint = "Choose the unit to remove, then confirm:";
// `b_remove_list`: its caption `texte` while no unit is chosen.
inline constexpr std::string_view kChooseToRemove = "Select a unit to remove";
// `inputListUser`, `_navigatorUser`: the remove-unit list's title.
inline constexpr std::string_view kRemoveListTitle = "Select unit to remove";
// The removal rows: "1 " + name + " = " + value, then " " + the first unit in a built-in
// category, or " × " / " ÷ " + the reference in the user category.
inline constexpr std::string_view kEquals = " = ";
inline constexpr std::string_view kTimesBetween = " \u00D7 ";
inline constexpr std::string_view kDivideBetween = " \u00F7 ";

// --- the message box (`b_msgbox`): its `legende` --------------------------------------------

// `b_add_unit_UP`.
inline constexpr std::string_view kInvalidUnit = "Unvalid name or value. Check and retry.";
inline constexpr std::string_view kUnitCreated = "New unit successfully created";
inline constexpr std::string_view kCreateFailed = "Failed to create the new unit. Check and retry.";
// `b_remove_unit_UP`.
inline constexpr std::string_view kUnitDestroyed = "Unit successfully destroyed";
inline constexpr std::string_view kDestroyFailed = "Failed to destroy the unit.";
inline constexpr std::string_view kChooseFirst = "Select a unit to remove first";
// `b_ok`: its caption as drawn.
inline constexpr std::string_view kOkCaption = "OK";

}  // namespace qx::converter::texts
