#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Plain message boxes. A test may install a responder that reads each message and answers it,
// instead of a box appearing.
class Messages {
public:
    enum class Kind { Information, Warning, Error, Question };
    struct Message {
        Kind kind;
        QString title;
        QString text;
    };

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void error(QWidget* parent, const QString& text); // the general error display
    static bool question(QWidget* parent, const QString& title, const QString& text); // true for Yes

    // Test seam: the responder gets each message; for a question its result is the answer.
    using Responder = std::function<bool(const Message&)>;
    static void setResponder(Responder responder);

private:
    static bool show(QWidget* parent, const Message& message);
};

} // namespace platform
