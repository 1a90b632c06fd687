#include "Formatting.h"

#include "Mask.h"
#include <QLocale>
#include <cmath>

namespace reports {

QString numberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString currencyText(double amount) {
    const QLocale locale;
    // The C locale knows no currency; there the program prints dollars as the US does.
    if (locale.currencySymbol().isEmpty()) {
        static const Mask dollars(QStringLiteral("$,0.00"));
        return dollars.format(amount, locale);
    }
    return locale.toCurrencyString(amount, locale.currencySymbol(), 2);
}

QString shortDateText(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString shortDateTimeText(const QDateTime& moment) { return QLocale().toString(moment, QLocale::ShortFormat); }

QString valueText(const Value& value) {
    if (const double* number = std::get_if<double>(&value))
        return numberText(*number);
    if (const bool* truth = std::get_if<bool>(&value))
        return *truth ? QStringLiteral("True") : QStringLiteral("False");
    return std::get<QString>(value);
}

} // namespace reports
