#pragma once

#include <QDialog>

namespace store {
class Table;
}

// The six sorted bond value reports.
class TgenericReport : public QDialog {
    Q_OBJECT
public:
    TgenericReport(store::Table& bonds, QWidget* parent = nullptr);

private:
    store::Table& m_bonds;
};
