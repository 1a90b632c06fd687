#include "Numerics.h"

#include <cmath>

namespace valuation {

long double wholeDollars(store::Currency faceValue) {
    return std::nearbyint(static_cast<long double>(faceValue.units) / 10000.0L);
}

store::Currency toCurrency(float amount) {
    return store::Currency::fromUnits(
        static_cast<qint64>(std::nearbyint(static_cast<long double>(amount) * 10000.0L)));
}

} // namespace valuation
