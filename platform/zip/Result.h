#pragma once
// How an archive write or an extraction ended. A failure carries a number
// (libzip's error code, or the one that fits a check of ours) and a
// Portuguese description the caller can show as it stands; this layer
// never opens a dialog.

#include <QString>

namespace archive {

struct Result {
    enum class Status { Done, Cancelled, Failed };

    Status status = Status::Done;
    int number = 0;
    QString description;

    bool ok() const { return status == Status::Done; }
    bool cancelled() const { return status == Status::Cancelled; }
    bool failed() const { return status == Status::Failed; }

    static Result done() { return {}; }
    static Result cancel() { return {Status::Cancelled, 0, QString()}; }
    static Result failure(int number, const QString& description)
    {
        return {Status::Failed, number, description};
    }
};

}  // namespace archive
