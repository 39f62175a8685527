// Runs a test program's command through that program's fork server (see
// ForkServer.h), starting the server when none answers; runs the program
// itself when that cannot be done, or when HXR_TESTS_DIRECT is set.
//   hxr-test-launcher program [argument...]
#include "tests/launcher/LauncherProtocol.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

int connectTo(const std::string& path)
{
    sockaddr_un address;
    if (!launcher::socketAddress(path, address))
        return -1;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return s;
    if (s >= 0)
        ::close(s);
    return -1;
}

// Starts a server, detached from this process and its streams, unless
// another launcher has started one meanwhile; its socket, or -1.
int startServer(const char* program, const std::string& path)
{
    const int lock = ::open((path + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
        return -1;
    int s = connectTo(path);
    if (s < 0) {
        ::unlink(path.c_str());
        const std::string option = launcher::serverOption + path;
        const pid_t first = ::fork();
        if (first == 0) {
            ::setsid();
            if (::fork() != 0)
                ::_exit(0);
            const int nothing = ::open("/dev/null", O_RDWR);
            for (int i = 0; i < 3; ++i)
                ::dup2(nothing, i);
            ::close_range(3, ~0u, 0);
            ::execl(program, program, option.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (first > 0)
            ::waitpid(first, nullptr, 0);
        for (int tries = 0; first > 0 && s < 0 && tries < 2000; ++tries) {
            ::usleep(5000);
            s = connectTo(path);
        }
    }
    ::close(lock);
    return s;
}

// Ends this process as the test ended.
[[noreturn]] void endAs(int status)
{
    if (WIFSIGNALED(status)) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

// Returns only when the server could not start the test.
void runThroughServer(int argc, char** argv)
{
    const std::string path = launcher::socketPath(argv[0]);
    char folder[4096];
    if (path.empty() || !::getcwd(folder, sizeof folder))
        return;
    int s = connectTo(path);
    if (s < 0)
        s = startServer(argv[0], path);
    if (s < 0)
        return;
    launcher::Request request{folder, {argv, argv + argc}, {}};
    for (char** variable = environ; *variable; ++variable)
        request.environment.emplace_back(*variable);
    char kind = 0;
    int value = 0;
    if (!launcher::sendRequest(s, request) || !launcher::receiveReply(s, kind, value)
        || kind != 'S') {
        ::close(s);
        return;
    }
    if (!launcher::receiveReply(s, kind, value) || kind != 'E') {
        std::fprintf(stderr, "hxr-test-launcher: o servidor de testes terminou antes do teste\n");
        std::exit(1);
    }
    endAs(value);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: hxr-test-launcher programa [argumento...]\n");
        return 2;
    }
    if (!std::getenv("HXR_TESTS_DIRECT"))
        runThroughServer(argc - 1, argv + 1);
    ::execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
