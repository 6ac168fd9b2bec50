// The converter's fields of the main object beyond what the settings carry (the current
// category and the saved rows live in settings::ConverterState): the rows of the thirty
// categories, the direction, the field the keypad writes into, the number bases, the unit
// selector's lists and the state of the user-unit dialog.
#pragma once

#include <cstddef>
#include <optional>

#include "converter/converter_screen.h"
#include "converter/engine/user_units.h"
#include "converter/unit_rows.h"

namespace qx::platform::ui {
class ListView;
}

namespace qx::converter {

// The unit selector's two pages: 0 the input units, 1 the output units.
enum class SelectorPage { Input, Output };

struct ConverterFields {
  CategoryRows lists;                 // list_<key>, built at the first entry of the run
  // The user category's output rows, once computed, shared with the output page.
  std::optional<platform::ui::SharedRows> list_filtered;
  bool input_to_output = true;        // forward: input_number is the entry field
  NumberField champ_actif = NumberField::Input;  // the field the keypad writes into
  std::size_t index_base_input = 0;   // into engine::current_base
  std::size_t index_base_output = 0;
  double input_number_DEC = 1;        // last values read from the two fields
  double output_number_DEC = 1;
  bool converter_first_initialized = false;
  bool areUnitListsCreated = false;
  // The unit selector's pages, valid while the kit's current tree is the selector.
  platform::ui::ListView* _inputlist = nullptr;
  platform::ui::ListView* _outputlist = nullptr;
  // The user-unit dialog.
  engine::UnitOperator operator_ = engine::UnitOperator::Multiply;  // `operator`
  Rows list_reference;
  int index_remove = -1;  // the unit chosen in the remove-unit list; -1 while none is
  // The number field that had the keyboard focus when the dialog opened: it gets it back
  // when the dialog closes.
  std::optional<NumberField> focusBeforeDialog;
};

}  // namespace qx::converter
