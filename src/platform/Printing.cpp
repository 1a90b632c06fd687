#include "Printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {
PrinterDialogResponder& responder() {
    static PrinterDialogResponder r;
    return r;
}
} // namespace

QPrinter& sharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void setPrinterDialogResponder(PrinterDialogResponder r) { responder() = std::move(r); }

bool printerSetup(QWidget* parent) {
    QPrinter& printer = sharedPrinter();
    if (responder())
        return responder()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

bool printDialog(QWidget* parent, QPrinter& printer) {
    if (responder())
        return responder()(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
