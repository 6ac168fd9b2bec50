// round() as the whole system uses it (nearest whole number, halves toward +infinity) and
// the powers of ten of the conversion rules.
#pragma once

namespace qx::engine {

// The whole number nearest to x, a half going up: 2.5 gives 3, -2.5 gives -2, -0.3 gives
// -0. Whole numbers, not-a-number and the infinities come back unchanged.
double roundHalfUp(double x);

// The double nearest to 10^k, for k from -330 to 330 (0 below, infinity above).
double pow10(int k);

}  // namespace qx::engine
