#pragma once
// A libzip data source over one file on disk that reports every read, so
// that the writer can show progress and the current file, and cancel.

#include <QFile>
#include <QString>

#include <zip.h>

#include <functional>

namespace archive {

class FileSource {
public:
    // Called after each read with the bytes read so far; answering false
    // cancels the write.
    using ReadFn = std::function<bool(qint64 bytesRead, bool atEnd)>;

    FileSource(const QString& path, ReadFn onRead);
    ~FileSource();
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // The libzip source; libzip owns it once added to an archive. This
    // object must outlive the archive's close or discard.
    zip_source_t* create(zip_error_t* error);

    bool wasCancelled() const { return cancelled_; }
    // Why the file could not be read; empty when it could.
    const QString& failure() const { return failure_; }

private:
    static zip_int64_t callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t open();
    zip_int64_t read(void* data, zip_uint64_t length);
    zip_int64_t stat(void* data, zip_uint64_t length);
    zip_int64_t fail(int code, const QString& why);

    QFile file_;
    ReadFn onRead_;
    zip_error_t error_;
    qint64 bytesRead_ = 0;
    bool cancelled_ = false;
    QString failure_;
};

}  // namespace archive
