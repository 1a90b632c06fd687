#pragma once

#include <QLocale>
#include <QString>

namespace reports {

// A display mask for numbers: 0 is a required digit, # an optional one, a comma anywhere asks for
// thousands separators and the point places the decimal separator; other characters before or
// after the digits are printed as they stand. The separators are the locale's.
class Mask {
public:
    Mask() = default;
    explicit Mask(const QString& pattern); // throws ReportError for a mask it cannot read

    bool isEmpty() const { return m_pattern.isEmpty(); }
    const QString& pattern() const { return m_pattern; }
    // A negative amount carries its minus sign before the prefix: -$1,234.50.
    QString format(double value, const QLocale& locale = QLocale()) const;

private:
    QString m_pattern;
    QString m_prefix;
    QString m_suffix;
    int m_requiredIntegerDigits = 0;
    int m_requiredDecimals = 0;
    int m_optionalDecimals = 0;
    bool m_grouping = false;
    bool m_hasPoint = false;
};

} // namespace reports
