#include "TgenericReport.h"

TgenericReport::TgenericReport(store::Table& bonds, QWidget* parent) : QDialog(parent), m_bonds(bonds) {
    setObjectName("genericReport");
    setWindowTitle("Savings Bond Reports");
}
