#include "TredemptionDate.h"

#include <QComboBox>
#include <QLabel>

TredemptionDate::TredemptionDate(store::Table& govtbl, QLabel& yearMonthLabel, QWidget* parent)
    : QDialog(parent), m_govtbl(govtbl), m_yearMonthLabel(yearMonthLabel) {
    setObjectName("redemptionDate");
    setWindowTitle("Redemption Date");
    setFixedSize(334, 267);
    YearComboBox = new QComboBox(this);
    MonthComboBox = new QComboBox(this);
}

QString TredemptionDate::yearText() const { return YearComboBox->currentText(); }
QString TredemptionDate::monthText() const { return MonthComboBox->currentText(); }
