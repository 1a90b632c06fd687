#pragma once

#include "Currency.h"
#include <QString>

namespace store {

// Text to number as the table store converts it, in the user's number format or the plain one.
// Each raises the store's conversion error for text that is no number of that kind.
qint64 parseInteger(const QString& text);
double parseFloat(const QString& text);
Currency parseCurrency(const QString& text);

// A number as plain decimal text: no thousands separators, trailing zeros dropped.
QString plainNumberText(double value);

} // namespace store
