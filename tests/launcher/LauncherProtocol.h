#pragma once
// What the test launcher and a test program's fork server say to each other
// over a local socket. Plain POSIX: the launcher starts in a few
// milliseconds because it loads no library of its own.
//
//   launcher -> server: a request (its standard streams travel with it)
//   server -> launcher: 'S' and the test's pid once it is forked,
//                       'E' and its wait status once it has ended

#include <sys/un.h>

#include <string>
#include <vector>

namespace launcher {

struct Request {
    std::string folder;                 // the working folder
    std::vector<std::string> arguments; // argv, the program first
    std::vector<std::string> environment;
};

// The socket of a server for this program: it changes when the program is
// rebuilt or runs under another preloaded library, so that no request
// reaches a server of an older build.
std::string socketPath(const std::string& program);

// The address of the socket at `path`; false when the path is too long.
bool socketAddress(const std::string& path, sockaddr_un& address);

// The server's command-line option, followed by its socket's path.
inline constexpr const char* serverOption = "--hxr-fork-server=";

// Sends a request with the caller's standard streams; false on failure.
bool sendRequest(int socket, const Request& request);

// Receives a request and the three streams sent with it (left open in
// `streams`); false on failure.
bool receiveRequest(int socket, Request& request, int streams[3]);

// One reply: a kind ('S' or 'E') and a number.
bool sendReply(int socket, char kind, int value);
bool receiveReply(int socket, char& kind, int& value);

}  // namespace launcher
