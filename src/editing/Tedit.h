#pragma once

#include <QDialog>

class QLabel;
namespace store {
class Table;
}

// The bond edit screen: adds, changes, deletes and browses the bonds of the open bond file.
class Tedit : public QDialog {
    Q_OBJECT
public:
    Tedit(store::Table& table1, QWidget* parent = nullptr);

    QLabel* YearMonthLabel; // the redemption date, kept by the redemption date dialog

private:
    store::Table& m_table1;
};
