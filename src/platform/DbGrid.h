#pragma once

#include <QTableView>

namespace store {
class Table;
}

namespace platform {

class TableModel;

// A grid of every field of a table, one row per record, in the table's order. The selected row
// is the table's current record: choosing another row moves the cursor. Read-only unless made
// editable, when a typed cell goes into its record as an edit box's text does.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(store::Table& table, QWidget* parent = nullptr);

    void setEditable(bool editable);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCurrentRow();
    void rowChosen(const QModelIndex& current);
    store::Table& m_table;
    TableModel* m_model;
};

} // namespace platform
