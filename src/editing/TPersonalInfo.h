#pragma once

#include "store/Table.h"
#include <QDialog>

// The owner and beneficiary names that the edit screen's lists offer.
class TPersonalInfo : public QDialog {
    Q_OBJECT
public:
    explicit TPersonalInfo(QWidget* parent = nullptr);

    store::Table Table1; // Beneficiary.db
    store::Table Table2; // owner.db
};
