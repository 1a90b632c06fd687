#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// The printer every window prints to, chosen in the printer setup dialog.
QPrinter& sharedPrinter();

// The desktop's printer setup dialog on the shared printer; true when the user accepted.
bool printerSetup(QWidget* parent);

// The print dialog before a print job; true when the user chose to print.
bool printDialog(QWidget* parent, QPrinter& printer);

// Test seam: answers both dialogs instead of a person (the printer may be set up by the answer).
using PrinterDialogResponder = std::function<bool(QPrinter&)>;
void setPrinterDialogResponder(PrinterDialogResponder responder);

} // namespace platform
