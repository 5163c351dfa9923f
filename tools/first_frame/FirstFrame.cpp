// Measures a launch from outside the game: starts the command on the X display named by DISPLAY (a fresh Xvfb
// with a black root window) and prints the milliseconds from the exec to the first moment any pixel of the
// screen is not black, then ends the game.
//   first_frame [--timeout SECONDS] -- COMMAND [ARGS...]
// Exit status 0 with the figure on standard output; 1 when the screen stayed black or nothing could start.
// The screen is read through shared memory where the server offers it: a copy of a 1280x720 screen through
// the socket keeps the server busy for milliseconds at each look, and the game's own requests (its start makes
// dozens of round trips) would queue behind it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Any pixel not black, looking at every other one of every other row.
bool AnyPixelLit(const XImage& image) {
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2)
            if ((XGetPixel(const_cast<XImage*>(&image), x, y) & 0xFFFFFFul) != 0) return true;
    return false;
}

// The whole screen, read through shared memory when the server offers it, else through the socket.
class ScreenReader {
public:
    explicit ScreenReader(Display* display) : _display(display) {
        const int screen = DefaultScreen(display);
        _root = RootWindow(display, screen);
        _width = DisplayWidth(display, screen);
        _height = DisplayHeight(display, screen);
        if (!XShmQueryExtension(display)) return;
        _shared = XShmCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
                                  ZPixmap, nullptr, &_segment, static_cast<unsigned>(_width), static_cast<unsigned>(_height));
        if (!_shared) return;
        _segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(_shared->bytes_per_line) * static_cast<size_t>(_height),
                                IPC_CREAT | 0600);
        void* memory = _segment.shmid < 0 ? nullptr : shmat(_segment.shmid, nullptr, 0);
        if (!memory || memory == reinterpret_cast<void*>(-1)) {
            Drop();
            return;
        }
        _segment.shmaddr = _shared->data = static_cast<char*>(memory);
        _segment.readOnly = False;
        if (!XShmAttach(display, &_segment)) {
            Drop();
            return;
        }
        XSync(display, False);
        shmctl(_segment.shmid, IPC_RMID, nullptr);  // gone once both sides have let go
    }
    ~ScreenReader() {
        if (!_shared) return;
        XShmDetach(_display, &_segment);
        Drop();
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool AnyLit() const {
        if (_shared) return XShmGetImage(_display, _root, _shared, 0, 0, AllPlanes) && AnyPixelLit(*_shared);
        XImage* image = XGetImage(_display, _root, 0, 0, static_cast<unsigned>(_width), static_cast<unsigned>(_height),
                                  AllPlanes, ZPixmap);
        if (!image) return false;
        const bool lit = AnyPixelLit(*image);
        XDestroyImage(image);
        return lit;
    }

private:
    void Drop() {
        if (_segment.shmaddr) shmdt(_segment.shmaddr);
        if (_segment.shmid >= 0) shmctl(_segment.shmid, IPC_RMID, nullptr);
        _shared->data = nullptr;
        XDestroyImage(_shared);
        _shared = nullptr;
    }

    Display* _display;
    Window _root = 0;
    int _width = 0, _height = 0;
    XShmSegmentInfo _segment{};
    XImage* _shared = nullptr;
};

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
    std::optional<ScreenReader> screen(std::in_place, display);
    if (screen->AnyLit()) {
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
        if (screen->AnyLit()) {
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
    screen.reset();
    XCloseDisplay(display);
    if (ms < 0) {
        std::fprintf(stderr, "first_frame: the screen stayed black\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
