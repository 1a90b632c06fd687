#include "TextGrid.h"

#include <algorithm>
#include <cmath>

namespace reports {

std::vector<GridCell> gridCells(const Document& document, const Page& page) {
    const double lineHeight = document.reportFontPointSize * 0.35;
    std::vector<GridCell> cells;
    cells.reserve(page.texts.size());
    for (const TextRun& run : page.texts) {
        const int line = std::max(0, int(std::nearbyint(run.top / lineHeight)));
        const int column = std::max(1, int(std::nearbyint(run.left / lineHeight * 1.7)));
        cells.push_back({line, column - 1, run.text});
    }
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return cells;
}

} // namespace reports
