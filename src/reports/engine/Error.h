#pragma once

#include <QString>
#include <stdexcept>

namespace reports {

// A failure of the report engine (a malformed expression or mask, an unreadable report file, a
// file that could not be written): the message is meant for the user as it stands.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace reports
