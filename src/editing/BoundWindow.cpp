#include "BoundWindow.h"

#include <QWidget>

void deleteBoundControls(QWidget& window) {
    qDeleteAll(window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}
