#pragma once

#include "Value.h"
#include <QDate>
#include <QDateTime>
#include <QString>

namespace reports {

// The texts the engine prints for values, in the default locale's separators and formats.

// STR: a whole number as plain digits; otherwise up to 15 significant digits, trailing zeros
// dropped, no thousands separators.
QString numberText(double value);
// A currency field as the system shows money.
QString currencyText(double amount);
QString shortDateText(const QDate& date);
QString shortDateTimeText(const QDateTime& moment);
// An expression's result without a mask: numbers as STR writes them.
QString valueText(const Value& value);

} // namespace reports
