/*
 * Builds the legend's lines once and hands out the same array afterwards. Small helpers pair a
 * text with its face and shift, makeLines joins the resulting pieces in display order, and
 * legendLines keeps the result. The pieces hold views, not copies; they stay valid because every
 * text here is a string literal.
 */
#include "constants/legend.h"

namespace qx::constants {

namespace {

using F = LegendFace;
using S = LegendShift;

LegendPiece sym(std::string_view t) { return {t, F::Symbol, S::None}; }
LegendPiece name(std::string_view t) { return {t, F::Name, S::None}; }
LegendPiece low(std::string_view t) { return {t, F::Symbol, S::Lowered}; }
LegendPiece high(std::string_view t) { return {t, F::Symbol, S::Raised}; }
LegendPiece pi() { return {"\u03C0", F::Pi, S::None}; }

// A list shorter than kLegendLineCount still compiles and leaves empty lines at the end; a longer
// one does not compile. In the unit of g the minus is a raised piece of its own, while the 2 after
// it is already a superscript character and takes no shift.
std::array<LegendLine, kLegendLineCount> makeLines() {
  return {{
      {sym("c [m/s]"), name(": speed of light in vacuum")},
      {sym("\u03B5"), low("0"), sym(" [F/m]"), name(": electrical constant "), sym("(1/(\u03BC"),
       low("0"), sym(".c\u00B2))")},
      {sym("e [C]"), name(": elementary charge")},
      {sym("F [C/mol]"), name(": Faraday constant "), sym("(N"), low("A"), sym(".e)")},
      {sym("g [m.s"), high("-"), sym("\u00B2]"), name(": acceleration of gravity")},
      {sym("G  [m\u00B3/(kg . s\u00B2)]"), name(": gravitational constant")},
      {sym("h [J.s]"), name(": Planck constant")},
      {sym("k [J/K]"), name(": Boltzmann constant "), sym("(R/N"), low("A"), sym(")")},
      {sym("\u03BC"), low("0"), sym(" [N/A\u00B2]"), name(": magnetic constant")},
      // The space after the lowered A belongs to the subscript.
      {sym("N"), low("A "), sym(" [atoms/mol  ]"), name(": Avogadro number")},
      {sym("P"), low("0"), sym(" [Pa ]"), name(": standard pressure")},
      {pi(), sym(" [-]"), name(":Pi ,  "), sym("\u03A3(1/n\u00B2)="), pi(), sym("\u00B2/6")},
      {sym("\u03C6"), name(": golden ratio "), sym("(1+\u221A5)/2")},
      {sym("R [J/(mol.K)]"), name(" : molar gas constant")},
      {sym("\u03C3 [W/(m\u00B2.K"), high("4"), sym(")]"), name(":Stefan-Boltzmann "), sym("("),
       pi(), sym("\u00B2/60).k"), high("4"), sym("/(h\u00B3.c\u00B2)")},
      {sym("Vm [l/mol]"), name(": molar volume "), sym("(ideal gas, R.T"), low("0\u00B0K "),
       sym("/P"), low("0"), sym(")")},
  }};
}

}  // namespace

const std::array<LegendLine, kLegendLineCount>& legendLines() {
  // Initialized once, on the first call, even with concurrent callers; later calls return the same
  // array.
  static const std::array<LegendLine, kLegendLineCount> lines = makeLines();
  return lines;
}

}  // namespace qx::constants
