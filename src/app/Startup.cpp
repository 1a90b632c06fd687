#include "Startup.h"

#include "TMainForm.h"
#include "Windows.h"
#include "platform/Application.h"
#include "platform/HelpViewer.h"
#include "store/DataFolder.h"
#include <QDir>

int runOrvane(int argc, char** argv) {
    platform::Application app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setApplicationDisplayName("Orvane");
    std::unique_ptr<Windows> windows;
    const bool started = platform::reportingErrors(nullptr, [&] {
        const QString folder = store::prepareDataFolder(store::installedTablesFolder());
        platform::setHelpFile(QDir(folder).filePath("Helpfile.htm"));
        windows = createWindows();
    });
    if (!started)
        return 1;
    windows->MainForm->show();
    return QApplication::exec();
}
