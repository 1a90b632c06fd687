#include "TnewBondDlg.h"

#include <QLineEdit>

TnewBondDlg::TnewBondDlg(store::Table& table1, std::function<void()> applyOpenFileState, QWidget* parent)
    : QDialog(parent), m_table1(table1), m_applyOpenFileState(std::move(applyOpenFileState)) {
    setObjectName("newBondDlg");
    setWindowTitle("New Bond File");
    newBondName = new QLineEdit(this);
}
