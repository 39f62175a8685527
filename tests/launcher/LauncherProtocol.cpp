/*
 * Frames the launcher's talk with a test program's fork server and names the socket they meet at.
 * A request goes out as a 4-byte body size carrying the caller's descriptors 0, 1 and 2 as
 * SCM_RIGHTS. The body follows as three string lists: the folder, the arguments and the
 * environment. A reply is one kind byte followed by an int. Both ends run on one machine, so
 * numbers travel in native byte order.
 */
#include "tests/launcher/LauncherProtocol.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace launcher {

namespace {

// Sends or receives all of `size` bytes through `step` (send or recv).
template <typename Byte, typename Step>
bool whole(Byte* data, size_t size, Step step)
{
    // A short transfer just moves on; for example, 10 bytes sent as 4 and then 6 takes two turns.
    // EINTR retries, while zero (the peer closed) or any other error gives false.
    while (size > 0) {
        const ssize_t n = step(data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool writeAll(int socket, const void* data, size_t size)
{
    return whole(static_cast<const char*>(data), size, [socket](const char* p, size_t n) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE failure instead of a SIGPIPE.
        return ::send(socket, p, n, MSG_NOSIGNAL);
    });
}

bool readAll(int socket, void* data, size_t size)
{
    return whole(static_cast<char*>(data), size,
                 [socket](char* p, size_t n) { return ::recv(socket, p, n, 0); });
}

uint64_t fnv1a(uint64_t hash, const std::string& text)
{
    // 64-bit FNV-1a step; callers chain it by passing the previous hash back in.
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Strings as a count followed by each one and its terminating zero.
void put(std::string& out, const std::vector<std::string>& list)
{
    // The count goes out as 4 native bytes; for example, {"a","bc"} becomes the count followed by
    // "a\0bc\0", 9 bytes in all.
    const uint32_t count = uint32_t(list.size());
    out.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const std::string& s : list)
        out.append(s.c_str(), s.size() + 1);
}

bool take(const std::string& in, size_t& at, std::vector<std::string>& list)
{
    uint32_t count = 0;
    // `at` never exceeds the size, because it only ever advances to just past a zero that was
    // found, so this subtraction cannot wrap.
    if (in.size() - at < sizeof count)
        return false;
    std::memcpy(&count, in.data() + at, sizeof count);
    at += sizeof count;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t end = in.find('\0', at);
        if (end == std::string::npos)
            return false;
        // Each string ends at the next zero, which put wrote after every string.
        list.emplace_back(in, at, end - at);
        at = end + 1;
    }
    return true;
}

}  // namespace

std::string socketPath(const std::string& program)
{
    struct stat st {};
    char* real = ::realpath(program.c_str(), nullptr);
    if (!real || ::stat(real, &st) != 0) {
        std::free(real);
        return {};
    }
    // The name follows the resolved path, the file's inode, size and modification time, and
    // LD_PRELOAD, so a rebuilt program gets a new socket.
    uint64_t hash = fnv1a(1469598103934665603ull, real);
    std::free(real);
    const char* preload = std::getenv("LD_PRELOAD");
    hash = fnv1a(hash, std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':'
                           + std::to_string(st.st_mtim.tv_sec) + '.'
                           + std::to_string(st.st_mtim.tv_nsec) + ':' + (preload ? preload : ""));
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/hxr-tests-"
                         + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat owner {};
    // lstat refuses a symlink in the folder's place. The folder must be this user's directory with
    // no group or other permission bits. An empty result makes the launcher run the program
    // directly.
    if (::lstat(folder.c_str(), &owner) != 0 || !S_ISDIR(owner.st_mode)
        || owner.st_uid != ::getuid() || (owner.st_mode & 077) != 0)
        return {};
    char name[32];
    // A slash and 16 hex digits make 17 characters.
    std::snprintf(name, sizeof name, "/%016llx", static_cast<unsigned long long>(hash));
    // Room for the server's temporary name too (see ForkServer.cpp).
    if (folder.size() + std::strlen(name) + 24 >= sizeof(sockaddr_un::sun_path))
        return {};
    return folder + name;
}

bool socketAddress(const std::string& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // Strictly less, so the path's terminating zero still fits.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, path.c_str());
    return true;
}

bool sendRequest(int socket, const Request& request)
{
    std::string body;
    put(body, {request.folder});
    put(body, request.arguments);
    put(body, request.environment);
    const uint32_t size = uint32_t(body.size());

    // The kernel gives the receiver its own copies of these three descriptors, attached to the
    // 4-byte size.
    int streams[3] = {0, 1, 2};
    char control[CMSG_SPACE(sizeof streams)] = {};
    iovec part{const_cast<uint32_t*>(&size), sizeof size};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof streams);
    std::memcpy(CMSG_DATA(header), streams, sizeof streams);
    ssize_t sent;
    do
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    // Both the size and the whole body must go, or the request counts as failed.
    return sent == ssize_t(sizeof size) && writeAll(socket, body.data(), body.size());
}

bool receiveRequest(int socket, Request& request, int streams[3])
{
    uint32_t size = 0;
    char control[CMSG_SPACE(3 * sizeof(int))] = {};
    iovec part{&size, sizeof size};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    // MSG_CMSG_CLOEXEC keeps the received streams out of anything the server later execs.
    do
        got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    // Exactly three descriptors are accepted.
    if (!header || header->cmsg_type != SCM_RIGHTS
        || header->cmsg_len != CMSG_LEN(3 * sizeof(int)))
        return false;
    std::memcpy(streams, CMSG_DATA(header), 3 * sizeof(int));
    std::string body(size, '\0');
    std::vector<std::string> folder;
    size_t at = 0;
    // Sizes above 64 MiB are refused. The folder list must hold exactly one entry and the
    // arguments at least the program. On any failure the received streams are closed, so none are
    // left open.
    if (got != ssize_t(sizeof size) || size > (64u << 20) || !readAll(socket, body.data(), size)
        || !take(body, at, folder) || folder.size() != 1 || !take(body, at, request.arguments)
        || !take(body, at, request.environment) || request.arguments.empty()) {
        for (int i = 0; i < 3; ++i)
            ::close(streams[i]);
        return false;
    }
    request.folder = folder.front();
    return true;
}

bool sendReply(int socket, char kind, int value)
{
    // Five bytes: the kind, then the int.
    char message[1 + sizeof value];
    message[0] = kind;
    std::memcpy(message + 1, &value, sizeof value);
    return writeAll(socket, message, sizeof message);
}

bool receiveReply(int socket, char& kind, int& value)
{
    char message[1 + sizeof value];
    if (!readAll(socket, message, sizeof message))
        return false;
    kind = message[0];
    std::memcpy(&value, message + 1, sizeof value);
    return true;
}

}  // namespace launcher
