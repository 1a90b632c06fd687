#include "Modal.h"

#include <QDialog>

namespace platform {

namespace {
ModalRunner& runner() {
    static ModalRunner r;
    return r;
}
} // namespace

int execModal(QDialog& dialog) { return runner() ? runner()(dialog) : dialog.exec(); }

void setModalRunner(ModalRunner r) { runner() = std::move(r); }

} // namespace platform
