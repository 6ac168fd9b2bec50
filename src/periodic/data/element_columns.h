// The columns of the element data file that the system reads, and the file's minimum shape.
#pragma once

#include <cstddef>

namespace qx::periodic {

// Element lines that the grid, the zoom box and the card read (lines 1 to 118).
inline constexpr std::size_t kShownElements = 118;
// Fields those readers reach on every element line (columns 0 to 47).
inline constexpr std::size_t kReadColumns = 48;

// Columns 2, 12, 19 to 29 and 32 to 40 are never read.
namespace column {
inline constexpr std::size_t kNumber = 0;
inline constexpr std::size_t kSymbol = 1;
inline constexpr std::size_t kGroup = 3;
inline constexpr std::size_t kPeriod = 4;
inline constexpr std::size_t kBlock = 5;
inline constexpr std::size_t kCategory = 6;
inline constexpr std::size_t kNameEnglish = 7;
inline constexpr std::size_t kNameGerman = 8;
inline constexpr std::size_t kNameFrench = 9;
inline constexpr std::size_t kNameSpanish = 10;
inline constexpr std::size_t kNameItalian = 11;
inline constexpr std::size_t kAtomicWeight = 13;
inline constexpr std::size_t kMeltingPoint = 14;
inline constexpr std::size_t kBoilingPoint = 15;
inline constexpr std::size_t kState = 16;
inline constexpr std::size_t kDensity = 17;
inline constexpr std::size_t kElectronegativity = 18;
inline constexpr std::size_t kConfiguration = 30;
inline constexpr std::size_t kAtomicRadius = 31;
inline constexpr std::size_t kCrystalStructure = 41;
inline constexpr std::size_t kCas = 42;
inline constexpr std::size_t kElectricalConductivity = 43;
inline constexpr std::size_t kSpecificHeat = 44;
inline constexpr std::size_t kHeatOfFusion = 45;
inline constexpr std::size_t kHeatOfVaporization = 46;
inline constexpr std::size_t kThermalConductivity = 47;
}  // namespace column

}  // namespace qx::periodic
