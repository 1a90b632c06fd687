#include "Mask.h"

#include "Error.h"
#include <QObject>
#include <algorithm>
#include <cmath>

namespace reports {

namespace {
bool isPlaceholder(QChar c) { return c == '0' || c == '#' || c == ',' || c == '.'; }
} // namespace

Mask::Mask(const QString& pattern) : m_pattern(pattern) {
    qsizetype first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    qsizetype last = pattern.size();
    while (last > first && !isPlaceholder(pattern[last - 1]))
        --last;
    m_prefix = pattern.left(first);
    m_suffix = pattern.mid(last);
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = pattern[i];
        if (!isPlaceholder(c))
            throw ReportError(QObject::tr("The mask \"%1\" has the character \"%2\" among its digits.")
                                  .arg(pattern, QString(c)));
        if (c == '.') {
            if (m_hasPoint)
                throw ReportError(QObject::tr("The mask \"%1\" has more than one decimal point.").arg(pattern));
            m_hasPoint = true;
        } else if (c == ',') {
            m_grouping = true;
        } else if (!m_hasPoint) {
            m_requiredIntegerDigits += c == '0';
        } else if (c == '0') {
            if (m_optionalDecimals > 0)
                throw ReportError(QObject::tr("The mask \"%1\" has a required digit after an optional one.").arg(pattern));
            ++m_requiredDecimals;
        } else {
            ++m_optionalDecimals;
        }
    }
}

QString Mask::format(double value, const QLocale& locale) const {
    const int decimals = m_requiredDecimals + m_optionalDecimals;
    // Fixed notation rounds the decimal digits; the sign is taken from what is printed, so a
    // value that rounds to zero carries none.
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString integerPart = digits.section('.', 0, 0);
    QString fraction = decimals > 0 ? digits.section('.', 1, 1) : QString();
    while (fraction.size() > m_requiredDecimals && fraction.endsWith('0'))
        fraction.chop(1);
    const bool zero = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == '0' || c == '.'; });

    if (integerPart == "0")
        integerPart.clear();
    if (integerPart.size() < m_requiredIntegerDigits)
        integerPart = QString(m_requiredIntegerDigits - integerPart.size(), '0') + integerPart;
    if (m_grouping)
        for (qsizetype at = integerPart.size() - 3; at > 0; at -= 3)
            integerPart.insert(at, locale.groupSeparator());

    QString text = (value < 0 && !zero) ? locale.negativeSign() : QString();
    text += m_prefix + integerPart;
    if (m_hasPoint && !fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    return text + m_suffix;
}

} // namespace reports
