#include "Tedit.h"

#include <QLabel>

Tedit::Tedit(store::Table& table1, QWidget* parent) : QDialog(parent), m_table1(table1) {
    setObjectName("edit");
    setWindowTitle("Bond Edit Screen");
    setFixedSize(654, 410);
    YearMonthLabel = new QLabel(this);
    YearMonthLabel->setObjectName("YearMonthLabel");
    YearMonthLabel->setGeometry(520, 40, 110, 20);
}
