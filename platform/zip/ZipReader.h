#pragma once
// Reads a ZIP archive: its members, and the extraction of chosen members to
// paths the caller names. A stored name never becomes a path here, so a
// member called "../x" or "/etc/x" cannot write outside where the caller
// points; callers looking for known files match them by their plain name
// (safeFileName). Each extraction goes to a temporary file renamed into
// place only when complete and its checksum verified.

#include "platform/zip/Progress.h"
#include "platform/zip/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

struct zip;

namespace archive {

struct Member {
    QString name;  // as stored, folders joined by '/'
    qint64 size = 0;
    QDateTime modified;
};

struct Extraction {
    int member = -1;     // index in members()
    QString targetPath;  // file to write; its folder is created when missing
};

class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens an archive and reads its members; closes any archive open before.
    Result open(const QString& archivePath);
    void close();
    bool isOpen() const { return bool(archive_); }
    const QString& archivePath() const { return path_; }

    const QList<Member>& members() const { return members_; }
    // Index of the first member whose whole stored name, or whose plain
    // file name (safeFileName), equals the name; -1 when there is none.
    int indexOf(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    int indexOfFileName(const QString& fileName, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    // Extracts in the order given, replacing existing files. Progress counts
    // the bytes written of all; answering false cancels, leaving the member
    // in progress unwritten and those before it in place.
    Result extract(const QList<Extraction>& items, const ProgressFn& progress = {});

private:
    struct Discard {
        void operator()(::zip* archive) const;
    };

    Result extractOne(const Extraction& item, Progress& state, const ProgressFn& progress);

    std::unique_ptr<::zip, Discard> archive_;
    QString path_;
    QList<Member> members_;
};

}  // namespace archive
