#pragma once

#include "Item.h"
#include <deque>

namespace reports {

// A band of a report: a strip as wide as the page's printable width, printed whole. A band of
// height zero is not printed at all.
class Band {
public:
    double height = 0;

    Item& addLabel(double left, double top, const QString& caption);
    Item& addDataText(double left, double top, const QString& fieldReference);
    Item& addExpression(double left, double top, const QString& expression);
    Item& addSystemData(double left, double top, SystemData what);
    void addHorizontalLine(double left, double top, double length, const QColor& colour);

    std::deque<Item>& items() { return m_items; }
    const std::deque<Item>& items() const { return m_items; }
    const std::deque<LineItem>& lines() const { return m_lines; }
    bool isPrinted() const { return height > 0; }

private:
    Item& add(Item item);
    std::deque<Item> m_items; // a deque keeps references to earlier items valid
    std::deque<LineItem> m_lines;
};

} // namespace reports
