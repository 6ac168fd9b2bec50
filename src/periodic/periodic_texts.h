// The periodic-table screen's user-visible texts in one table, each beside the control that
// shows it: its heading, the legend of the tile tints and state colours, the caption of the
// period numbers and the marks of the two inner rows.
#pragma once

#include <array>
#include <string_view>

namespace qx::periodic::texts {

// `mc_periodic`: the heading `titre`.
inline constexpr std::string_view kHeading = "Periodic table";

// `legende`: one swatch and label per chemical category, in two columns of six. Each entry:
// the category as the data file writes it (its tint is that of the tiles), and its label.
struct CategoryLabel {
  std::string_view category;
  std::string_view label;
};
inline constexpr std::array<CategoryLabel, 12> kCategoryLabels = {{
    {"Alkali metals", "Alkali metals"},
    {"Alkaline earth metals", "Alkaline earth metals"},
    {"Transition metals", "Transition metals"},
    {"Post-transition metals", "Post-transition metals"},
    {"Metalloids", "Metalloids"},
    {"Other nonmetals", "Other nonmetals"},
    {"Halogens", "Halogens"},
    {"Noble gases", "Noble gases"},
    {"Lanthanides", "Lanthanides"},
    {"Actinides", "Actinides"},
    {"Inner transition metals", "Inner transition metals"},
    {"unknow chemical properties", "Unknown properties"},
}};
// `legende.etat_g`, `etat_l`, `etat_s`: the state words, each in the colour of its symbols.
inline constexpr std::string_view kGas = "Gas";
inline constexpr std::string_view kLiquid = "Liquid";
inline constexpr std::string_view kSolid = "Solid";
// `legende.aide`.
inline constexpr std::string_view kZoomHint = "Tap the box for details";

// `legende_periode`: the vertical caption of the period numbers.
inline constexpr std::string_view kPeriodCaption = "Periode";
// `renvoi_6_texte`, `renvoi_7_texte`: where the two inner rows belong.
inline constexpr std::string_view kLanthanidesMark = "57-71";
inline constexpr std::string_view kActinidesMark = "89-103";

}  // namespace qx::periodic::texts
