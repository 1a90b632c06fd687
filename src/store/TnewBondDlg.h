#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
namespace store {
class Table;
}

// Asks for the name of a new bond file, creates it empty with the bond table's definitions and
// makes it the open bond file.
class TnewBondDlg : public QDialog {
    Q_OBJECT
public:
    TnewBondDlg(store::Table& table1, std::function<void()> applyOpenFileState, QWidget* parent = nullptr);

    QLineEdit* newBondName;

private:
    store::Table& m_table1;
    std::function<void()> m_applyOpenFileState;
};
