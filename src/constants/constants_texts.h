// The constants screen's user-visible texts in one table, each beside the control that shows
// it: the captions the screen is drawn with, its standard-conditions page, and the title of
// the constant selector. The legend's sixteen lines are their own table (constants/legend.h).
#pragma once

#include <array>
#include <string_view>

namespace qx::constants::texts {

// `mc_constants`: the heading of the tool screens, which this screen leaves out so that the
// legend gets the height.
inline constexpr std::string_view kHeading = "Physical constants";

// `b_list_constants.texte`: until a constant is chosen.
inline constexpr std::string_view kChooseConstant = "Tap here to choose a constant";

// The constant selector's title (`b_list_constants_UP`).
inline constexpr std::string_view kSelectorTitle = "Select constant";

// `MC_constantes.b_onglet_constantes`, `MC_constantes.b_onglet_STPNTP`: their captions.
inline constexpr std::string_view kLegendTab = "Symbols and units";
inline constexpr std::string_view kConditionsTab = "Standard conditions";

// `MC_constantes.conditions`, frame 2: what "standard" means for temperature and pressure,
// with the molar volume and number density of an ideal gas under each definition (CODATA
// 2010). Each entry: its heading `titre<n>` and its text `texte<n>`, of one or two lines.
struct ConditionsEntry {
  std::string_view heading;
  std::string_view body;
};
inline constexpr std::array<ConditionsEntry, 4> kConditions = {{
    {"STP (IUPAC, since 1982)",
     "T = 273.15 K (0 \u00B0C), P = 100 kPa (1 bar)\n"
     "Vm = 22.710953 l/mol, n0 = 2.6516462e25 m\u207B\u00B3"},
    {"STP (before 1982)",
     "T = 273.15 K (0 \u00B0C), P = 101.325 kPa (1 atm)\n"
     "Vm = 22.413968 l/mol, n0 = 2.6867805e25 m\u207B\u00B3"},
    {"NTP (NIST)", "T = 293.15 K (20 \u00B0C), P = 101.325 kPa (1 atm)"},
    {"Standard atmosphere and gravity", "1 atm = 101325 Pa, g = 9.80665 m/s\u00B2"},
}};

}  // namespace qx::constants::texts
