#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Drives a built Varkel end to end on a private X server.

usage: varkel_e2e.py PROGRAM SCENARIO
       varkel_e2e.py PROGRAM screenshot REFERENCE.png
       varkel_e2e.py PROGRAM readme-screenshots FOLDER
       varkel_e2e.py PROGRAM cheat-screenshot REFERENCE.png

SCENARIO is launcher, a console (nes, snes, genesis, gboy), a console typed at full speed
(nes-full-speed...), held-escape, single-launch, cheat-window, no-display, options, or
dark-desktop (qt6ct's darker colours and a 10 pt desktop font); screenshot checks that the
launcher still looks exactly like REFERENCE.png, cheat-screenshot the cheat window, and
readme-screenshots writes the SNES window on a light and a dark desktop into FOLDER.
Each run starts its own Xvfb, which picks a free display itself, so runs may go in parallel.
The program runs in the current directory (which may hold the res/ it reads), is driven by
real pointer and key events (xdotool) and its fields are read back through the clipboard
(xclip). Every step has a bounded wait and fails loudly; whatever is still running at the end
is killed.

Standard library only. Positions are in the windows' own coordinates: without a window manager
a window's content is the whole X window.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from dataclasses import dataclass
from pathlib import Path

STEP_TIMEOUT = 15.0  # seconds; generous, so that a sanitizer build passes too
USER_PAUSE = 0.3  # between typed chunks, as a user pauses, so a focus move can land first
KEY_DELAY_MS = 40
# Codes typed at full speed, each after a click on "Clear" and one into the first field: every code
# of the console's list once (a key lost is lost for good, so once tells); more rounds with
# VARKEL_E2E_ROUNDS.
FULL_SPEED_ROUNDS = 10
# How long the fields of a code typed at full speed may take to read as expected: the window comes
# to rest, and the copies that read the fields wait for it too.
REST_TIMEOUT = 3.0
EMPTY_CLIPBOARD = "<clipboard not written>"
# Longer than the X server's delay before a held key repeats (660 ms by default).
HELD_KEY_REPEATING = 1.2

LAUNCHER = "Varkel"
LAUNCHER_QUIT = (310, 40)
LAUNCHER_BLANK = (4, 76)  # below the images and buttons
OPEN_DIALOG = "Open"  # the file dialog of Ctrl+O
RES = Path(__file__).resolve().parents[2] / "res"
LAUNCHER_IMAGES = {"nes.bmp": (9, 9), "snes.bmp": (69, 9), "gen.bmp": (129, 9),
                   "gboy.bmp": (189, 9), "ggear.bmp": (219, 9), "quit.bmp": (269, 9)}


class Failure(Exception):
    pass


def step(text):
    print(f"-- {text}", flush=True)


def wait_until(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe until it returns something true, and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(0.05)


def run_tool(env, *args, stdin=None, check=True):
    """Runs one X tool to completion and returns its output."""
    try:
        done = subprocess.run(args, env=env, input=stdin, capture_output=True, text=True,
                              timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(args)} did not finish within {STEP_TIMEOUT:g} s") from None
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


class XServer:
    """A private Xvfb; env is the environment of a client of it."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            with os.fdopen(read_end) as reader:
                ready, _, _ = select.select([reader], [], [], STEP_TIMEOUT)
                number = reader.readline().strip() if ready else ""
            if not number.isdigit():
                raise Failure("Xvfb did not report a display")
            self.env = client_environment(DISPLAY=f":{number}")
            self.xlib = Xlib(self.env["DISPLAY"])
            self.clipboard = ClipboardOwner(self.env["DISPLAY"])
        except BaseException:
            stop(self.process)
            raise
        return self

    def __exit__(self, *_):
        self.clipboard.close()
        self.xlib.close()
        stop(self.process)


def client_environment(**extra):
    """The environment without any display or Qt platform choice of the caller's, plus extra.
    The private display has no session bus: saying so keeps libdbus from trying to start one
    (a slow path, which also leaks under LeakSanitizer)."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
    env.update(DBUS_SESSION_BUS_ADDRESS="disabled:", **extra)
    return env


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Program:
    """One running Varkel for a with-block, killed after it if still running. Its output goes
    to files, so it never blocks on a full pipe."""

    def __init__(self, path, env, name="Varkel", arguments=()):
        self.name = name
        self.output = tempfile.TemporaryFile("w+")
        self.errors = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([path, *arguments], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.output, stderr=self.errors)

    def __enter__(self):
        return self

    def __exit__(self, failed, *_):
        if failed and self.process.poll() is None:
            print(f"{self.name} still running; its stderr:\n{self.stderr()}")
        stop(self.process)
        self.output.close()
        self.errors.close()

    def exit_status(self):
        try:
            return self.process.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} did not exit within {STEP_TIMEOUT:g} s") from None

    def stdout(self):
        self.output.seek(0)
        return self.output.read()

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read()


class Desktop:
    """What a user does on the private display: find windows, click, type, copy, close.
    Positions are in the program's own coordinates, which a desktop font larger than 10 px
    scales by `scale`."""

    def __init__(self, server, scale=1.0):
        self.server = server
        self.env = server.env
        self.scale = scale

    def at(self, where):
        return tuple(str(round(c * self.scale)) for c in where)

    def visible(self, title):
        found = run_tool(self.env, "xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                         check=False)
        return [int(w) for w in found.split()]

    def window(self, title):
        return wait_until(f'the window "{title}" to show', lambda: self.visible(title))[0]

    def gone(self, title):
        wait_until(f'the window "{title}" to go', lambda: not self.visible(title))

    def click(self, window, where):
        x, y = self.at(where)
        run_tool(self.env, "xdotool", "mousemove", "--window", str(window), x, y, "click", "1")

    def type(self, text):
        run_tool(self.env, "xdotool", "type", "--delay", str(KEY_DELAY_MS), text)
        time.sleep(USER_PAUSE)

    def read_field(self, window, where):
        """The text of the field at where: click into it, select all, copy, read the clipboard.
        Copying an empty field writes nothing, so the clipboard is first set to a marker."""
        self.take_clipboard(EMPTY_CLIPBOARD)
        self.click(window, where)
        run_tool(self.env, "xdotool", "key", "ctrl+a", "ctrl+c")
        text = self.clipboard()
        return "" if text == EMPTY_CLIPBOARD else text

    def key(self, keys):
        run_tool(self.env, "xdotool", "key", keys)
        time.sleep(USER_PAUSE)

    def paste(self, window, where, text):
        """Ctrl+V in the field at where, with text on the clipboard; returns once the program
        has read the clipboard, so that nothing the test puts there next is what it pastes."""
        owner = self.server.clipboard
        owner.offer(text)
        self.click(window, where)
        self.key("ctrl+v")
        wait_until("the program to read the clipboard after Ctrl+V",
                   lambda: owner.reads_so_far() > 0)

    def middle_paste(self, window, where, text):
        """The middle button on the field at where, with text as the primary selection."""
        self.set_clipboard(text, "primary")
        x, y = self.at(where)
        run_tool(self.env, "xdotool", "mousemove", "--window", str(window), x, y, "click", "2")
        time.sleep(USER_PAUSE)

    def copied(self, window, where):
        """What Ctrl+Shift+C, pressed with the pointer on where, puts on the clipboard."""
        self.take_clipboard(EMPTY_CLIPBOARD)
        x, y = self.at(where)
        run_tool(self.env, "xdotool", "mousemove", "--window", str(window), x, y)
        self.key("ctrl+shift+c")
        return self.clipboard()

    def take_clipboard(self, text):
        """Puts text on the clipboard and waits until it reads back. A Ctrl+C that the program
        takes late, held until its window was at rest, may take the clipboard over meanwhile:
        then it is taken back, as often as that happens."""
        def owned():
            self.set_clipboard(text)
            return self.clipboard() == text

        wait_until("xclip to own the clipboard", owned)

    def set_clipboard(self, text, selection="clipboard"):
        # xclip stays behind to serve the clipboard; it must not hold our output pipes open.
        try:
            subprocess.run(["xclip", "-selection", selection], env=self.env, input=text,
                           text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=STEP_TIMEOUT, check=True)
        except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
            raise Failure(f"xclip could not take the clipboard: {error}") from None

    def clipboard(self):
        return run_tool(self.env, "xclip", "-o", "-selection", "clipboard", check=False)

    def request_close(self, window):
        self.server.xlib.request_close(window)

    def pixels(self, window, x, y, width, height):
        return self.server.xlib.pixels(window, x, y, width, height)

    def size(self, window):
        output = run_tool(self.env, "xdotool", "getwindowgeometry", "--shell", str(window))
        values = dict(line.split("=", 1) for line in output.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XSelectionRequestEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong),
                ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class XSelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong),
                ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent),
                ("xselectionrequest", XSelectionRequestEvent), ("xselection", XSelectionEvent),
                ("pad", ctypes.c_long * 24)]


class Xlib:
    """What xdotool cannot do, straight through libX11: send the close request of a window
    manager, and read a window's pixels."""

    CLIENT_MESSAGE = 33
    Z_PIXMAP = 2
    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self, display_name):
        lib = ctypes.CDLL(ctypes.util.find_library("X11"))
        for name, result, arguments in (
                ("XOpenDisplay", ctypes.c_void_p, [ctypes.c_char_p]),
                ("XCloseDisplay", ctypes.c_int, [ctypes.c_void_p]),
                ("XInternAtom", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
                ("XSendEvent", ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                              ctypes.c_long, ctypes.POINTER(XEvent)]),
                ("XSync", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
                ("XGetImage", ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                                ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                                ctypes.c_ulong, ctypes.c_int]),
                ("XGetPixel", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]),
                ("XDestroyImage", ctypes.c_int, [ctypes.c_void_p]),
                ("XSetErrorHandler", ctypes.c_void_p, [Xlib.ERROR_HANDLER])):
            getattr(lib, name).restype = result
            getattr(lib, name).argtypes = arguments
        self.lib = lib
        # Xlib's own handler ends the process on an X error; a failed call returns null instead.
        self.ignore_errors = self.ERROR_HANDLER(lambda display, error: 0)
        lib.XSetErrorHandler(self.ignore_errors)
        self.display = lib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise Failure(f"cannot open display {display_name}")

    def close(self):
        self.lib.XCloseDisplay(self.display)

    def request_close(self, window):
        """WM_DELETE_WINDOW, what a window manager sends when the user clicks the close box."""
        event = XEvent()
        message = event.xclient
        message.type = self.CLIENT_MESSAGE
        message.window = window
        message.message_type = self.lib.XInternAtom(self.display, b"WM_PROTOCOLS", False)
        message.format = 32
        message.data[0] = self.lib.XInternAtom(self.display, b"WM_DELETE_WINDOW", False)
        message.data[1] = 0  # CurrentTime
        if not self.lib.XSendEvent(self.display, window, False, 0, ctypes.byref(event)):
            raise Failure("XSendEvent refused WM_DELETE_WINDOW")
        self.lib.XSync(self.display, False)

    def pixels(self, window, x, y, width, height):
        """Rows of (red, green, blue) of a rectangle of the window; the display is 24-bit."""
        image = self.lib.XGetImage(self.display, window, x, y, width, height, ~0, self.Z_PIXMAP)
        if not image:
            raise Failure(f"cannot read the pixels of window {window}")
        try:
            return [[self._rgb(self.lib.XGetPixel(image, i, j)) for i in range(width)]
                    for j in range(height)]
        finally:
            self.lib.XDestroyImage(image)

    @staticmethod
    def _rgb(pixel):
        return (pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255


class ClipboardOwner:
    """Serves a text as the clipboard, as xclip does, and counts the reads of it: after Ctrl+V the
    test knows the program has read the clipboard before it puts anything else there (a marker,
    to read a field back), however long the program takes to get to the key. Its own connection
    to the display, served by its own thread; Xlib is called from that thread only."""

    SELECTION_CLEAR, SELECTION_REQUEST, SELECTION_NOTIFY = 29, 30, 31

    def __init__(self, display_name):
        lib = ctypes.CDLL(ctypes.util.find_library("X11"))
        for name, result, arguments in (
                ("XOpenDisplay", ctypes.c_void_p, [ctypes.c_char_p]),
                ("XCloseDisplay", ctypes.c_int, [ctypes.c_void_p]),
                ("XDefaultRootWindow", ctypes.c_ulong, [ctypes.c_void_p]),
                ("XCreateSimpleWindow", ctypes.c_ulong,
                 [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3
                 + [ctypes.c_ulong] * 2),
                ("XInternAtom", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
                ("XSetSelectionOwner", ctypes.c_int,
                 [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]),
                ("XGetSelectionOwner", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_ulong]),
                ("XChangeProperty", ctypes.c_int,
                 [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                  ctypes.c_int, ctypes.c_void_p, ctypes.c_int]),
                ("XSendEvent", ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                              ctypes.c_long, ctypes.POINTER(XEvent)]),
                ("XPending", ctypes.c_int, [ctypes.c_void_p]),
                ("XNextEvent", ctypes.c_int, [ctypes.c_void_p, ctypes.POINTER(XEvent)]),
                ("XFlush", ctypes.c_int, [ctypes.c_void_p]),
                ("XConnectionNumber", ctypes.c_int, [ctypes.c_void_p])):
            getattr(lib, name).restype = result
            getattr(lib, name).argtypes = arguments
        self.lib = lib
        self.display = lib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise Failure(f"cannot open display {display_name}")
        self.window = lib.XCreateSimpleWindow(self.display, lib.XDefaultRootWindow(self.display),
                                              0, 0, 1, 1, 0, 0, 0)
        atom = lambda name: lib.XInternAtom(self.display, name, False)
        self.clipboard = atom(b"CLIPBOARD")
        self.targets = atom(b"TARGETS")
        self.utf8 = atom(b"UTF8_STRING")
        self.texts = {self.utf8, atom(b"STRING"), atom(b"TEXT"), atom(b"text/plain;charset=utf-8"),
                      atom(b"text/plain")}
        self.atom_type = 4  # XA_ATOM
        self.lock = threading.Lock()
        self.text = b""
        self.reads = 0
        self.wanted = None  # a text to offer, handed to the thread
        self.offered = threading.Event()
        self.running = True
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def offer(self, text):
        """Owns the clipboard with text from now on, and counts its reads from 0."""
        self.offered.clear()
        with self.lock:
            self.wanted = text.encode()
        if not self.offered.wait(STEP_TIMEOUT):
            raise Failure("the test's clipboard owner did not take the clipboard")

    def reads_so_far(self):
        with self.lock:
            return self.reads

    def close(self):
        self.running = False
        self.thread.join()
        self.lib.XCloseDisplay(self.display)

    def _serve(self):
        fd = self.lib.XConnectionNumber(self.display)
        event = XEvent()
        while self.running:
            with self.lock:
                wanted, self.wanted = self.wanted, None
            if wanted is not None:
                self.text, self.reads = wanted, 0
                self.lib.XSetSelectionOwner(self.display, self.clipboard, self.window, 0)
                if self.lib.XGetSelectionOwner(self.display, self.clipboard) == self.window:
                    self.offered.set()
            while self.lib.XPending(self.display):
                self.lib.XNextEvent(self.display, ctypes.byref(event))
                if event.type == self.SELECTION_REQUEST:
                    self._answer(event.xselectionrequest)
            self.lib.XFlush(self.display)
            select.select([fd], [], [], 0.02)

    def _answer(self, request):
        target, prop = request.target, request.property or request.target
        if target == self.targets:
            atoms = (ctypes.c_ulong * 2)(self.targets, self.utf8)
            self.lib.XChangeProperty(self.display, request.requestor, prop, self.atom_type, 32, 0,
                                     atoms, 2)
        elif target in self.texts:
            data = ctypes.create_string_buffer(self.text, len(self.text))
            self.lib.XChangeProperty(self.display, request.requestor, prop, self.utf8, 8, 0,
                                     data, len(self.text))
            with self.lock:
                self.reads += 1
        else:
            prop = 0  # refused
        notify = XEvent()
        answer = notify.xselection
        answer.type = self.SELECTION_NOTIFY
        answer.requestor, answer.selection = request.requestor, request.selection
        answer.target, answer.property, answer.time = target, prop, request.time
        self.lib.XSendEvent(self.display, request.requestor, False, 0, ctypes.byref(notify))


def png(rows):
    """An 8-bit RGB PNG of the rows, the same bytes for the same pixels."""
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def read_bmp(path):
    """Rows of (red, green, blue) of a 24-bit uncompressed BMP, top row first."""
    with open(path, "rb") as file:
        data = file.read()
    (offset,) = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0:
        raise Failure(f"{path} is not a 24-bit uncompressed BMP")
    stride = (width * 3 + 3) & ~3
    rows = []
    for j in range(abs(height)):
        row = data[offset + j * stride:offset + j * stride + width * 3]
        rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, width * 3, 3)])
    return rows[::-1] if height > 0 else rows


@dataclass
class Console:
    """A converter window: where its launcher button is, where its controls are, and a script
    of ("click", control), ("type", text), ("paste", (field, text)) with Ctrl+V,
    ("middle-paste", (field, text)) with the middle button, ("copy", line) for what Ctrl+Shift+C
    copies, and ("expect", {field: text}) steps."""
    title: str
    button: tuple
    controls: dict
    script: list


CONSOLES = {
    "nes": Console(
        title="Nes", button=(50, 40),
        controls={"gg1": (120, 20), "hc1": (90, 50), "hc2": (130, 50), "hc3": (170, 50),
                  "Clear": (225, 20), "Close": (225, 50)},
        script=[
            ("click", "gg1"), ("type", "TILPGZ"),
            ("expect", {"gg1": "TILPGZ", "hc1": "1234", "hc2": "", "hc3": "56"}),
            ("click", "Clear"), ("expect", {"gg1": "", "hc1": "", "hc2": "", "hc3": ""}),
            # The focus moves on by itself: address, then compare value, then value.
            ("click", "hc1"), ("type", "1234"), ("type", "78"), ("type", "56"),
            ("expect", {"gg1": "TIUPGXAY", "hc1": "1234", "hc2": "78", "hc3": "56"}),
            ("copy", "TIUPGXAY = 9234?78:56"),
            ("paste", ("hc3", " tilpgz\n")),
            ("expect", {"gg1": "TILPGZ", "hc1": "1234", "hc2": "", "hc3": "56"}),
            ("middle-paste", ("gg1", "9234?78:56")),
            ("expect", {"gg1": "TIUPGXAY", "hc1": "1234", "hc2": "78", "hc3": "56"}),
            # What users type and paste: lower case, a line of a code list, a code behind the
            # no-break spaces of a web page.
            ("click", "Clear"), ("click", "gg1"), ("type", "tilpgz"),
            ("expect", {"gg1": "TILPGZ", "hc1": "1234", "hc2": "", "hc3": "56"}),
            ("paste", ("hc1", "SXIOPO Infinite lives\nAEKPTZGE Start on world 8\n")),
            ("expect", {"gg1": "SXIOPO", "hc1": "11D9", "hc2": "", "hc3": "AD"}),
            ("paste", ("gg1", "\u00a0TIUPGXAY\u00a0")),
            ("expect", {"gg1": "TIUPGXAY", "hc1": "1234", "hc2": "78", "hc3": "56"}),
        ]),
    "snes": Console(
        title="Snes", button=(110, 40),
        controls={"gg1": (90, 20), "gg2": (140, 20), "hc1": (100, 50), "hc2": (135, 50),
                  "Clear": (155, 80), "Close": (215, 80)},
        script=[
            ("click", "gg1"), ("type", "C5AE"), ("type", "1D6D"),
            ("expect", {"gg1": "C5AE", "gg2": "1D6D", "hc1": "80C1F2", "hc2": "A7"}),
            ("click", "Clear"), ("expect", {"gg1": "", "gg2": "", "hc1": "", "hc2": ""}),
            ("click", "hc1"), ("type", "4A7F00"), ("type", "AA"),
            ("expect", {"gg1": "CC5D", "gg2": "2D48", "hc1": "4A7F00", "hc2": "AA"}),
            ("paste", ("gg2", "c5ae–1d6d")),
            ("expect", {"gg1": "C5AE", "gg2": "1D6D", "hc1": "80C1F2", "hc2": "A7"}),
            ("copy", "C5AE-1D6D = 80C1F2:A7"),
        ]),
    "genesis": Console(
        title="Genesis", button=(170, 40),
        controls={"gg1": (90, 20), "gg2": (140, 20), "hc1": (100, 50), "hc2": (155, 50),
                  "Clear": (225, 20), "Close": (225, 50)},
        script=[
            ("click", "gg1"), ("type", "VEVT"), ("type", "CR4F"),
            ("expect", {"gg1": "VEVT", "gg2": "CR4F", "hc1": "012345", "hc2": "6789"}),
            ("click", "Clear"), ("expect", {"gg1": "", "gg2": "", "hc1": "", "hc2": ""}),
            ("click", "hc1"), ("type", "012345"), ("type", "6789"),
            ("expect", {"gg1": "VEVT", "gg2": "CR4F", "hc1": "012345", "hc2": "6789"}),
            ("copy", "VEVT-CR4F = 012345:6789"),
            ("click", "Clear"), ("paste", ("hc2", "vevtcr4f")),
            ("expect", {"gg1": "VEVT", "gg2": "CR4F", "hc1": "012345", "hc2": "6789"}),
        ]),
    "gboy": Console(
        title="Game Boy/Game Gear", button=(220, 52),
        controls={"gg1": (80, 20), "gg2": (120, 20), "gg3": (160, 20), "hc1": (90, 50),
                  "hc2": (130, 50), "hc3": (170, 50), "xor": (198, 50),
                  "Clear": (235, 20), "Close": (235, 50), "Game Gear": (115, 70)},
        script=[
            # The Game Boy is chosen at first; the cascade corrects the sixth letter.
            ("click", "gg1"), ("type", "01A"), ("type", "2B5"),
            ("expect", {"gg1": "01A", "gg2": "2BD", "gg3": "", "hc1": "2A2B", "hc2": "",
                        "hc3": "01", "xor": "8"}),
            ("click", "Clear"),
            ("expect", {"gg1": "", "gg2": "", "gg3": "", "hc1": "", "hc2": "", "hc3": "",
                        "xor": "8"}),
            # The focus moves from a complete address to the compare value; the value is
            # reached by hand.
            ("click", "Game Gear"), ("click", "hc1"), ("type", "AA2B"),
            ("click", "hc3"), ("type", "01"),
            ("expect", {"gg1": "01A", "gg2": "2B5", "gg3": "", "hc1": "AA2B", "hc2": "",
                        "hc3": "01"}),
            ("copy", "01A-2B5 = AA2B:01"),
            ("paste", ("hc1", "01A-2B5-C3D\r\n")),
            ("expect", {"gg1": "01A", "gg2": "2B5", "gg3": "C3D", "hc1": "AA2B", "hc2": "C9",
                        "hc3": "01", "xor": "F"}),
        ]),
}


# Codes as the library writes them for patches of our own drawing, with their patches: a code
# typed whole at full speed must end in the window as typed, next to its patch.
FULL_SPEED = {
    "nes": [("LUPYTG", "749633"), ("OEKNPYNV", "77C9E789"), ("TNZVEZ", "6AA876"),
            ("NUNGYAEG", "40F7C0B7"), ("NGLXGV", "263CCF"), ("SUEINAAS", "588750BD"),
            ("VVAEPZ", "0289E6"), ("UEOGNTLL", "4E973383"), ("YTAAAO", "01006F"),
            ("OXKSKGYN", "5CCC77A9")],
    "snes": [("5D25AEDF", "30D77C70"), ("8F77912D", "54313BB1"), ("3B0FA33A", "3B431BE9"),
             ("472E9530", "59D1FF23"), ("CE97ACAB", "22573BAF"), ("A72BA454", "0CDB99C3"),
             ("E8A9787B", "EEC45CFB"), ("C106A364", "304B8AA6"), ("725412EE", "BF7D273D"),
             ("19E65F87", "CCFD8665")],
    "genesis": [("LXF0L9MV", "65CB71AF54"), ("NLRYW7ZA", "499DA0CE62"),
                ("D0BNNK74", "C682BAE41D"), ("XAL0Y29V", "6A15F16C98"),
                ("1X46PJY1", "C6F59754BC"), ("1VYK16TZ", "9B68155EBC"),
                ("J752G5Y6", "83779CCD47"), ("9WMFZFS5", "5A96FBB2FC"),
                ("DY8TM82F", "053D057F1D"), ("F89JJBR3", "84BED9A02F")],
    # Game Boy codes, the console the window opens with.
    "gboy": [("99762F", "076299"), ("095B1A111", "55B1FE009"), ("3FE15E", "1E153F"),
             ("AB0DAD510", "20DAAE4AB"), ("49871B", "487149"), ("1FE36B528", "4E36AC71F"),
             ("0027CF", "027C00"), ("B59E8B69A", "49E820FB5"), ("A009BA", "509BA0"),
             ("DE45CF10C", "045CBD1DE")],
}


def full_speed_fields(scenario, code, patch):
    """What each field of the console's window reads with the code and its patch in place."""
    if scenario == "nes":
        return {"gg1": code, "hc1": patch[:4], "hc2": patch[4:-2], "hc3": patch[-2:]}
    if scenario in ("snes", "genesis"):
        return {"gg1": code[:4], "gg2": code[4:], "hc1": patch[:6], "hc2": patch[6:]}
    fields = {"gg1": code[:3], "gg2": code[3:6], "gg3": code[6:], "hc1": patch[:4],
              "hc2": patch[4:-3], "hc3": patch[-2:]}
    if len(code) == 9:
        fields["xor"] = patch[6]
    return fields


def expect_fields(desktop, window, console, expected):
    for field, text in expected.items():
        seen = []

        def reads_expected():
            seen.append(desktop.read_field(window, console.controls[field]))
            return seen[-1] == text

        try:
            wait_until(f'"{field}" to read "{text}"', reads_expected)
        except Failure as failure:
            raise Failure(f"{failure}; it reads \"{seen[-1]}\"") from None


def open_converter(desktop, console):
    step(f'open "{console.title}" from the launcher')
    desktop.click(desktop.window(LAUNCHER), console.button)
    window = desktop.window(console.title)
    desktop.gone(LAUNCHER)
    return window


def run_console(program_path, console):
    with XServer() as server, Program(program_path, server.env) as program:
        desktop = Desktop(server)
        window = open_converter(desktop, console)
        for action, argument in console.script:
            step(f"{action} {argument}")
            if action == "click":
                desktop.click(window, console.controls[argument])
            elif action == "type":
                desktop.type(argument)
            elif action == "paste":
                desktop.paste(window, console.controls[argument[0]], argument[1])
            elif action == "middle-paste":
                desktop.middle_paste(window, console.controls[argument[0]], argument[1])
            elif action == "copy":
                copied = desktop.copied(window, console.controls["gg1"])
                if copied != argument:
                    raise Failure(f'Ctrl+Shift+C copied "{copied}", not "{argument}"')
            else:
                expect_fields(desktop, window, console, argument)

        step('"Close" brings the launcher back')
        desktop.click(window, console.controls["Close"])
        desktop.gone(console.title)
        desktop.window(LAUNCHER)

        window = open_converter(desktop, console)
        step("a window opened again starts empty")
        expect_fields(desktop, window, console, {"gg1": ""})
        step("the close box brings the launcher back")
        desktop.request_close(window)
        desktop.gone(console.title)

        for keys in ("Escape", "ctrl+w"):
            window = open_converter(desktop, console)
            step(f"{keys} while typing brings the launcher back")
            desktop.click(window, console.controls["gg1"])
            desktop.key(keys)
            desktop.gone(console.title)
            desktop.window(LAUNCHER)

        open_converter(desktop, console)
        step("Ctrl+Q in the converter window ends the program with status 0")
        desktop.key("ctrl+q")
        expect_status(program, 0)


def run_held_escape(program_path):
    """A key held down from a window it closed (Escape) repeats into the windows that follow
    without effect: the launcher still opens a converter, which stays open until Escape is
    pressed again."""
    console = CONSOLES["nes"]
    with XServer() as server, Program(program_path, server.env) as program:
        desktop = Desktop(server)
        window = open_converter(desktop, console)
        step("Escape pressed and held closes the window")
        desktop.click(window, console.controls["gg1"])
        run_tool(desktop.env, "xdotool", "keydown", "Escape")
        try:
            desktop.gone(console.title)
            launcher = desktop.window(LAUNCHER)
            step("the key repeats (past the server's repeat delay) into the launcher")
            time.sleep(HELD_KEY_REPEATING)
            window = open_converter(desktop, console)
            step("the converter opened while the key repeats stays open")
            time.sleep(HELD_KEY_REPEATING)
            if not desktop.visible(console.title):
                raise Failure("the held Escape closed the window opened after it")
        finally:
            run_tool(desktop.env, "xdotool", "keyup", "Escape")
        step("Escape pressed again closes it")
        desktop.click(window, console.controls["gg1"])
        desktop.key("Escape")
        desktop.gone(console.title)
        desktop.click(desktop.window(LAUNCHER), LAUNCHER_QUIT)
        expect_status(program, 0)


def fields_at_rest(desktop, window, console, expected):
    """The fields' texts once they read as expected, or as they read when REST_TIMEOUT is over:
    a key lost is lost for good."""
    deadline = time.monotonic() + REST_TIMEOUT
    while True:
        shown = {field: desktop.read_field(window, console.controls[field]) for field in expected}
        if shown == expected or time.monotonic() > deadline:
            return shown


def run_full_speed(program_path, scenario):
    console = CONSOLES[scenario]
    rounds = int(os.environ.get("VARKEL_E2E_ROUNDS", FULL_SPEED_ROUNDS))
    with XServer() as server, Program(program_path, server.env) as program:
        desktop = Desktop(server)
        window = open_converter(desktop, console)
        step(f"{rounds} codes typed with no delay between keys")
        wrong = []
        for i in range(rounds):
            code, patch = FULL_SPEED[scenario][i % len(FULL_SPEED[scenario])]
            desktop.click(window, console.controls["Clear"])
            desktop.click(window, console.controls["gg1"])
            run_tool(desktop.env, "xdotool", "type", "--delay", "0", code)
            expected = full_speed_fields(scenario, code, patch)
            shown = fields_at_rest(desktop, window, console, expected)
            if shown != expected:
                wrong.append(f"{code}: {shown}")
        print(f"{console.title}: {len(wrong)} of {rounds} codes typed at full speed ended wrong")
        if wrong:
            raise Failure("codes typed at full speed ended wrong:\n" + "\n".join(wrong))
        desktop.request_close(window)
        desktop.gone(console.title)
        desktop.click(desktop.window(LAUNCHER), LAUNCHER_QUIT)
        expect_status(program, 0)


def expect_launcher_images(desktop, launcher):
    for name, (x, y) in LAUNCHER_IMAGES.items():
        step(f"the launcher shows {name} at {x}, {y}")
        image = read_bmp(RES / name)
        wait_until(f"{name} to show at {x}, {y}", lambda: image == desktop.pixels(
            launcher, x, y, len(image[0]), len(image)))


def run_launcher(program_path):
    with XServer() as server, Program(program_path, server.env) as program:
        desktop = Desktop(server)
        launcher = desktop.window(LAUNCHER)
        expect_launcher_images(desktop, launcher)
        step('"QUIT" ends the program with status 0')
        desktop.click(launcher, LAUNCHER_QUIT)
        expect_status(program, 0)


def run_screenshot(program_path, reference):
    """The launcher, once painted, must match the reference screenshot byte for byte; a new look
    is left in the current folder for the developer to check and copy over the reference."""
    with XServer() as server, Program(program_path, server.env) as program:
        desktop = Desktop(server)
        launcher = desktop.window(LAUNCHER)
        expect_launcher_images(desktop, launcher)
        step(f"the launcher looks like {reference}")
        shot = steady_shot(desktop, launcher)
        if not Path(reference).is_file() or shot != Path(reference).read_bytes():
            taken = Path.cwd() / Path(reference).name
            taken.write_bytes(shot)
            raise Failure(f"the launcher no longer looks like {reference}; the new look is in "
                          f"{taken}: if it is right, copy it over the reference")
        desktop.click(launcher, LAUNCHER_QUIT)
        expect_status(program, 0)


# A desktop as qt6ct sets it up: its "darker" colour scheme and a 10 pt font, 13.3 px at the
# 96 dpi Qt assumes on X, which scales the windows by 1.33.
DARK_DESKTOP_CONFIG = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
[Fonts]
general="DejaVu Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
"""
DARK_DESKTOP_SCALE = 10 * 96 / 72 / 10
READABLE = 4.5  # WCAG's least contrast of text


def dark_desktop_environment(env, scratch):
    config = Path(scratch) / "config"
    (config / "qt6ct").mkdir(parents=True)
    (config / "qt6ct" / "qt6ct.conf").write_text(DARK_DESKTOP_CONFIG)
    return dict(env, XDG_CONFIG_HOME=str(config), QT_QPA_PLATFORMTHEME="qt6ct")


def contrast(a, b):
    def luminance(rgb):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in rgb]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(rows):
    """How the text of an area reads on its background, the area's commonest colour: the
    contrast of its most solid pixel."""
    pixels = [pixel for row in rows for pixel in row]
    background = max(set(pixels), key=pixels.count)
    return max(contrast(pixel, background) for pixel in pixels)


def expect_readable(desktop, window, name, frame):
    """The text inside frame (left, top, right, bottom in the program's coordinates)."""
    left, top, right, bottom = (round(c * desktop.scale) for c in frame)
    seen = []

    def readable():
        seen.append(text_contrast(desktop.pixels(window, left, top, right - left, bottom - top)))
        return seen[-1] >= READABLE

    try:
        wait_until(f"{name} to read with a contrast of {READABLE}:1", readable)
    except Failure as failure:
        raise Failure(f"{failure}; it has {seen[-1]:.2f}:1") from None


def run_dark_desktop(program_path, scratch):
    with XServer() as server:
        env = dark_desktop_environment(server.env, scratch)
        with Program(program_path, env) as program:
            desktop = Desktop(server, DARK_DESKTOP_SCALE)
            launcher = desktop.window(LAUNCHER)
            step("the launcher grew with the desktop font")
            # The frame's edges are inclusive: 200, 200, 530, 280 covers 331 by 81 pixels.
            expected = (round(331 * desktop.scale), round(81 * desktop.scale))
            wait_until(f"the launcher to be {expected}", lambda: desktop.size(launcher) == expected)
            expect_readable(desktop, launcher, '"GB/GG"', (191, 47, 248, 58))
            console = CONSOLES["nes"]
            window = open_converter(desktop, console)
            step("the NES window grew with the desktop font")
            expected = (round(271 * desktop.scale), round(81 * desktop.scale))
            wait_until(f"the window to be {expected}", lambda: desktop.size(window) == expected)
            desktop.click(window, console.controls["gg1"])
            desktop.type("TIUPGXAY")
            expect_fields(desktop, window, console,
                          {"gg1": "TIUPGXAY", "hc1": "1234", "hc2": "78", "hc3": "56"})
            desktop.click(window, console.controls["Clear"])
            desktop.click(window, console.controls["gg1"])
            desktop.type("TIUPGXAY")
            # The pointer rests on "Close", away from the texts; the focus stays in the field.
            x, y = desktop.at(console.controls["Close"])
            run_tool(env, "xdotool", "mousemove", "--window", str(window), x, y)
            for name, frame in (('the label "GG Code"', (10, 10, 58, 30)),
                                ('the label "Hex Code"', (10, 40, 58, 60)),
                                ("the code", (62, 12, 128, 28)), ("the address", (62, 42, 98, 58)),
                                ('"Clear"', (202, 12, 248, 28))):
                step(f"{name} reads on its background")
                expect_readable(desktop, window, name, frame)
            step("Ctrl+Q ends the program with status 0")
            desktop.key("ctrl+q")
            expect_status(program, 0)


def steady_shot(desktop, window):
    """The window's pixels as a PNG, once two shots in a row are the same."""
    width, height = desktop.size(window)
    shots = [None]

    def steady():
        shots.append(png(desktop.pixels(window, 0, 0, width, height)))
        return shots[-1] == shots[-2]

    wait_until("two screenshots in a row to be the same", steady)
    return shots[-1]


def run_readme_screenshots(program_path, folder, scratch):
    """The SNES window with a code, on a plain light desktop and on the dark one."""
    for name, dark in (("light", False), ("dark", True)):
        with XServer() as server:
            env = dark_desktop_environment(server.env, f"{scratch}/{name}") if dark else server.env
            with Program(program_path, env) as program:
                desktop = Desktop(server, DARK_DESKTOP_SCALE if dark else 1.0)
                console = CONSOLES["snes"]
                window = open_converter(desktop, console)
                desktop.click(window, console.controls["gg1"])
                desktop.type("C5AE1D6D")
                expect_fields(desktop, window, console, {"hc1": "80C1F2", "hc2": "A7"})
                desktop.click(window, console.controls["gg2"])
                run_tool(env, "xdotool", "key", "End")
                x, y = desktop.at((260, 95))
                run_tool(env, "xdotool", "mousemove", "--window", str(window), x, y)
                shot = Path(folder) / f"snes-{name}.png"
                shot.write_bytes(steady_shot(desktop, window))
                step(f"wrote {shot}")
                desktop.key("ctrl+q")
                expect_status(program, 0)


def run_single_launch(program_path):
    with XServer() as server, Program(program_path, server.env) as first:
        desktop = Desktop(server)
        launcher = desktop.window(LAUNCHER)
        step("a second start exits with status 0 and leaves the first running")
        with Program(program_path, server.env, "the second Varkel") as second:
            expect_status(second, 0)
        if first.process.poll() is not None:
            raise Failure(f"the first instance ended too, with status {first.process.returncode}")
        if len(desktop.visible(LAUNCHER)) != 1:
            raise Failure("there is not exactly one launcher on the display")
        step("a second start with a file hands it over and exits with status 0")
        with CheatFile(CHEATS) as cheats:
            with Program(program_path, server.env, "the second Varkel",
                         arguments=[str(cheats)]) as second:
                expect_status(second, 0)
            if first.process.poll() is not None:
                raise Failure(f"the first instance ended, with status {first.process.returncode}")
            step("the running Varkel opens it in a cheat window; Ctrl+W closes that")
            desktop.window("game.cht")
            desktop.key("ctrl+w")
            desktop.gone("game.cht")
        step("Ctrl+O in the launcher opens a file dialog, and Escape closes it")
        desktop.click(launcher, LAUNCHER_BLANK)
        desktop.key("ctrl+o")
        desktop.window(OPEN_DIALOG)
        desktop.key("Escape")
        desktop.gone(OPEN_DIALOG)
        step("the launcher's close box ends the program with status 0")
        desktop.request_close(launcher)
        expect_status(first, 0)


CHEATS = (
    'cheats = 2\n'
    '\n'
    'cheat0_desc = "Infinite lives"\n'
    'cheat0_code = "SXIOPO"\n'
    'cheat0_enable = "false"\n'
    '\n'
    'cheat1_desc = "Two codes"\n'
    'cheat1_code = "AEKPTZGE+ZEXPYGLA"\n'
    'cheat1_enable = "true"\n')
# What the cheat window shows in its screenshot: each kind of note.
SCREENSHOT_CHEATS = CHEATS.replace("cheats = 2", "cheats = 4") + (
    '\n'
    'cheat2_desc = "Lives in RAM"\n'
    'cheat2_code = "0075:09"\n'
    'cheat2_enable = "false"\n'
    '\n'
    'cheat3_desc = "Invincible"\n'
    'cheat3_code = "7075:09"\n'
    'cheat3_enable = "true"\n')
CHEATS_FOLDER = "Nintendo - Nintendo Entertainment System"
# In the cheat window: a point in the list, below its rows.
CHEAT_LIST = (290, 120)
# The question Ctrl+Q asks while files have unsaved changes, and its "Save All" button.
QUIT_QUESTION = "Unsaved changes"
QUIT_QUESTION_SAVE_ALL = (130, 55)


class CheatFile:
    """A cheat file in a folder named as the libretro database names the NES, for a with-block."""

    def __init__(self, text):
        self.folder = tempfile.TemporaryDirectory()
        self.path = Path(self.folder.name, CHEATS_FOLDER, "game.cht")
        self.path.parent.mkdir()
        self.path.write_text(text)

    def __enter__(self):
        return self.path

    def __exit__(self, *_):
        self.folder.cleanup()


def copy_all(desktop, window):
    """What Ctrl+A, Ctrl+C in the cheat window's list put on the clipboard."""
    desktop.take_clipboard(EMPTY_CLIPBOARD)
    desktop.click(window, CHEAT_LIST)
    desktop.key("ctrl+a")
    desktop.key("ctrl+c")
    return wait_until("the entries on the clipboard",
                      lambda: desktop.clipboard() != EMPTY_CLIPBOARD and desktop.clipboard())


def run_cheat_window(program_path):
    with CheatFile(CHEATS) as cheats, XServer() as server, \
            Program(program_path, server.env, arguments=[str(cheats)]) as program:
        desktop = Desktop(server)
        window = desktop.window("game.cht")
        step("Ctrl+A, Ctrl+C copies every entry as a line")
        expected = ("SXIOPO = 91D9:AD\tInfinite lives\n"
                    "AEKPTZGE+ZEXPYGLA = 92C6?04:08+94A7?03:02\tTwo codes\n")
        if (copied := copy_all(desktop, window)) != expected:
            raise Failure(f"copied {copied!r}, not {expected!r}")
        step("F2 and a new code, then Enter, change the entry's patch")
        for key in ("Home", "Right", "Right", "F2"):
            desktop.key(key)
        desktop.key("ctrl+a")
        desktop.type("GOSSIP")
        desktop.key("Return")
        desktop.window("\\*game.cht")
        expected = "GOSSIP = D1DD:14\tInfinite lives\n" + expected.split("\n", 1)[1]
        if (copied := copy_all(desktop, window)) != expected:
            raise Failure(f"copied {copied!r}, not {expected!r}")
        step("Ctrl+S changes exactly the edited line")
        desktop.key("ctrl+s")
        desktop.window("game.cht")
        saved = cheats.read_text()
        if saved != CHEATS.replace('"SXIOPO"', '"GOSSIP"'):
            raise Failure(f"the file saved is:\n{saved}")
        step("with a change unsaved, Ctrl+Q asks once; \"Save All\" saves it and quits")
        for key in ("Down", "F2", "ctrl+a"):
            desktop.key(key)
        desktop.type("SXIOPO")
        desktop.key("Return")
        desktop.window("\\*game.cht")
        desktop.key("ctrl+q")
        desktop.click(desktop.window(QUIT_QUESTION), QUIT_QUESTION_SAVE_ALL)
        expect_status(program, 0)
        saved = cheats.read_text()
        if saved != CHEATS.replace('"SXIOPO"', '"GOSSIP"').replace('"AEKPTZGE+ZEXPYGLA"',
                                                                  '"SXIOPO"'):
            raise Failure(f"the file saved is:\n{saved}")


def run_cheat_screenshot(program_path, reference):
    """The cheat window, once painted, must match the reference screenshot byte for byte; a new
    look is left in the current folder for the developer to check and copy over the reference."""
    with CheatFile(SCREENSHOT_CHEATS) as cheats, XServer() as server, \
            Program(program_path, server.env, arguments=[str(cheats)]) as program:
        desktop = Desktop(server)
        step(f"the cheat window looks like {reference}")
        shot = steady_shot(desktop, desktop.window("game.cht"))
        if not Path(reference).is_file() or shot != Path(reference).read_bytes():
            taken = Path.cwd() / Path(reference).name
            taken.write_bytes(shot)
            raise Failure(f"the cheat window no longer looks like {reference}; the new look is "
                          f"in {taken}: if it is right, copy it over the reference")
        desktop.key("ctrl+q")
        expect_status(program, 0)


def run_no_display(program_path):
    step("without a display the program exits non-zero with one line on stderr")
    with Program(program_path, client_environment()) as program:
        status = program.exit_status()
        lines = program.stderr().strip().splitlines()
    if status == 0:
        raise Failure("it exited with status 0")
    if len(lines) != 1 or "display" not in lines[0].lower():
        raise Failure(f"stderr should be one line about the display, not: {lines}")


def run_options(program_path):
    """The options are read before the display is opened, so none is given. Qt's options are
    taken first, the rest are ours."""
    for arguments, text in ((["--help"], "Usage: Varkel"), (["-h"], "Usage: Varkel"),
                            (["--help"], "-platform offscreen, -style fusion, -reverse"),
                            (["--version"], "Varkel 1."),
                            (["-platform", "offscreen", "--version"], "Varkel 1."),
                            (["--version", "-reverse", "-session", "s1", "-style=fusion"],
                             "Varkel 1.")):
        step(f"{' '.join(arguments)} prints its text and exits with status 0")
        with Program(program_path, client_environment(), arguments=arguments) as program:
            expect_status(program, 0)
            if text not in program.stdout() or program.stderr():
                raise Failure(f"stdout should hold \"{text}\" and stderr nothing, not:\n"
                              f"{program.stdout()}{program.stderr()}")
    for arguments in (["--bogus"], ["codes.txt"], ["--version", "-x"], ["--help=0"], ["/"],
                      ["-platform", "offscreen", "-reverse", "--bogus"], ["-session"]):
        step(f"{' '.join(arguments)} is one line on stderr and status 2")
        with Program(program_path, client_environment(), arguments=arguments) as program:
            expect_status(program, 2)
            lines = program.stderr().strip().splitlines()
            if len(lines) != 1 or not lines[0].startswith("Varkel: ") or program.stdout():
                raise Failure(f"stderr should be one line and stdout nothing, not: {lines}")
    step("-platform offscreen starts the program without a display; SIGTERM quits it with 0")
    offscreen = ["-platform", "offscreen"]
    with Program(program_path, client_environment(), arguments=offscreen) as program:
        try:
            program.process.wait(2)
            raise Failure(f"it exited with status {program.process.returncode}: {program.stderr()}")
        except subprocess.TimeoutExpired:
            pass
        program.process.terminate()
        expect_status(program, 0)
    step("bad options are named in the order given")
    with Program(program_path, client_environment(), arguments=["--one", "-x", "--3"]) as program:
        expect_status(program, 2)
        if "--one -x --3" not in program.stderr():
            raise Failure(f"stderr should name --one -x --3 in order, not: {program.stderr()}")
    step("files that cannot be read are named, one line each, and give status 2")
    with tempfile.TemporaryDirectory() as folder:
        readable = Path(folder, "-readable.cht")
        readable.write_text("cheats = 0\n")
        arguments = ["--", str(readable), str(Path(folder, "missing.cht")), folder]
        with Program(program_path, client_environment(), arguments=arguments) as program:
            expect_status(program, 2)
            lines = program.stderr().strip().splitlines()
            expected = [f"Varkel: {folder}/missing.cht: No such file or directory",
                        f"Varkel: {folder}: not a file"]
            if lines != expected or program.stdout():
                raise Failure(f"stderr should be {expected}, not: {lines}")


def expect_status(program, status):
    actual = program.exit_status()
    if actual != status:
        raise Failure(f"{program.name} exited with status {actual}, not {status}; "
                      f"stderr:\n{program.stderr()}")


def main():
    with_file = (["screenshot"], ["readme-screenshots"], ["cheat-screenshot"])
    if len(sys.argv) != (4 if sys.argv[2:3] in with_file else 3):
        sys.exit(__doc__)
    program_path, scenario = os.path.abspath(sys.argv[1]), sys.argv[2]
    missing = [tool for tool in ("Xvfb", "xdotool", "xclip") if shutil.which(tool) is None]
    if missing:
        sys.exit(f"missing {', '.join(missing)}: install the packages of debian-packages.txt")
    # A private runtime and temporary folder per run: instances started by parallel runs must
    # not see each other as the same user's running program.
    with tempfile.TemporaryDirectory(prefix="varkel-e2e-") as scratch:
        os.environ.update(TMPDIR=scratch, XDG_RUNTIME_DIR=scratch)
        try:
            if scenario in CONSOLES:
                run_console(program_path, CONSOLES[scenario])
            elif scenario.removesuffix("-full-speed") in FULL_SPEED:
                run_full_speed(program_path, scenario.removesuffix("-full-speed"))
            elif scenario == "launcher":
                run_launcher(program_path)
            elif scenario == "screenshot":
                run_screenshot(program_path, os.path.abspath(sys.argv[3]))
            elif scenario == "held-escape":
                run_held_escape(program_path)
            elif scenario == "cheat-window":
                run_cheat_window(program_path)
            elif scenario == "cheat-screenshot":
                run_cheat_screenshot(program_path, os.path.abspath(sys.argv[3]))
            elif scenario == "single-launch":
                run_single_launch(program_path)
            elif scenario == "no-display":
                run_no_display(program_path)
            elif scenario == "options":
                run_options(program_path)
            elif scenario == "readme-screenshots":
                run_readme_screenshots(program_path, os.path.abspath(sys.argv[3]), scratch)
            elif scenario == "dark-desktop":
                run_dark_desktop(program_path, scratch)
            else:
                sys.exit(f"unknown scenario {scenario}\n{__doc__}")
        except Failure as failure:
            sys.exit(f"FAILED: {failure}")
    print("passed")


if __name__ == "__main__":
    main()
