#pragma once
// A settings file in INI format, read and written one value at a time.
// Section and key names ignore case; a missing file, section or key gives
// the default. Every call reads the file afresh, since other workstations
// share it. A write keeps every other line as it stands (unknown keys,
// comments, blank lines, order, line ends) and replaces the file in one
// step, so a failed write leaves it as it was. Windows-1252 on disk.
//
// Names and values may hold any text: what would change how the line
// reads (a line break, "]" in a section name, "=" in a key, blanks at the
// edges of a value) or what Windows-1252 cannot hold ("Łukasz") is written
// escaped and read back as it was given.
// Each write reads, changes and replaces the file under an exclusive lock
// file beside it ("<file>.lock"), so writes of several processes never
// lose one another's keys.

#include <QString>

namespace ini {

class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    QString read(const QString& section, const QString& key, const QString& fallback) const;

    // Creates the file, the section and the key as needed. False when the
    // file cannot be read or replaced (missing or unwritable folder,
    // read-only file) or another write holds it for more than ten seconds.
    bool write(const QString& section, const QString& key, const QString& value) const;

private:
    QString path_;
};

}  // namespace ini
