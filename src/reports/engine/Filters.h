#pragma once

#include "Document.h"
#include <QByteArray>

namespace reports {

// The file formats a laid-out report can be written in besides the engine's own and PDF.

// Plain text: each page's grid lines in order, CR LF after each, lines without a visible
// character left out, no page separators. UTF-8.
QByteArray plainText(const Document& document);

// Comma-separated: one record per grid line, the line's items in column order as fields, quoted
// when they hold a comma, a quote or a line break. The same lines as the plain text.
QByteArray commaSeparated(const Document& document);

// HTML: one block per page, each text placed where the page shows it.
QByteArray html(const Document& document);

} // namespace reports
