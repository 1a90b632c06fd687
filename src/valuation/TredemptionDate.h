#pragma once

#include "RedemptionDateSource.h"
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
namespace store {
class Table;
}

// The redemption date: the month and year as of which bonds are valued, held by this dialog's
// lists. Ok keeps a date only when the redemption table covers it.
class TredemptionDate : public QDialog, public valuation::RedemptionDateSource {
    Q_OBJECT
public:
    TredemptionDate(store::Table& govtbl, QLabel& yearMonthLabel, QWidget* parent = nullptr);

    QString yearText() const override;
    QString monthText() const override;

    // The page on getting newer redemption values; by default the one installed in the data folder.
    QString webPageAddress;

    QLabel* Label1;
    QFrame* Panel1;
    QLabel* Year;
    QComboBox* YearComboBox;
    QLabel* Month;
    QComboBox* MonthComboBox;
    QPushButton* Button1; // Ok
    QPushButton* Button2; // Help
    QPushButton* Button5; // Calendar
    QPushButton* Button4; // Quit
    QPushButton* Button3; // How to get the latest Redemption Tables

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void reject() override;
    void Button5Click();

private:
    // True when the table holds the month; otherwise tells the user what it covers.
    bool CheckTableCoversDate(const QString& year, const QString& monthNumber);
    void showToday();

    store::Table& m_govtbl;
    QLabel& m_yearMonthLabel;
};
