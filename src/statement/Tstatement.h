#pragma once

#include "store/Table.h"
#include <QDialog>

// The savings bond statement report and the work tables it prints beside each bond.
class Tstatement : public QDialog {
    Q_OBJECT
public:
    Tstatement(store::Table& bonds, QWidget* parent = nullptr);

    store::Table linktable;     // finalmat.db
    store::Table bondStatTable; // bondstats.db
    store::Table combine;       // COMBINE.DB

private:
    store::Table& m_bonds;
};
