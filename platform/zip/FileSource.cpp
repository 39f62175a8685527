/*
 * Adapts one disk file to libzip's callback source: libzip calls callback with a command, and
 * handle dispatches it to open, read, stat or close on the QFile. Each read adds to bytesRead_ and
 * asks onRead_ whether to continue. A false answer sets cancelled_, and a file error sets
 * failure_; either way error_ is set so libzip can fetch it. The writer reads cancelled_ and
 * failure_ after the archive closes.
 */
#include "platform/zip/FileSource.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace archive {

FileSource::FileSource(const QString& path, ReadFn onRead)
    : file_(path), onRead_(std::move(onRead))
{
    zip_error_init(&error_);
}

FileSource::~FileSource()
{
    zip_error_fini(&error_);
}

zip_source_t* FileSource::create(zip_error_t* error)
{
    return zip_source_function_create(&FileSource::callback, this, error);
}

zip_int64_t FileSource::callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    // self is the this pointer that create passed to zip_source_function_create.
    return static_cast<FileSource*>(self)->handle(data, length, command);
}

zip_int64_t FileSource::handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return open();
    case ZIP_SOURCE_READ:
        return read(data, length);
    case ZIP_SOURCE_CLOSE:
        file_.close();
        return 0;
    case ZIP_SOURCE_STAT:
        return stat(data, length);
    case ZIP_SOURCE_ERROR:
        // Copies error_, as set by fail or a cancel, into libzip's buffer.
        return zip_error_to_data(&error_, data, length);
    case ZIP_SOURCE_FREE:
        // Nothing to release: the caller owns this object, not libzip.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_int64_t FileSource::open()
{
    if (!file_.open(QIODevice::ReadOnly))
        return fail(ZIP_ER_OPEN, file_.errorString());
    // Resetting here makes a reopened source count progress from zero again.
    bytesRead_ = 0;
    return 0;
}

zip_int64_t FileSource::read(void* data, zip_uint64_t length)
{
    const qint64 count = file_.read(static_cast<char*>(data), qint64(length));
    if (count < 0)
        return fail(ZIP_ER_READ, file_.errorString());
    bytesRead_ += count;
    // A count of 0 means end of file, so the callback also sees atEnd once after the last data;
    // e.g. a 10-byte file read in one go reports (10, false) and then (10, true).
    if (onRead_ && !onRead_(bytesRead_, count == 0)) {
        cancelled_ = true;
        zip_error_set(&error_, ZIP_ER_CANCELLED, 0);
        return -1;
    }
    return count;
}

zip_int64_t FileSource::stat(void* data, zip_uint64_t length)
{
    auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
    if (!st)
        return -1;
    // Works from the path, so it answers whether or not the file is open.
    const QFileInfo info(file_.fileName());
    if (!info.isFile())
        return fail(ZIP_ER_OPEN, QStringLiteral("o ficheiro não existe"));
    zip_stat_init(st);
    st->size = zip_uint64_t(info.size());
    st->mtime = time_t(info.lastModified().toSecsSinceEpoch());
    st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

zip_int64_t FileSource::fail(int code, const QString& why)
{
    // Keeps a readable message with the native path; the writer shows it in place of libzip's
    // generic text.
    failure_ = QStringLiteral("Não foi possível ler o ficheiro %1: %2")
                   .arg(QDir::toNativeSeparators(file_.fileName()), why);
    zip_error_set(&error_, code, 0);
    return -1;
}

}  // namespace archive
