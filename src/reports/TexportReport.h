#pragma once

#include <QDialog>

namespace store {
class Table;
}

// The price file export to Quicken.
class TexportReport : public QDialog {
    Q_OBJECT
public:
    TexportReport(store::Table& bonds, QWidget* parent = nullptr);

private:
    store::Table& m_bonds;
};
