#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
namespace store {
class Table;
}

// The redemption date: the month and year as of which bonds are valued, held by this dialog's lists.
class TredemptionDate : public QDialog {
    Q_OBJECT
public:
    TredemptionDate(store::Table& govtbl, QLabel& yearMonthLabel, QWidget* parent = nullptr);

    QString yearText() const;
    QString monthText() const;

    QComboBox* YearComboBox;
    QComboBox* MonthComboBox;

private:
    store::Table& m_govtbl;
    QLabel& m_yearMonthLabel;
};
