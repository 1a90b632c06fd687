#include "Sqlite.h"

#include "Error.h"
#include <QDir>

namespace store::sqlite {

namespace {
QString native(const QString& path) { return QDir::toNativeSeparators(path); }
} // namespace

Database::Database(const QString& path, Mode mode) : m_path(path) {
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error(QString("Cannot open %1: %2.").arg(native(path), detail));
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
}

Database::~Database() { sqlite3_close(m_db); }

void Database::exec(const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        sqlite3_free(message);
        fail("");
    }
}

qint64 Database::lastInsertRowid() const { return sqlite3_last_insert_rowid(m_db); }


bool Database::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

void Database::fail(const QString& doing) const {
    const int code = sqlite3_extended_errcode(m_db);
    const QString where = native(m_path);
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        throw Error(QString("%1 is not a table of this program.").arg(where));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Error(QString("The table %1 is in use by another program. Close it there and try again.")
                        .arg(where));
    case SQLITE_READONLY:
        throw Error(QString("The table %1 is read-only; the change was not stored.").arg(where));
    case SQLITE_FULL:
        throw Error(QString("The disk is full; the change to %1 was not stored.").arg(where));
    default: break;
    }
    const QString detail = QString::fromUtf8(sqlite3_errmsg(m_db));
    throw Error(doing.isEmpty() ? QString("%1: %2.").arg(where, detail)
                                : QString("%1 %2: %3.").arg(doing, where, detail));
}

Statement::Statement(Database& db, const QString& sql) : m_db(db) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
        db.fail("");
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bind(int position, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(m_stmt, position, value.toDouble()); break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool: rc = sqlite3_bind_int64(m_stmt, position, value.toLongLong()); break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        m_db.fail("");
}

bool Statement::step() {
    const int rc = tryStep();
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_db.fail("");
}

int Statement::tryStep() {
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        sqlite3_reset(m_stmt);
    return rc;
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

QVariant Statement::column(int i) const {
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
    default: return QVariant(columnText(i));
    }
}

qint64 Statement::columnInt(int i) const { return sqlite3_column_int64(m_stmt, i); }

QString Statement::columnText(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i));
}

QString quoted(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace('"', "\"\"");
    return '"' + escaped + '"';
}

} // namespace store::sqlite
