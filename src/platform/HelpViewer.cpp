#include "HelpViewer.h"

#include "Shell.h"

namespace platform {

namespace {
QString& currentHelpFile() {
    static QString path;
    return path;
}
} // namespace

void setHelpFile(const QString& path) { currentHelpFile() = path; }
QString helpFile() { return currentHelpFile(); }

bool showHelpContents(const QString& path) { return Shell::openDocument(path); }

} // namespace platform
