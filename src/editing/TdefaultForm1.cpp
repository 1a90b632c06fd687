#include "TdefaultForm1.h"

TdefaultForm1::TdefaultForm1(QWidget* parent) : QDialog(parent), version(this) {
    setObjectName("defaultForm1");
    setWindowTitle("Default settings for bond edit screen");
    setFixedSize(360, 402);
    version.open("", "DEFAULTS.DB");
}
