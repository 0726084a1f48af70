// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports how long it took until its
// first top-level window was mapped, how long until something was first
// drawn into that window, and the program's peak memory by then.
// Run on a display with no window manager, so that the program's windows are
// the root window's children.
//   startup_probe PROGRAM  ->  "<ms to mapped> <ms to drawn> <peak kilobytes>"
//
// "Drawn" comes from the X server's DAMAGE extension: the first change to the
// window's contents after it is mapped. A toolkit may map a window before it
// has loaded the fonts its text needs and load them to paint; stopping at the
// map alone would leave that work out for one program and not for another.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// Windows the toolkit creates for itself (some input-only) refuse damage
// tracking; that is of no concern here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Waits for the next event, or fails when the program has ended without
// showing anything or shows nothing within ten seconds.
bool NextEvent(Display* display, pid_t child, XEvent& event) {
    for (int tenths = 0; tenths < 100; ++tenths) {
        if (XPending(display) > 0) {
            XNextEvent(display, &event);
            return true;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before its window was drawn\n");
            return false;
        }
    }
    std::fprintf(stderr, "no window drawn within 10 s\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    Window shown = None;
    Clock::time_point mapped{};
    Clock::time_point drawn{};
    XEvent event;
    while (drawn == Clock::time_point{}) {
        if (!NextEvent(display, child, event)) return 1;
        if (event.type == CreateNotify) {
            // The window's first change is reported once, whatever its extent.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && shown == None) {
            shown = event.xmap.window;
            mapped = Clock::now();
        } else if (event.type == damageEvent + XDamageNotify && shown != None &&
                   reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == shown) {
            drawn = Clock::now();
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto milliseconds = [start](Clock::time_point end) {
        return std::chrono::duration<double, std::milli>(end - start).count();
    };
    std::printf("%.2f %.2f %ld\n", milliseconds(mapped), milliseconds(drawn), usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
