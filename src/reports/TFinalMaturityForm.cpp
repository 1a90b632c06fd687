#include "TFinalMaturityForm.h"

#include "store/Location.h"

TFinalMaturityForm::TFinalMaturityForm(QWidget* parent) : QDialog(parent), Table1(this) {
    setObjectName("FinalMaturityForm");
    setWindowTitle("Savings Bond Final Maturity Report");
    Table1.setIndexName("DateIndex");
    Table1.open(store::Alias, "finalmat.db");
}
