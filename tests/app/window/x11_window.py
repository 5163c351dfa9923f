#!/usr/bin/env python3
"""Does to a real X window what a window manager would, through libX11 (no window manager runs under Xvfb).

    x11_window.py find TITLE [SECONDS]  prints the id of the first window named TITLE, waiting for it
    x11_window.py focus WINDOW          gives WINDOW the keyboard focus
    x11_window.py unfocus               takes the focus from every window (to none)
    x11_window.py close WINDOW          asks WINDOW to close, as the close button of its frame does
"""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]

CLIENT_MESSAGE = 33
REVERT_TO_NONE = 0
CURRENT_TIME = 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def windows(display, window):
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return
    found = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    for child in found:
        yield child
        yield from windows(display, child)


def find(display, title, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for w in windows(display, x11.XDefaultRootWindow(display)):
            name = ctypes.c_char_p()
            if x11.XFetchName(display, w, ctypes.byref(name)) and name.value:
                matched = name.value.decode(errors="replace") == title
                x11.XFree(name)
                if matched:
                    return w
        time.sleep(0.1)
    return None


def close(display, window):
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = CURRENT_TIME
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))


def main(argv):
    display = x11.XOpenDisplay(None)
    if not display:
        print("x11_window: no X display", file=sys.stderr)
        return 2
    command = argv[1] if len(argv) > 1 else ""
    if command == "find" and len(argv) >= 3:
        w = find(display, argv[2], float(argv[3]) if len(argv) > 3 else 10)
        if w is None:
            print(f"x11_window: no window named {argv[2]}", file=sys.stderr)
            return 1
        print(w)
    elif command == "focus" and len(argv) == 3:
        x11.XSetInputFocus(display, int(argv[2]), REVERT_TO_NONE, CURRENT_TIME)
    elif command == "unfocus":
        x11.XSetInputFocus(display, 0, REVERT_TO_NONE, CURRENT_TIME)
    elif command == "close" and len(argv) == 3:
        close(display, int(argv[2]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    x11.XSync(display, 0)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
