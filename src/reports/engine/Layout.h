#pragma once

#include "Document.h"
#include "Fonts.h"
#include "Report.h"
#include <QDateTime>
#include <optional>

namespace reports {

// Runs a report over its data set and places its bands into pages.
class Layout {
public:
    explicit Layout(Report& report);
    Document run();

private:
    // An item ready for the run: its style and, for a data text, its bound field.
    struct Prepared {
        Item* item;
        int style;
        std::optional<store::Field> field;
    };
    struct PreparedBand {
        Band* band;
        std::vector<Prepared> items;
    };

    PreparedBand prepare(Band& band);
    void bindExpressions();
    store::Field resolve(const Expression::FieldReference& reference) const;
    void accumulateSums();
    void resetSums(PreparedBand& band);

    void startPage();
    void finishPage();
    void place(PreparedBand& band);
    void placeAt(PreparedBand& band, double left, double top, double width);
    void printGroupFooter(int groupLastPosition);
    QString textOf(Prepared& prepared);

    Report& m_report;
    Document m_document;
    TextMeasure m_measure;
    QDateTime m_started;
    PreparedBand m_title, m_columnHeader, m_groupHeader, m_groupFooter, m_detail, m_summary, m_pageFooter, m_pageItems;
    std::vector<Expression*> m_summing; // every expression holding a SUM

    double m_left = 0, m_width = 0, m_top = 0, m_bottom = 0; // the printable area, without the page footer
    double m_y = 0;
    bool m_pageHasBody = false; // a band beyond the headers is on the current page
    int m_pageNumber = 0;
    int m_detailNumber = 0;
};

} // namespace reports
