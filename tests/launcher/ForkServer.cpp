#include "tests/launcher/ForkServer.h"

#include "tests/launcher/LauncherProtocol.h"

#include <QFile>
#include <QLibraryInfo>

#include <dlfcn.h>
#include <malloc.h>
#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <clocale>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace launcher {

namespace {

// A server with no test running for this long ends.
constexpr time_t idleSeconds = 10;

int wakeUp = -1;

void onChildEnded(int)
{
    const int saved = errno;
    const char c = 0;
    [[maybe_unused]] const ssize_t n = ::write(wakeUp, &c, 1);
    errno = saved;
}

struct Running {
    pid_t pid;
    int socket;  // -1 once its launcher has gone
};

// The child's arguments and environment outlive the request.
std::vector<std::string> childArguments;
std::vector<std::string> childEnvironment;
std::vector<char*> childArgv;

time_t now()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec;
}

// Listens on `path`, which appears only once the socket accepts.
int listenOn(const std::string& path, ino_t& inode)
{
    const std::string temporary = path + ".new" + std::to_string(::getpid());
    sockaddr_un address;
    if (!socketAddress(temporary, address))
        return -1;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::unlink(temporary.c_str());
    struct stat st {};
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(s, 64) != 0 || ::stat(temporary.c_str(), &st) != 0
        || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return -1;
    }
    inode = st.st_ino;
    return s;
}

// In the forked child: the request's streams, folder, environment and
// arguments, and the signal dispositions of a fresh process.
void becomeTest(Request& request, const int streams[3], int& argc, char**& argv)
{
    // The test's own program-wide objects are still destroyed at its end;
    // those made before the fork (the test registry, the libraries') only
    // free memory, which the child's end gives back as it is.
    ::on_exit([](int status, void*) {
        std::fflush(nullptr);
        ::_exit(status);
    }, nullptr);
    ::signal(SIGCHLD, SIG_DFL);
    ::signal(SIGPIPE, SIG_DFL);
    ::setpgid(0, 0);
    for (int i = 0; i < 3; ++i) {
        ::dup2(streams[i], i);
        if (streams[i] > 2)
            ::close(streams[i]);
    }
    if (::chdir(request.folder.c_str()) != 0) {
        std::perror(request.folder.c_str());
        ::_exit(127);
    }
    childEnvironment = std::move(request.environment);
    ::clearenv();
    for (std::string& variable : childEnvironment)
        ::putenv(variable.data());
    childArguments = std::move(request.arguments);
    for (std::string& argument : childArguments)
        childArgv.push_back(argument.data());
    childArgv.push_back(nullptr);
    argc = int(childArguments.size());
    argv = childArgv.data();
}

// What every test process would load alike, whatever its environment:
// the locales' files, the time zone, the offscreen platform plugin and the
// system's font configuration (read, as in a test, without any user's own).
// Each leaves the process as a fresh one would be, only with the files read.
void loadWhatEveryTestLoads()
{
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_ALL, "C");
    ::tzset();
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                           + "/platforms/libqoffscreen.so";
    ::dlopen(QFile::encodeName(plugin).constData(), RTLD_NOW | RTLD_LOCAL);
    ::setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    ::setenv("XDG_DATA_HOME", "/nonexistent", 1);
    FcInit();
    // Memory freed while loading goes back to the system: a child then
    // takes fresh pages instead of copying the server's (each copy costs a
    // page fault and a flush of every processor's address cache).
    ::malloc_trim(0);
}

class Server {
public:
    Server(int listening, int wake) : listening_(listening), wake_(wake) {}

    // Returns in a forked child only.
    void run(const std::string& path, ino_t inode, int& argc, char**& argv)
    {
        time_t lastBusy = now();
        for (;;) {
            std::vector<pollfd> watched{{listening_, POLLIN, 0}, {wake_, POLLIN, 0}};
            for (const Running& r : running_)
                if (r.socket >= 0)
                    watched.push_back({r.socket, POLLIN, 0});
            if (::poll(watched.data(), watched.size(), 1000) < 0 && errno != EINTR)
                ::_exit(1);
            if (watched[1].revents)
                reap();
            for (size_t i = 2; i < watched.size(); ++i)
                if (watched[i].revents)
                    abandon(watched[i].fd);
            if (watched[0].revents && accept(argc, argv))
                return;
            if (!running_.empty())
                lastBusy = now();
            else if (now() - lastBusy >= idleSeconds)
                stop(path, inode);
        }
    }

private:
    // True in the forked child.
    bool accept(int& argc, char**& argv)
    {
        const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return false;
        const timeval patience{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Request request;
        int streams[3];
        if (!receiveRequest(client, request, streams)) {
            ::close(client);
            return false;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(listening_);
            ::close(wake_);
            ::close(wakeUp);
            ::close(client);
            for (const Running& r : running_)
                if (r.socket >= 0)
                    ::close(r.socket);
            becomeTest(request, streams, argc, argv);
            return true;
        }
        for (int s : streams)
            ::close(s);
        if (pid < 0 || !sendReply(client, 'S', pid)) {
            ::close(client);
            return false;
        }
        running_.push_back({pid, client});
        return false;
    }

    void reap()
    {
        char drained[64];
        while (::read(wake_, drained, sizeof drained) > 0) {
        }
        int status = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0)
            for (size_t i = 0; i < running_.size(); ++i)
                if (running_[i].pid == pid) {
                    if (running_[i].socket >= 0) {
                        sendReply(running_[i].socket, 'E', status);
                        ::close(running_[i].socket);
                    }
                    running_.erase(running_.begin() + long(i));
                    break;
                }
    }

    // The launcher has gone (ctest's timeout, an interrupted run): so goes
    // its test, with any process the test started.
    void abandon(int socket)
    {
        for (Running& r : running_)
            if (r.socket == socket) {
                ::kill(-r.pid, SIGKILL);
                ::kill(r.pid, SIGKILL);
                ::close(r.socket);
                r.socket = -1;
            }
    }

    [[noreturn]] static void stop(const std::string& path, ino_t inode)
    {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && st.st_ino == inode) {
            ::unlink(path.c_str());
            ::unlink((path + ".lock").c_str());
        }
        ::_exit(0);
    }

    int listening_;
    int wake_;
    std::vector<Running> running_;
};

}  // namespace

void serveIfAsked(int& argc, char**& argv)
{
    const size_t optionLength = std::strlen(serverOption);
    if (argc != 2 || std::strncmp(argv[1], serverOption, optionLength) != 0)
        return;
    const std::string path = argv[1] + optionLength;
    loadWhatEveryTestLoads();
    ino_t inode = 0;
    const int listening = listenOn(path, inode);
    int wake[2];
    if (listening < 0 || ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        ::_exit(1);
    wakeUp = wake[1];
    struct sigaction onChild {};
    onChild.sa_handler = onChildEnded;
    onChild.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    ::sigaction(SIGCHLD, &onChild, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    Server(listening, wake[0]).run(path, inode, argc, argv);
}

}  // namespace launcher
