#include "HelpViewer.h"

#include "Shell.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace platform {

namespace {
QString& currentHelpFile() {
    static QString path;
    return path;
}
} // namespace

void setHelpFile(const QString& path) { currentHelpFile() = path; }
QString helpFile() { return currentHelpFile(); }

void showHelpContents(const QString& path) {
    if (!QFileInfo::exists(path))
        throw std::runtime_error(QString("The help file %1 was not found.").arg(QDir::toNativeSeparators(path)).toStdString());
    if (!Shell::openDocument(path))
        throw std::runtime_error(
            QString("The help file %1 could not be shown: this desktop has no program for it.")
                .arg(QDir::toNativeSeparators(path))
                .toStdString());
}

} // namespace platform
