/*
 * Opens an archive read-only with libzip, caches each member's name, size and time, and extracts
 * chosen members by index into files the caller names. extract totals the sizes of every requested
 * member first, then extractOne streams each member in 64 KiB chunks through a QSaveFile while
 * updating one shared Progress. A member's position in members_ is its libzip index, because open
 * appends the members in index order.
 */
#include "platform/zip/ZipReader.h"

#include "platform/zip/MemberName.h"
#include "platform/zip/ZipError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

namespace archive {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

struct CloseFile {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using FileHandle = std::unique_ptr<zip_file_t, CloseFile>;

Member memberAt(zip_t* archive, zip_uint64_t index)
{
    Member member;
    // With ZIP_FL_ENC_GUESS libzip guesses the stored encoding and returns UTF-8.
    member.name = QString::fromUtf8(zip_get_name(archive, index, ZIP_FL_ENC_GUESS));
    zip_stat_t st;
    // When stat fails, size stays 0 and modified stays invalid, so the member is still listed but
    // adds nothing to a total.
    if (zip_stat_index(archive, index, 0, &st) == 0) {
        if (st.valid & ZIP_STAT_SIZE)
            member.size = qint64(st.size);
        if (st.valid & ZIP_STAT_MTIME)
            member.modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
    }
    return member;
}

Result writeFailure(const QString& targetPath, const QString& why)
{
    return Result::failure(ZIP_ER_WRITE, QStringLiteral("Não foi possível escrever o ficheiro %1: %2")
                                             .arg(QDir::toNativeSeparators(targetPath), why));
}

}  // namespace

// Discarded rather than closed: the archive is opened read-only, so nothing is written back.
void ZipReader::Discard::operator()(::zip* archive) const
{
    zip_discard(archive);
}

ZipReader::ZipReader() = default;
ZipReader::~ZipReader() = default;

Result ZipReader::open(const QString& archivePath)
{
    // Closing first also clears members_, so a failed open leaves the reader closed with no
    // members.
    close();
    int code = 0;
    archive_.reset(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive_)
        return zipFailure(QStringLiteral("Não foi possível abrir o arquivo %1").arg(QDir::toNativeSeparators(archivePath)),
                          code);
    path_ = archivePath;
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        members_.append(memberAt(archive_.get(), zip_uint64_t(i)));
    return Result::done();
}

void ZipReader::close()
{
    archive_.reset();
    path_.clear();
    members_.clear();
}

int ZipReader::indexOf(const QString& name, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < members_.size(); ++i) {
        if (members_[i].name.compare(name, cs) == 0)
            return i;
    }
    return -1;
}

int ZipReader::indexOfFileName(const QString& fileName, Qt::CaseSensitivity cs) const
{
    // An empty name is refused because safeFileName returns empty for any unsafe name, which would
    // otherwise match the first such member.
    if (fileName.isEmpty())
        return -1;
    for (int i = 0; i < members_.size(); ++i) {
        if (safeFileName(members_[i].name).compare(fileName, cs) == 0)
            return i;
    }
    return -1;
}

Result ZipReader::extract(const QList<Extraction>& items, const ProgressFn& progress)
{
    Progress state;
    state.fileCount = int(items.size());
    for (const Extraction& item : items) {
        // Every index is checked before any file is written, so a bad index fails with nothing
        // extracted.
        if (item.member < 0 || item.member >= members_.size())
            return Result::failure(ZIP_ER_INVAL, QStringLiteral("O arquivo não contém o membro pedido."));
        // E.g. members of 100 and 300 bytes give a total of 400, so percent() reports 25 once the
        // first is written.
        state.bytesTotal += members_[item.member].size;
    }
    for (const Extraction& item : items) {
        const Result result = extractOne(item, state, progress);
        if (!result.ok())
            return result;
        // Counts only finished members, so filesDone lags by one while a member is in progress.
        ++state.filesDone;
    }
    return Result::done();
}

Result ZipReader::extractOne(const Extraction& item, Progress& state, const ProgressFn& progress)
{
    const QString& name = members_[item.member].name;
    FileHandle in(zip_fopen_index(archive_.get(), zip_uint64_t(item.member), 0));
    if (!in)
        return zipFailure(QStringLiteral("Não foi possível ler %1 do arquivo").arg(name), zip_get_error(archive_.get()));

    // The result of mkpath is not checked; a folder that could not be made shows up as the open
    // failure below.
    QDir().mkpath(QFileInfo(item.targetPath).absolutePath());
    // QSaveFile replaces the target only on commit, so an existing file at targetPath survives a
    // failed or cancelled extraction.
    QSaveFile out(item.targetPath);
    if (!out.open(QIODevice::WriteOnly))
        return writeFailure(item.targetPath, out.errorString());

    state.currentFile = name;
    // Uninitialized skips zero-filling; only the first count bytes of each read are used.
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    for (;;) {
        // libzip checks the member's checksum when its end is read.
        const zip_int64_t count = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (count < 0)
            return zipFailure(QStringLiteral("Não foi possível ler %1 do arquivo").arg(name), zip_file_get_error(in.get()));
        if (count == 0)
            break;
        if (out.write(buffer.constData(), count) != count)
            return writeFailure(item.targetPath, out.errorString());
        state.bytesDone += count;
        // Progress is reported after every chunk, so a cancel takes effect within 64 KiB.
        if (progress && !progress(state))
            return Result::cancel();  // QSaveFile drops what it wrote
    }
    // The commit replaces the target; if it fails, any file that was there stays as it was.
    if (!out.commit())
        return writeFailure(item.targetPath, out.errorString());
    return Result::done();
}

}  // namespace archive
