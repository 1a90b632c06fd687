#include "TPersonalInfo.h"

#include "store/Location.h"

TPersonalInfo::TPersonalInfo(QWidget* parent) : QDialog(parent), Table1(this), Table2(this) {
    setObjectName("PersonalInfo");
    setWindowTitle("Personal Information");
    setFixedSize(242, 372);
    Table1.open(store::Alias, "Beneficiary.db");
    Table2.open(store::Alias, "owner.db");
}
