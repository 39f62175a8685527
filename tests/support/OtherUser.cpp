/*
 * Forks a child that takes the group and user ids of "nobody" and then talks to the parent over
 * two pipes. First the child sends one status byte: 'u' when it could not switch, 'r' when it is
 * ready, 'e' when opening or serving threw. After that, each request is a 4-byte length followed
 * by UTF-8 SQL, and the child answers '1' or '0'. Closing the parent's write end makes the child's
 * read fail, which ends its loop and the process.
 */
#include "tests/support/OtherUser.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QByteArray>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Loops because a pipe read may return fewer bytes than asked for. A return of 0 (the other end
// closed) or an error gives false.
bool readAll(int fd, void* buffer, size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::read(fd, bytes, size);
        if (n <= 0)
            return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

bool writeAll(int fd, const void* buffer, size_t size)
{
    // A single write; true only when every byte went in that call.
    return ::write(fd, buffer, size) == ssize_t(size);
}

// The child's whole life: switch users, open, then serve commits until the
// parent closes its end.
[[noreturn]] void serve(const QString& file, uid_t uid, gid_t gid, int in, int out)
{
    char answer = 'u';
    // Supplementary groups and the group are changed first, while the process is still root; after
    // setuid those calls would no longer be allowed.
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
        writeAll(out, &answer, 1);
        _exit(0);
    }
    try {
        db::Connection connection;
        connection.open(file);
        answer = 'r';
        writeAll(out, &answer, 1);
        std::uint32_t size = 0;
        while (readAll(in, &size, sizeof size)) {
            QByteArray sql(int(size), '\0');
            char ok = readAll(in, sql.data(), size) ? '1' : '0';
            try {
                db::Transaction t(connection);
                connection.execute(QString::fromUtf8(sql));
                t.commit();
            } catch (...) {
                ok = '0';
            }
            writeAll(out, &ok, 1);
        }
    } catch (...) {
        answer = 'e';
        writeAll(out, &answer, 1);
    }
    _exit(0);
}

}  // namespace

bool OtherUser::ids(uid_t& uid, gid_t& gid)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
    return true;
}

OtherUser::OtherUser(const QString& file)
{
    uid_t uid = 0;
    gid_t gid = 0;
    // canSwitch_ becomes false only here and when the child answers 'u'. A pipe failure leaves it
    // true with child_ at -1, so available() is false.
    if (::geteuid() != 0 || !ids(uid, gid)) {
        why_ = "switching to another user needs root and a user \"nobody\"";
        canSwitch_ = false;
        return;
    }
    int down[2];
    int up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) {
        why_ = "no pipes";
        return;
    }
    const pid_t child = ::fork();
    // The child keeps the read end of down and the write end of up, and never returns from serve.
    if (child == 0) {
        ::close(down[1]);
        ::close(up[0]);
        serve(file, uid, gid, down[0], up[1]);
    }
    ::close(down[0]);
    ::close(up[1]);
    toChild_ = down[1];
    fromChild_ = up[0];
    child_ = child;
    char answer = 0;
    // A failed read leaves answer at 0, which counts as a switch that worked but a file that could
    // not be opened. The child has already exited or will, so closing and waiting reaps it, and
    // child_ at -1 makes available() false.
    if (!readAll(fromChild_, &answer, 1) || answer != 'r') {
        canSwitch_ = answer != 'u';
        why_ = canSwitch_ ? "the other user could not open the file"
                          : "the child could not switch to the user \"nobody\"";
        ::close(toChild_);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }
}

OtherUser::~OtherUser()
{
    if (toChild_ >= 0)
        ::close(toChild_);
    if (fromChild_ >= 0)
        ::close(fromChild_);
    if (child_ > 0)
        ::waitpid(child_, nullptr, 0);
}

bool OtherUser::commit(const QString& sql)
{
    if (!available())
        return false;
    const QByteArray bytes = sql.toUtf8();
    // The length goes in this machine's byte order, which the child reads back the same way.
    const auto size = std::uint32_t(bytes.size());
    char ok = '0';
    return writeAll(toChild_, &size, sizeof size) && writeAll(toChild_, bytes.constData(), size)
           && readAll(fromChild_, &ok, 1) && ok == '1';
}
