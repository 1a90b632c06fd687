#pragma once

#include <QString>

namespace platform {

// The application's help file, as start-up sets it and later commands may change it.
void setHelpFile(const QString& path);
QString helpFile();

// Shows the contents page of an HTML help file with the desktop's viewer; raises an error the user
// can read when the file is missing or nothing can show it.
void showHelpContents(const QString& path);

} // namespace platform
