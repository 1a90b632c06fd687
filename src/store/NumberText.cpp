#include "NumberText.h"

#include "Error.h"
#include <QLocale>
#include <cmath>

namespace store {

namespace {

// The user's own number format first, then the plain one, so "1234.5" works everywhere.
bool toDouble(const QString& text, double* value) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    *value = QLocale::system().toDouble(trimmed, &ok);
    if (!ok)
        *value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(*value);
}

} // namespace

qint64 parseInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        throw Error(QString("'%1' is not a valid integer value").arg(text));
    return value;
}

double parseFloat(const QString& text) {
    double value = 0;
    if (!toDouble(text, &value))
        throw Error(QString("'%1' is not a valid floating point value").arg(text));
    return value;
}

Currency parseCurrency(const QString& text) {
    double value = 0;
    if (!toDouble(text, &value) || std::fabs(value) > 9e14)
        throw Error(QString("'%1' is not a valid currency value").arg(text));
    return Currency::fromDouble(value);
}

QString plainNumberText(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace store
