#include "PagePainter.h"

#include "Error.h"
#include "Fonts.h"
#include <QFontMetricsF>
#include <QObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace reports {

namespace {

constexpr double pdfDpi = 1200;

// Page sizes are portrait by nature; a landscape document is its portrait sheet turned.
QPageLayout pageLayoutOf(const Document& document) {
    const QSizeF size = document.pageSize;
    const bool landscape = size.width() > size.height();
    const QPageSize sheet(landscape ? size.transposed() : size, QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return QPageLayout(sheet, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Sizes the page to the document and draws every page given by the range (1-based, inclusive).
void paintPages(const Document& document, QPagedPaintDevice& device, QPainter& painter, int from, int to) {
    for (int number = from; number <= to; ++number) {
        if (number > from && !device.newPage())
            throw ReportError(QObject::tr("A new page could not be started."));
        paintPage(painter, document, document.pages[size_t(number - 1)]);
    }
}

} // namespace

void paintPage(QPainter& painter, const Document& document, const Page& page, double zoom) {
    QPaintDevice* device = painter.device();
    const double pxPerMm = device->logicalDpiX() / 25.4 * zoom;
    const double pyPerMm = device->logicalDpiY() / 25.4 * zoom;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const LineRun& line : page.lines) {
        QPen pen(line.colour);
        pen.setWidthF(line.width * pxPerMm);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(line.x1 * pxPerMm, line.y1 * pyPerMm), QPointF(line.x2 * pxPerMm, line.y2 * pyPerMm));
    }

    struct Prepared {
        QFont font;
        double ascent;
    };
    std::vector<Prepared> styles;
    styles.reserve(document.styles.size());
    for (const TextStyle& style : document.styles) {
        QFont font = fontFor(style);
        font.setPointSizeF(style.pointSize * zoom);
        styles.push_back({font, QFontMetricsF(font, device).ascent()});
    }
    int current = -1;
    for (const TextRun& run : page.texts) {
        if (run.style != current) {
            current = run.style;
            painter.setFont(styles[size_t(current)].font);
            painter.setPen(document.styles[size_t(current)].colour);
        }
        painter.drawText(QPointF(run.left * pxPerMm, run.top * pyPerMm + styles[size_t(current)].ascent), run.text);
    }
    painter.restore();
}

void printDocument(const Document& document, QPrinter& printer) {
    if (document.pages.empty())
        return;
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(document));
    printer.setDocName(document.title);
    const int last = int(document.pages.size());
    int from = 1, to = last;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage(), 1, last);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() : last, from, last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QObject::tr("The printer \"%1\" cannot print.").arg(printer.printerName()));
    paintPages(document, printer, painter, from, to);
    painter.end();
}

void writePdf(const Document& document, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Orvane"));
    writer.setResolution(int(pdfDpi));
    writer.setPageLayout(pageLayoutOf(document));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QObject::tr("The PDF file cannot be written."));
    if (!document.pages.empty())
        paintPages(document, writer, painter, 1, int(document.pages.size()));
    painter.end();
}

} // namespace reports
