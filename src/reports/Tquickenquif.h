#pragma once

#include <QDialog>

namespace store {
class Table;
}

// The QIF file export to Quicken.
class Tquickenquif : public QDialog {
    Q_OBJECT
public:
    Tquickenquif(store::Table& bonds, QWidget* parent = nullptr);

private:
    store::Table& m_bonds;
};
