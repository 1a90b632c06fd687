#include "Tstatement.h"

#include "store/Location.h"

Tstatement::Tstatement(store::Table& bonds, QWidget* parent)
    : QDialog(parent), linktable(this), bondStatTable(this), combine(this), m_bonds(bonds) {
    setObjectName("statement");
    setWindowTitle("Savings Bond Statement");
    linktable.open(store::Alias, "finalmat.db");
    bondStatTable.open(store::Alias, "bondstats.db");
    combine.open(store::Alias, "COMBINE.DB");
}
