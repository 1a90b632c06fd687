#pragma once

#include "Document.h"
#include <QString>
#include <vector>

namespace reports {

// A page laid on the character grid of the plain text outputs. The line height is the report
// font's size with a point taken as 0.35 mm; an item's line is its top over the line height and
// its column its left edge scaled the same way, times 1.7, both rounded. Columns count from 1 and
// an item left of column 1 starts there, so items at or near the left edge have no leading blanks.
struct GridCell {
    int line;
    int column; // 0-based
    QString text;
};

// The page's cells ordered by line, then column.
std::vector<GridCell> gridCells(const Document& document, const Page& page);

} // namespace reports
