#pragma once

#include "store/Currency.h"

namespace valuation {

// Valuation works in single precision with extended intermediate steps and rounds ties to even;
// these are the two places where it meets the fixed-point currency of the bond file.

// "Face Value" rounded to whole dollars.
long double wholeDollars(store::Currency faceValue);

// A single-precision amount as currency: times 10000 in extended precision, rounded.
store::Currency toCurrency(float amount);

} // namespace valuation
