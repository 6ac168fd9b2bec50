// Building the element records from the split element data file.
#pragma once

#include <cstddef>
#include <vector>

#include "periodic/data/element_file.h"
#include "utils/element.h"

namespace qx::periodic {

// The record of one element line. A column the line lacks gives an absent text, a
// not-a-number double, and 0 for the atomic number and the period.
utils::element buildElement(const Row& row);

// Records for element lines 1 to nbElements, in order: record k - 1 is line k. Nothing when
// the file has not arrived.
std::vector<utils::element> buildElements(const ElementData& data);

}  // namespace qx::periodic
