#pragma once

#include "store/Table.h"
#include <QDialog>

// The values a new bond starts with, kept in the defaults table of the current folder.
class TdefaultForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TdefaultForm1(QWidget* parent = nullptr);

    store::Table version; // DEFAULTS.DB
};
