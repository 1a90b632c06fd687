#pragma once

#include <QDialog>

namespace store {
class Table;
}

// The year-to-date interest report.
class TYTDIntForm : public QDialog {
    Q_OBJECT
public:
    TYTDIntForm(store::Table& bonds, QWidget* parent = nullptr);

private:
    store::Table& m_bonds;
};
