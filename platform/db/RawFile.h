#pragma once
// A data file opened through SQLite directly, not through a Connection: for
// the work that replaces or checks a whole file (compaction, restore), which
// must not mark it in use as a Connection does.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace db {

class RawFile {
public:
    enum Access { Read, Write };

    // Throws Error (ErrCantOpen, naming the file) when it cannot be opened;
    // `function` names the caller in errors.
    RawFile(const QString& path, Access access, const char* function);
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // The first column of every row, as text.
    QStringList column(const QString& sql, const QString& parameter = QString()) const;

    // Copies the file behind the schema ("main" or an attached one) page by
    // page into a new file at target, inside whatever read transaction the
    // connection holds, so it takes no lock of its own.
    void backupInto(const QString& schema, const QString& target) const;

    // Takes the engine's own exclusive lock on the file and keeps it until
    // the file is closed, so that no other connection, whether or not it
    // marks its use, reads or writes the file meanwhile. Throws ErrFileInUse
    // when another connection holds it past the wait.
    void holdExclusively(int waitMs);

private:
    sqlite3* handle_ = nullptr;
    QString path_;
    const char* function_;
};

// Refuses, at its first bytes, a file that is not a SQLite database
// (ErrNotADatabase naming it), before anything reads further.
void requireDatabaseHeader(const QString& path, const char* function);

}  // namespace db
