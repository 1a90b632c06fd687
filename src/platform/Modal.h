#pragma once

#include <functional>

class QDialog;

namespace platform {

// Shows a dialog modally and returns its result. Tests install a runner that drives the dialog
// (clicks its buttons) and closes it, instead of a nested event loop waiting for a person.
int execModal(QDialog& dialog);

using ModalRunner = std::function<int(QDialog&)>;
void setModalRunner(ModalRunner runner); // an empty runner restores the real exec()

} // namespace platform
