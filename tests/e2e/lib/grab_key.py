#!/usr/bin/env python3
"""Another X client holding a key combination: grabs it on the root window (with and without
Caps Lock and Num Lock, as a hot key program does), says "grabbed" and holds it until killed.

    grab_key.py ctrl+alt+k
"""
import ctypes
import signal
import sys

MODIFIERS = {"shift": 1, "ctrl": 4, "alt": 8, "super": 64}
LOCKS = (0, 2, 16, 2 | 16)  # Caps Lock, Num Lock (Mod2)
GRAB_MODE_ASYNC = 1

*names, key = sys.argv[1].lower().split("+")
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong,
                         ctypes.c_int, ctypes.c_int, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
root = x11.XDefaultRootWindow(display)
keycode = x11.XKeysymToKeycode(display, x11.XStringToKeysym(key.encode()))
if not keycode:
    sys.exit(f"no key {key}")
mask = 0
for name in names:
    mask |= MODIFIERS[name]
for lock in LOCKS:
    x11.XGrabKey(display, keycode, mask | lock, root, 1, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC)
x11.XSync(display, 0)
print("grabbed", flush=True)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    signal.pause()
