/*
 * Builds an archive by giving libzip one FileSource per entry and letting zip_close pull the data,
 * so reading, compressing and progress reports all happen during the close. Packing turns each
 * source's running byte count into progress for the whole write, using each file's start offset in
 * the total. After a failed close, closeFailure checks the sources to tell a cancel or a read
 * failure from libzip's own error.
 */
#include "platform/zip/ZipWriter.h"

#include "platform/zip/FileSource.h"
#include "platform/zip/ZipError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace archive {

namespace {

struct Discard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, Discard>;

// Shared by the sources of one write: turns each file's reads into the
// progress of the whole write.
class Packing {
public:
    Packing(const QList<Entry>& entries, const ProgressFn& progress)
        : entries_(entries), progress_(progress)
    {
        state_.fileCount = int(entries.size());
        for (const Entry& entry : entries) {
            // starts_ holds each file's offset within the total; e.g. files of 100 and 50 bytes
            // give starts 0 and 100 and a total of 150.
            starts_.push_back(state_.bytesTotal);
            // A missing file counts as 0 bytes here and fails later, when its source is stat'ed or
            // opened.
            state_.bytesTotal += QFileInfo(entry.file).size();
        }
    }

    FileSource::ReadFn readerOf(int index)
    {
        // The lambda captures this, so the Packing must outlive the sources; writeArchive declares
        // it before them.
        return [this, index](qint64 bytesRead, bool atEnd) {
            state_.bytesDone = starts_[size_t(index)] + bytesRead;
            // With the files above, reading 30 bytes of the second reports bytesDone 130 and
            // filesDone 1; its end reports filesDone 2.
            state_.filesDone = atEnd ? index + 1 : index;
            state_.currentFile = entries_[index].file;
            return !progress_ || progress_(state_);
        };
    }

private:
    // Both are references to writeArchive's arguments and stay valid only during that call.
    const QList<Entry>& entries_;
    const ProgressFn& progress_;
    Progress state_;
    std::vector<qint64> starts_;
};

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

Result closeFailure(zip_t* archive, const QString& archivePath,
                    const std::vector<std::unique_ptr<FileSource>>& sources)
{
    // The first source in entry order that cancelled or failed decides the result; a source that
    // failed gives its own message with libzip's code.
    for (const auto& source : sources) {
        if (source->wasCancelled())
            return Result::cancel();
        if (!source->failure().isEmpty())
            return Result::failure(zip_error_code_zip(zip_get_error(archive)), source->failure());
    }
    return zipFailure(QStringLiteral("Não foi possível escrever o arquivo %1").arg(nativeName(archivePath)),
                      zip_get_error(archive));
}

}  // namespace

Result writeArchive(const QString& archivePath, const QList<Entry>& entries, const ProgressFn& progress)
{
    if (entries.isEmpty())
        return Result::failure(ZIP_ER_INVAL, QStringLiteral("Não há ficheiros a compactar."));

    Packing packing(entries, progress);
    // Declared before the archive: libzip reads them until it is closed or discarded.
    std::vector<std::unique_ptr<FileSource>> sources;

    // libzip writes a new archive to a temporary file and renames it over
    // the target on a successful close; TRUNCATE ignores an older archive.
    int code = 0;
    ArchiveHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        return zipFailure(QStringLiteral("Não foi possível criar o arquivo %1").arg(nativeName(archivePath)), code);

    for (int i = 0; i < entries.size(); ++i) {
        sources.push_back(std::make_unique<FileSource>(entries[i].file, packing.readerOf(i)));
        // Errors from creating the source are written into the archive's error, which the failure
        // below reads.
        zip_source_t* source = sources.back()->create(zip_get_error(archive.get()));
        if (!source || zip_file_add(archive.get(), entries[i].memberName.toUtf8().constData(), source,
                                    ZIP_FL_ENC_UTF_8) < 0) {
            // After a failed add the source still belongs to the caller, so it is freed here;
            // zip_source_free does nothing for null.
            zip_source_free(source);
            return zipFailure(QStringLiteral("Não foi possível juntar %1 ao arquivo").arg(entries[i].memberName),
                              zip_get_error(archive.get()));
        }
    }

    // All reading happens inside this close; a false progress answer makes a source return -1, and
    // the close fails with it.
    if (zip_close(archive.get()) < 0)
        return closeFailure(archive.get(), archivePath, sources);
    // release stops Discard from running on the archive that zip_close has already freed.
    archive.release();  // a successful close frees it
    return Result::done();
}

}  // namespace archive
