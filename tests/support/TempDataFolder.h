#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh data folder for one test: the alias points at it and it is the current folder.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Copies the tables the program ships into the folder, as the first start does.
    void installShippedTables() const;

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
    QByteArray m_previousAlias;
    QByteArray m_previousDataHome;
};
