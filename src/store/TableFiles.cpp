// The operations on whole, closed tables: create, delete, rename, copy.

#include "Error.h"
#include "Location.h"
#include "Sqlite.h"
#include "Table.h"
#include "TableFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace store {

namespace {

QString journalOf(const QString& path) { return path + "-journal"; }

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

} // namespace

void Table::requireOurTable(const QString& path) const {
    if (!QFileInfo(path).isFile())
        throw Error(QString("The table %1 does not exist.").arg(nativePath(path)));
    sqlite::Database db(path, sqlite::Database::Mode::ReadOnly);
    tablefile::read(db);
}


bool Table::exists() const { return QFileInfo(filePath()).isFile(); }

void Table::createTable() {
    requireClosed("create");
    const QString path = filePath();
    const QFileInfo info(path);
    if (info.exists())
        throw Error(QString("The table %1 already exists.").arg(nativePath(path)));
    if (!info.absoluteDir().exists())
        throw Error(QString("The folder %1 does not exist.").arg(nativePath(info.absolutePath())));
    QTemporaryFile building(info.absolutePath() + "/.orvane-new-XXXXXX");
    if (!building.open())
        throw Error(QString("Cannot create the table %1: %2.").arg(nativePath(path), building.errorString()));
    {
        sqlite::Database db(building.fileName(), sqlite::Database::Mode::ReadWrite);
        db.exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
        tablefile::create(db, m_schema);
    }
    std::error_code failed;
    std::filesystem::rename(fsPath(building.fileName()), fsPath(path), failed);
    if (failed)
        throw Error(QString("Cannot create the table %1: %2.")
                        .arg(nativePath(path), QString::fromStdString(failed.message())));
    building.setAutoRemove(false);
}

void Table::deleteTable(Removal how) {
    requireClosed("delete");
    const QString path = filePath();
    requireOurTable(path);
    bool gone = how == Removal::ToTrash && QFile::moveToTrash(path);
    if (!gone)
        gone = QFile::remove(path);
    if (!gone)
        throw Error(QString("Cannot delete the table %1.").arg(nativePath(path)));
    QFile::remove(journalOf(path));
}

void Table::renameTable(const QString& newTableName) {
    requireClosed("rename");
    const QString from = filePath();
    const QString to = resolveTablePath(m_databaseName, newTableName);
    requireOurTable(from);
    if (from != to) {
        std::error_code failed;
        std::filesystem::rename(fsPath(from), fsPath(to), failed);
        if (failed)
            throw Error(QString("Cannot rename the table %1 to %2: %3.")
                            .arg(nativePath(from), nativePath(to), QString::fromStdString(failed.message())));
        // A journal left by an interrupted write belongs to its table: recovery needs the two together.
        if (QFileInfo::exists(journalOf(from))) {
            std::filesystem::rename(fsPath(journalOf(from)), fsPath(journalOf(to)), failed);
            if (failed)
                throw Error(QString("The table was renamed to %1, but its journal %2 could not follow it: %3. Move "
                                    "the journal beside the table before opening it.")
                                .arg(nativePath(to), nativePath(journalOf(from)), QString::fromStdString(failed.message())));
        }
    }
    m_tableName = newTableName;
}

void Table::copyTable(Table& destination) {
    destination.requireClosed("replace");
    const QString from = filePath();
    const QString to = destination.filePath();
    requireOurTable(from);
    const QFileInfo target(to);
    if (!target.absoluteDir().exists())
        throw Error(QString("The folder %1 does not exist.").arg(nativePath(target.absolutePath())));
    if (from == to)
        return;
    QTemporaryFile copying(target.absolutePath() + "/.orvane-copy-XXXXXX");
    if (!copying.open())
        throw Error(QString("Cannot write the table %1: %2.").arg(nativePath(to), copying.errorString()));
    {
        sqlite::Database source(from, sqlite::Database::Mode::ReadOnly);
        sqlite::Database copy(copying.fileName(), sqlite::Database::Mode::ReadWrite);
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
        if (!backup)
            copy.fail("Cannot copy the table to");
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            copy.fail("Cannot copy the table to");
        copy.exec("PRAGMA journal_mode=DELETE");
    }
    std::error_code failed;
    std::filesystem::rename(fsPath(copying.fileName()), fsPath(to), failed);
    if (failed)
        throw Error(QString("Cannot write the table %1: %2.").arg(nativePath(to), QString::fromStdString(failed.message())));
    copying.setAutoRemove(false);
}

} // namespace store
