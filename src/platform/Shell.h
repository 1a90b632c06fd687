#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Hands a document, an address or a program to the desktop without waiting for it.
class Shell {
public:
    static bool openDocument(const QString& pathOrUrl); // with the desktop's program for it
    static bool startProgram(const QString& program, const QStringList& arguments);
    static QString findProgram(const QStringList& candidates); // the first found on the PATH

    // Test seam: records each request instead of doing it; the recorder's result is returned.
    struct Request {
        QString target;
        QStringList arguments;
        bool isProgram;
    };
    using Recorder = std::function<bool(const Request&)>;
    static void setRecorder(Recorder recorder);
};

} // namespace platform
