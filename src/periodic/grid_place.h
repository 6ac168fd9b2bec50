// Where a tile stands in the periodic grid. The element lines come in atomic-number order, so
// the tile at list position p shows element p and stands where element p belongs: the
// lanthanides (57 to 71) and actinides (89 to 103) on two rows of their own below the
// seven periods.
#pragma once

namespace qx::periodic {

struct GridPlace {
  int row;     // 1 to 7 for the periods, 8 for the lanthanides, 9 for the actinides
  int column;  // 1 to 18
};

// The place of the element of atomic number z, 1 to 118.
GridPlace gridPlace(int z);

}  // namespace qx::periodic
