#pragma once

#include "Document.h"

class QIODevice;
class QPainter;
class QPrinter;

namespace reports {

// The painter back end: draws laid-out pages on any paint device (the preview, a printer, PDF).

// Draws one page with its top-left corner at the painter's origin; zoom 1 is the page's real size
// on the painter's device.
void paintPage(QPainter& painter, const Document& document, const Page& page, double zoom = 1);

// Prints the pages the printer's settings ask for (all, or its page range), one sheet each.
void printDocument(const Document& document, QPrinter& printer);

// Writes the whole document as PDF; throws ReportError when the device cannot take it.
void writePdf(const Document& document, QIODevice& device);

} // namespace reports
