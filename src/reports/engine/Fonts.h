#pragma once

#include "Document.h"
#include <QFont>
#include <memory>

namespace reports {

// The font a style prints in. Reports name Arial; it is mapped to the metric-compatible
// Liberation Sans, so every page lays out as designed where Arial is not installed.
QFont fontFor(const TextStyle& style);

// Measures texts in millimetres, independently of any screen.
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    double width(const TextStyle& style, const QString& text);

private:
    struct Cache;
    std::unique_ptr<Cache> m_cache;
};

} // namespace reports
