#include "TstatementForm.h"

#include "store/Location.h"

TstatementForm::TstatementForm(QWidget* parent) : QDialog(parent), Table1(this) {
    setObjectName("statementForm");
    setWindowTitle("Statement Report Information");
    Table1.open(store::Alias, "statementInfo.db");
}
