#pragma once

#include "Document.h"
#include <QByteArray>

namespace reports {

// The engine's own report file: a laid-out document as versioned JSON, so a saved report shows
// again exactly as it was printed.
QByteArray saveDocument(const Document& document);
// Throws ReportError for anything that is not a complete report file of a known version.
Document loadDocument(const QByteArray& bytes);

} // namespace reports
