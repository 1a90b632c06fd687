#pragma once

#include <QString>

namespace platform {

// The application's help file, as start-up sets it and later commands may change it.
void setHelpFile(const QString& path);
QString helpFile();

// Shows the contents page of an HTML help file with the desktop's viewer.
bool showHelpContents(const QString& path);

} // namespace platform
