// The menu's user-visible texts in one table, each beside the control that shows it: what
// `init_menu` writes, and the captions the menu is drawn with.
#pragma once

#include <string_view>

namespace qx::shell::menu_texts {

// `menu_titre`: the name and the line under it.
inline constexpr std::string_view kTitle = "Quantorix";
inline constexpr std::string_view kTagline = "A pocket toolbox for technical work";

// A tool button: its glyph `glyphe`, its caption `texte` and the line under it `legende`.
struct ToolButtonTexts {
  std::string_view glyphe, texte, legende;
};
inline constexpr ToolButtonTexts kConverterButton{"⇄", "Unit converter",
                                                  "29 quantities, 512 units"};
inline constexpr ToolButtonTexts kConstantsButton{"ℏ", "Physical constants",
                                                  "335 reference values"};
inline constexpr ToolButtonTexts kPeriodicButton{"Fe", "Periodic table", "118 elements in detail"};

// `menu_version`: this, then the version text of the settings.
inline constexpr std::string_view kVersionPrefix = "Professional v.";

// `b_close`: its caption `texte`.
inline constexpr std::string_view kQuit = "Quit";

// `reglede3.legende`: drawn in English; `init_menu` writes the French form for the language
// "FR" and the German one for "DE".
inline constexpr std::string_view kRuleOfThree = "Rule of three";
inline constexpr std::string_view kRuleOfThreeFrench = "règle de 3";
inline constexpr std::string_view kRuleOfThreeGerman = "Dreisatz";
// `reglede3`: the formula beside the caption and the signs between the fields.
inline constexpr std::string_view kFormula = "result = a × b ÷ c";
inline constexpr std::string_view kTimes = "×";
inline constexpr std::string_view kDivided = "÷";
inline constexpr std::string_view kEquals = "=";

// `pave.chiffre10.chiffre`: the point key's label, which it inserts (keys 0 to 9 show their
// number).
inline constexpr std::string_view kPointKey = ".";

}  // namespace qx::shell::menu_texts
