#include "DbText.h"

#include "Application.h"
#include "store/Table.h"

namespace platform {

DbText::DbText(store::Table& table, const QString& fieldName, QWidget* parent)
    : QLabel(parent), m_table(table), m_fieldName(fieldName) {
    connect(&table, &store::Table::cursorMoved, this, &DbText::refresh);
    connect(&table, &store::Table::dataChanged, this, &DbText::refresh);
    connect(&table, &store::Table::fieldChanged, this, &DbText::refresh);
    refresh();
}

void DbText::refresh() {
    if (!m_table.isOpen()) {
        clear();
        return;
    }
    // Runs inside the table's signals: a failure is shown, never thrown back into the table.
    reportingErrors(this, [&] { setText(m_table.fieldByName(m_fieldName).asString()); });
}

} // namespace platform
