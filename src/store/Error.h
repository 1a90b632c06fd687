#pragma once

#include <QString>
#include <stdexcept>

namespace store {

// Every failure of the table store: the message is meant for the user as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace store
