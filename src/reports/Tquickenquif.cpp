#include "Tquickenquif.h"

Tquickenquif::Tquickenquif(store::Table& bonds, QWidget* parent) : QDialog(parent), m_bonds(bonds) {
    setObjectName("quickenquif");
    setWindowTitle("Quicken(c) QIF File");
}
