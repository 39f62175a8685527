#pragma once
// A second operating-system user working on a shared data file: a child
// process that switches to the unprivileged user "nobody" (group first, then
// user), opens the file through a Connection and keeps it open, and commits
// statements on request, as a colleague's workstation would.

#include <QString>

#include <sys/types.h>

class OtherUser {
public:
    // Starts the child. Where this process cannot switch users (not root, no
    // "nobody"), canSwitch() is false and why() says so, for a skip;
    // available() is false too when the other user could not open the file.
    explicit OtherUser(const QString& file);
    ~OtherUser();
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    bool canSwitch() const { return canSwitch_; }
    bool available() const { return child_ > 0; }
    const QString& why() const { return why_; }

    // Runs the statement in the child in its own transaction and commits;
    // false when it failed there.
    bool commit(const QString& sql);

    // The user's ids, for setting up files that user may use.
    static bool ids(uid_t& uid, gid_t& gid);

private:
    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    bool canSwitch_ = true;
    QString why_;
};
