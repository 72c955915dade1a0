#!/usr/bin/env python3
"""Exits 0 while another client holds the keyboard grab (an open popup menu does), 1 otherwise.
It asks by trying the grab itself and lets go at once when it got it.

    keyboard_grabbed.py
"""
import ctypes
import sys

GRAB_SUCCESS, ALREADY_GRABBED = 0, 1
GRAB_MODE_ASYNC = 1
CURRENT_TIME = 0

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong]
x11.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
status = x11.XGrabKeyboard(display, x11.XDefaultRootWindow(display), 0, GRAB_MODE_ASYNC,
                           GRAB_MODE_ASYNC, CURRENT_TIME)
if status == GRAB_SUCCESS:
    x11.XUngrabKeyboard(display, CURRENT_TIME)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
sys.exit(0 if status == ALREADY_GRABBED else 1)
