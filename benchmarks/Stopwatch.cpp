// Times a command from its start, or a click, to what the user waits for, for
// the benchmark script. Event driven (X events, inotify), so the waiting itself
// costs the measured program nothing.
//
//   stopwatch window TITLE TIMEOUT_MS COMMAND [ARGUMENTS...]
//       Starts COMMAND and waits for a top-level window titled TITLE to be
//       mapped, then for its content to be painted (its centre pixel no longer
//       the black of an Xvfb started with -br). Prints
//       "MAPPED_NS PAINTED_NS PID WINDOW" (WINDOW the X id, for xdotool) and
//       waits for COMMAND to end, which is the caller's to bring about; exits
//       with COMMAND's status.
//   stopwatch file FOLDER TIMEOUT_MS COMMAND [ARGUMENTS...]
//       Starts COMMAND and waits for a file to land whole in FOLDER, moved in
//       or closed after writing; hidden names (a writer's part files) do not
//       count. Prints "LANDED_NS NAME" and exits with COMMAND's status.
//   stopwatch click FOLDER TIMEOUT_MS
//       Clicks the left button where the pointer rests (XTest, on a display
//       connected beforehand, so that only the click is timed) and waits for
//       a file to land in FOLDER as above. Prints "LANDED_NS NAME".
//
// COMMAND's standard output goes to standard error, so that standard output
// carries the figures alone. Exit status 124: nothing came in TIMEOUT_MS. A
// stopwatch that is ended (TERM, INT, HUP) ends COMMAND with it.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

constexpr int kTimedOut = 124;

volatile sig_atomic_t g_command = 0;

void endWithCommand(int signal)
{
    if (g_command > 0) {
        kill(static_cast<pid_t>(g_command), SIGTERM);
    }
    std::signal(signal, SIG_DFL);
    raise(signal);
}

std::int64_t now()
{
    timespec clock{};
    clock_gettime(CLOCK_MONOTONIC, &clock);
    return std::int64_t{clock.tv_sec} * 1'000'000'000 + clock.tv_nsec;
}

int remainingMs(std::int64_t deadline)
{
    const std::int64_t left = (deadline - now()) / 1'000'000;
    return left > 0 ? static_cast<int>(left) : 0;
}

pid_t spawn(char** command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    g_command = pid;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, endWithCommand);
    }
    return pid;
}

int exitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The command's status if it has ended.
std::optional<int> ended(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        return exitStatus(status);
    }
    return std::nullopt;
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return exitStatus(status);
}

int giveUp(pid_t pid, const char* what)
{
    std::fprintf(stderr, "stopwatch: %s\n", what);
    kill(pid, SIGKILL);
    waitFor(pid);
    return kTimedOut;
}

// A window being unmapped under a request is no fault here.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

std::string windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool painted(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xffffffU) != 0;
}

int timeWindow(const std::string& title, std::int64_t timeoutNs, char** command)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "stopwatch: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const std::int64_t start = now();
    const std::int64_t deadline = start + timeoutNs;
    const pid_t pid = spawn(command);
    Window found = None;
    while (found == None) {
        while (found == None && XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root &&
                windowTitle(display, event.xmap.window) == title) {
                found = event.xmap.window;
            }
        }
        if (found != None) {
            break;
        }
        if (const auto status = ended(pid)) {
            std::fprintf(stderr, "stopwatch: %s ended (%d) before its window showed\n", command[0],
                         *status);
            return *status == 0 ? 1 : *status;
        }
        if (now() >= deadline) {
            return giveUp(pid, "no window in time");
        }
        // Short, so that a command that ends is noticed too.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, std::min(remainingMs(deadline), 20));
    }
    const std::int64_t mapped = now() - start;

    const timespec pause{0, 250'000};
    while (!painted(display, found)) {
        if (now() >= deadline) {
            return giveUp(pid, "the window was never painted");
        }
        nanosleep(&pause, nullptr);
    }
    const std::int64_t shown = now() - start;
    XCloseDisplay(display);

    std::printf("%lld %lld %d %lu\n", static_cast<long long>(mapped), static_cast<long long>(shown),
                static_cast<int>(pid), found);
    std::fflush(stdout);
    return waitFor(pid);
}

int watchFolder(const std::string& folder)
{
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        std::perror(folder.c_str());
        return -1;
    }
    return watch;
}

// The name of a file landed in the watched folder within waitMs, or "".
std::string landedFile(int watch, int waitMs)
{
    pollfd events{watch, POLLIN, 0};
    if (poll(&events, 1, waitMs) <= 0) {
        return {};
    }
    alignas(inotify_event) std::array<char, 4096> buffer{};
    const ssize_t size = read(watch, buffer.data(), buffer.size());
    for (ssize_t offset = 0; offset < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
        if (event->len > 0 && event->name[0] != '.') {
            return event->name;
        }
        offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return {};
}

void printLanded(std::int64_t elapsed, const std::string& landed)
{
    std::printf("%lld %s\n", static_cast<long long>(elapsed), landed.c_str());
    std::fflush(stdout);
}

int timeFile(const std::string& folder, std::int64_t timeoutNs, char** command)
{
    const int watch = watchFolder(folder);
    if (watch < 0) {
        return 2;
    }

    const std::int64_t start = now();
    const std::int64_t deadline = start + timeoutNs;
    const pid_t pid = spawn(command);
    std::optional<int> status;
    std::string landed;
    while (landed.empty()) {
        if (!status) {
            status = ended(pid);
        }
        if (now() >= deadline) {
            if (!status) {
                return giveUp(pid, "nothing landed in time");
            }
            std::fprintf(stderr, "stopwatch: nothing landed in time\n");
            return kTimedOut;
        }
        landed = landedFile(watch, std::min(remainingMs(deadline), 20));
    }
    const std::int64_t elapsed = now() - start;
    close(watch);

    printLanded(elapsed, landed);
    if (!status) {
        status = waitFor(pid);
    }
    return *status;
}

int timeClick(const std::string& folder, std::int64_t timeoutNs)
{
    Display* display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (display == nullptr || XTestQueryExtension(display, &event, &error, &major, &minor) == 0) {
        std::fprintf(stderr, "stopwatch: no X display with XTest\n");
        return 2;
    }
    const int watch = watchFolder(folder);
    if (watch < 0) {
        return 2;
    }

    const std::int64_t start = now();
    const std::int64_t deadline = start + timeoutNs;
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XFlush(display);
    std::string landed;
    while (landed.empty()) {
        if (now() >= deadline) {
            std::fprintf(stderr, "stopwatch: nothing landed in time\n");
            return kTimedOut;
        }
        landed = landedFile(watch, remainingMs(deadline));
    }
    const std::int64_t elapsed = now() - start;
    close(watch);
    XCloseDisplay(display);

    printLanded(elapsed, landed);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < (mode == "click" ? 4 : 5)) {
        std::fprintf(stderr,
                     "usage: %s window TITLE TIMEOUT_MS COMMAND [ARGUMENTS...]\n"
                     "       %s file FOLDER TIMEOUT_MS COMMAND [ARGUMENTS...]\n"
                     "       %s click FOLDER TIMEOUT_MS\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const std::int64_t timeoutNs = std::atoll(argv[3]) * 1'000'000;
    if (mode == "window") {
        return timeWindow(argv[2], timeoutNs, argv + 4);
    }
    if (mode == "file") {
        return timeFile(argv[2], timeoutNs, argv + 4);
    }
    if (mode == "click") {
        return timeClick(argv[2], timeoutNs);
    }
    std::fprintf(stderr, "stopwatch: unknown mode %s\n", argv[1]);
    return 2;
}
