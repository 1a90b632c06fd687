#pragma once

#include <QString>

namespace store {

// The alias under which the program opens its tables; it stands for the data folder.
inline const QString Alias = QStringLiteral("orvane");

// The data folder: $ORVANE_DATA_DIR when set, else the user's application data folder.
QString dataFolder();

// Where a table lives: a table name with a folder fixes the place by itself; a bare name lies in
// the alias's folder, the named folder, or (empty database name) the current folder. A name
// without an extension gets ".DB".
QString resolveTablePath(const QString& databaseName, const QString& tableName);

QString nativePath(const QString& path);

} // namespace store
