#include "Currency.h"

#include <cmath>

namespace store {

Currency Currency::fromDouble(double amount) {
    return Currency{qint64(std::nearbyint(static_cast<long double>(amount) * 10000.0L))};
}

} // namespace store
