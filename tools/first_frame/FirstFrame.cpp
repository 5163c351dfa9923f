// Measures a launch from outside the game: starts the command on the X display named by DISPLAY (a fresh Xvfb
// with a black root window) and prints the milliseconds from the exec to the first moment any pixel of the
// screen is not black, then ends the game.
//   first_frame [--timeout SECONDS] -- COMMAND [ARGS...]
// Exit status 0 with the figure on standard output; 1 when the screen stayed black or nothing could start.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool AnyLit(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = 0; y < height && !lit; y += 2)
        for (int x = 0; x < width; x += 2)
            if ((XGetPixel(image, x, y) & 0xFFFFFFul) != 0) {
                lit = true;
                break;
            }
    XDestroyImage(image);
    return lit;
}

int Usage() {
    std::fprintf(stderr, "usage: first_frame [--timeout SECONDS] -- COMMAND [ARGS...]\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = 10;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) timeout = std::atof(argv[++i]);
        else return Usage();
    if (i + 1 >= argc) return Usage();
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    int screen = DefaultScreen(display);
    Window root = RootWindow(display, screen);
    int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    if (AnyLit(display, root, width, height)) {
        std::fprintf(stderr, "first_frame: the screen is not black before the launch (start Xvfb with -br)\n");
        return 1;
    }

    Clock::time_point start = Clock::now();
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        freopen("/dev/null", "w", stdout);  // the figure is the only thing this prints
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    double ms = -1;
    while (std::chrono::duration<double>(Clock::now() - start).count() < timeout) {
        if (AnyLit(display, root, width, height)) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
    }
    XCloseDisplay(display);
    if (ms < 0) {
        std::fprintf(stderr, "first_frame: the screen stayed black\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
