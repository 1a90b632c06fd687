#pragma once

#include <QtGlobal>
#include <compare>

namespace store {

// A fixed-point amount in units of 1/10000 dollar.
struct Currency {
    qint64 units = 0;

    static Currency fromUnits(qint64 units) { return Currency{units}; }
    static Currency fromDouble(double amount); // rounded to four decimals, ties to even
    double toDouble() const { return double(units) / 10000.0; }
    auto operator<=>(const Currency&) const = default;
};

} // namespace store
