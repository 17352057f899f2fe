// Starts a program on the X display and reports how long it took until its first window was mapped, and the
// resident memory of the process once that window is up. Nothing in the program is changed or asked: the probe
// watches the display from outside, so the launcher and the minimal program are measured the same way.
//
//   startup_probe <settle-ms> <program> [arguments...]
// prints one line "shown_ms=<milliseconds> rss_kb=<kilobytes>", measured from just before the program starts;
// the resident memory is read <settle-ms> after the window appeared. Exit status 1 when no window came within
// 60 seconds.
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits for the first top-level window to be mapped; false on time-out or when the connection breaks.
bool waitForMappedWindow(xcb_connection_t* connection, int timeoutMs) {
    const double deadline = nowMs() + timeoutMs;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (nowMs() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) // menus and tooltips are override-redirect; a window of the program is not
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        poll(&watched, 1, int(deadline - nowMs()) + 1);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    // Every window the program maps on the root window is reported to us.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // in effect now

    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC); // the program gets no share of it

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    const bool shown = waitForMappedWindow(connection, 60000);
    const double shownMs = nowMs() - start;
    if (shown)
        usleep(useconds_t(settleMs) * 1000);
    const long rss = residentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!shown) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", argv[2]);
        return 1;
    }
    std::printf("shown_ms=%.1f rss_kb=%ld\n", shownMs, rss);
    return 0;
}
