#pragma once

#include "store/Table.h"
#include <QDialog>

// Who prepared the statement and for whom.
class TstatementForm : public QDialog {
    Q_OBJECT
public:
    explicit TstatementForm(QWidget* parent = nullptr);

    store::Table Table1; // statementInfo.db
};
