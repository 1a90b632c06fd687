#include "TYTDIntForm.h"

TYTDIntForm::TYTDIntForm(store::Table& bonds, QWidget* parent) : QDialog(parent), m_bonds(bonds) {
    setObjectName("YTDIntForm");
    setWindowTitle("Year to Date Interest Earned Report");
}
