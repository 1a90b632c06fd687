#pragma once

#include <QLabel>

namespace store {
class Table;
}

namespace platform {

// A label that shows one field of a table's current record and follows the cursor.
class DbText : public QLabel {
    Q_OBJECT
public:
    DbText(store::Table& table, const QString& fieldName, QWidget* parent = nullptr);

private:
    void refresh();
    store::Table& m_table;
    QString m_fieldName;
};

} // namespace platform
