#pragma once

#include <QString>

namespace valuation {

// Where valuation reads the redemption date, each time it builds a key: the year text ("2004")
// and the month text ("Jun") as they stand.
class RedemptionDateSource {
public:
    virtual ~RedemptionDateSource() = default;
    virtual QString yearText() const = 0;
    virtual QString monthText() const = 0;
};

} // namespace valuation
