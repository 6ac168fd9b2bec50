// The names of the 118 tiles of the periodic grid, in the order they are filled: position p
// (from 1) shows element line p of the data file and the number p. The names read the grid
// row by row, lanthanides and actinides last; niobium's tile is named "Mb".
#pragma once

#include <array>
#include <cstddef>

namespace qx::periodic {

inline constexpr std::size_t kTileCount = 118;

inline constexpr std::array<const char*, kTileCount> kTileNames = {
    "H",   "He",  "Li",  "Be",  "B",   "C",   "N",   "O",   "F",   "Ne",  "Na",  "Mg",
    "Al",  "Si",  "P",   "S",   "Cl",  "Ar",  "K",   "Ca",  "Sc",  "Ti",  "V",   "Cr",
    "Mn",  "Fe",  "Co",  "Ni",  "Cu",  "Zn",  "Ga",  "Ge",  "As",  "Se",  "Br",  "Kr",
    "Rb",  "Sr",  "Y",   "Zr",  "Mb",  "Mo",  "Tc",  "Ru",  "Rh",  "Pd",  "Ag",  "Cd",
    "In",  "Sn",  "Sb",  "Te",  "I",   "Xe",  "Cs",  "Ba",  "Hf",  "Ta",  "W",   "Re",
    "Os",  "Ir",  "Pt",  "Au",  "Hg",  "Tl",  "Pb",  "Bi",  "Po",  "At",  "Rn",  "Fr",
    "Ra",  "Rf",  "Db",  "Sg",  "Bh",  "Hs",  "Mt",  "Ds",  "Rg",  "Uub", "Uut", "Uuq",
    "Uup", "Uuh", "Uus", "Uuo", "La",  "Ce",  "Pr",  "Nd",  "Pm",  "Sm",  "Eu",  "Gd",
    "Tb",  "Dy",  "Ho",  "Er",  "Tm",  "Yb",  "Lu",  "Ac",  "Th",  "Pa",  "U",   "Np",
    "Pu",  "Am",  "Cm",  "Bk",  "Cf",  "Es",  "Fm",  "Md",  "No",  "Lr"};

// Positions above this one get the small symbol font on their tiles and the zoom box's
// second frame.
inline constexpr int kLastLargeSymbol = 112;

}  // namespace qx::periodic
