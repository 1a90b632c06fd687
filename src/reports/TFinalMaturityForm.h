#pragma once

#include "store/Table.h"
#include <QDialog>

// The final maturity date report over the final maturity table.
class TFinalMaturityForm : public QDialog {
    Q_OBJECT
public:
    explicit TFinalMaturityForm(QWidget* parent = nullptr);

    store::Table Table1; // finalmat.db, in its date order
};
