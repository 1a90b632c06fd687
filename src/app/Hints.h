#pragma once

#include <QString>

// A hint "short|long": the short part is the tooltip, the long part goes to the status line. A
// hint without a bar is both.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);
