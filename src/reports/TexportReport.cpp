#include "TexportReport.h"

TexportReport::TexportReport(store::Table& bonds, QWidget* parent) : QDialog(parent), m_bonds(bonds) {
    setObjectName("exportReport");
    setWindowTitle("Export to Quicken(c)");
}
