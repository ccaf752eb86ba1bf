#!/usr/bin/env python3
"""Drives a built Varkel end to end on a private X server.

usage: varkel_e2e.py PROGRAM SCENARIO
       varkel_e2e.py PROGRAM screenshot REFERENCE.png

SCENARIO is launcher, a console (nes, snes, genesis, gboy), a console typed at full speed
(nes-full-speed...), single-launch, no-display or options; screenshot checks that the
launcher still looks exactly like REFERENCE.png.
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
import time
import zlib
from dataclasses import dataclass
from pathlib import Path

STEP_TIMEOUT = 15.0  # seconds; generous, so that a sanitizer build passes too
USER_PAUSE = 0.3  # between typed chunks, as a user pauses, so a focus move can land first
KEY_DELAY_MS = 40
# Codes typed at full speed, each after a click on "Clear" and one into the first field; more
# rounds with VARKEL_E2E_ROUNDS.
FULL_SPEED_ROUNDS = 20
# How long the fields of a code typed at full speed may take to read as expected: the window comes
# to rest, and the copies that read the fields wait for it too.
REST_TIMEOUT = 3.0
EMPTY_CLIPBOARD = "<clipboard not written>"

LAUNCHER = "Varkel"
LAUNCHER_QUIT = (310, 40)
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
        except BaseException:
            stop(self.process)
            raise
        return self

    def __exit__(self, *_):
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
    """What a user does on the private display: find windows, click, type, copy, close."""

    def __init__(self, server):
        self.server = server
        self.env = server.env

    def visible(self, title):
        found = run_tool(self.env, "xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                         check=False)
        return [int(w) for w in found.split()]

    def window(self, title):
        return wait_until(f'the window "{title}" to show', lambda: self.visible(title))[0]

    def gone(self, title):
        wait_until(f'the window "{title}" to go', lambda: not self.visible(title))

    def click(self, window, where):
        x, y = where
        run_tool(self.env, "xdotool", "mousemove", "--window", str(window), str(x), str(y),
                 "click", "1")

    def type(self, text):
        run_tool(self.env, "xdotool", "type", "--delay", str(KEY_DELAY_MS), text)
        time.sleep(USER_PAUSE)

    def read_field(self, window, where):
        """The text of the field at where: click into it, select all, copy, read the clipboard.
        Copying an empty field writes nothing, so the clipboard is first set to a marker."""
        self.set_clipboard(EMPTY_CLIPBOARD)
        wait_until("xclip to own the clipboard", lambda: self.clipboard() == EMPTY_CLIPBOARD)
        self.click(window, where)
        run_tool(self.env, "xdotool", "key", "ctrl+a", "ctrl+c")
        text = self.clipboard()
        return "" if text == EMPTY_CLIPBOARD else text

    def key(self, keys):
        run_tool(self.env, "xdotool", "key", keys)
        time.sleep(USER_PAUSE)

    def paste(self, window, where, text):
        """Ctrl+V in the field at where, with text on the clipboard."""
        self.set_clipboard(text)
        # Read back in text mode, the line ends come as "\n".
        read_back = text.replace("\r\n", "\n").replace("\r", "\n")
        wait_until("xclip to own the clipboard", lambda: self.clipboard() == read_back)
        self.click(window, where)
        self.key("ctrl+v")

    def middle_paste(self, window, where, text):
        """The middle button on the field at where, with text as the primary selection."""
        self.set_clipboard(text, "primary")
        x, y = where
        run_tool(self.env, "xdotool", "mousemove", "--window", str(window), str(x), str(y),
                 "click", "2")
        time.sleep(USER_PAUSE)

    def copied(self, window, where):
        """What Ctrl+Shift+C, pressed with the pointer on where, puts on the clipboard."""
        self.set_clipboard(EMPTY_CLIPBOARD)
        wait_until("xclip to own the clipboard", lambda: self.clipboard() == EMPTY_CLIPBOARD)
        x, y = where
        run_tool(self.env, "xdotool", "mousemove", "--window", str(window), str(x), str(y))
        self.key("ctrl+shift+c")
        return self.clipboard()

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


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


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
        width, height = desktop.size(launcher)
        shots = [None]

        def steady():
            shots.append(png(desktop.pixels(launcher, 0, 0, width, height)))
            return shots[-1] == shots[-2]

        wait_until("two screenshots in a row to be the same", steady)
        if not Path(reference).is_file() or shots[-1] != Path(reference).read_bytes():
            taken = Path.cwd() / Path(reference).name
            taken.write_bytes(shots[-1])
            raise Failure(f"the launcher no longer looks like {reference}; the new look is in "
                          f"{taken}: if it is right, copy it over the reference")
        desktop.click(launcher, LAUNCHER_QUIT)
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
        step("the launcher's close box ends the program with status 0")
        desktop.request_close(launcher)
        expect_status(first, 0)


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
    """The options are read before the display is opened, so none is given."""
    for arguments, text in ((["--help"], "Usage: Varkel"), (["-h"], "Usage: Varkel"),
                            (["--version"], "Varkel 1.")):
        step(f"{' '.join(arguments)} prints its text and exits with status 0")
        with Program(program_path, client_environment(), arguments=arguments) as program:
            expect_status(program, 0)
            if text not in program.stdout() or program.stderr():
                raise Failure(f"stdout should hold \"{text}\" and stderr nothing, not:\n"
                              f"{program.stdout()}{program.stderr()}")
    for arguments in (["--bogus"], ["codes.txt"], ["--version", "-x"], ["--help=0"]):
        step(f"{' '.join(arguments)} is one line on stderr and status 2")
        with Program(program_path, client_environment(), arguments=arguments) as program:
            expect_status(program, 2)
            lines = program.stderr().strip().splitlines()
            if len(lines) != 1 or not lines[0].startswith("Varkel: ") or program.stdout():
                raise Failure(f"stderr should be one line and stdout nothing, not: {lines}")
    step("bad options are named in the order given")
    with Program(program_path, client_environment(), arguments=["--one", "two", "-3"]) as program:
        expect_status(program, 2)
        if "--one two -3" not in program.stderr():
            raise Failure(f"stderr should name --one two -3 in order, not: {program.stderr()}")


def expect_status(program, status):
    actual = program.exit_status()
    if actual != status:
        raise Failure(f"{program.name} exited with status {actual}, not {status}; "
                      f"stderr:\n{program.stderr()}")


def main():
    if len(sys.argv) != (4 if sys.argv[2:3] == ["screenshot"] else 3):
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
            elif scenario == "single-launch":
                run_single_launch(program_path)
            elif scenario == "no-display":
                run_no_display(program_path)
            elif scenario == "options":
                run_options(program_path)
            else:
                sys.exit(f"unknown scenario {scenario}\n{__doc__}")
        except Failure as failure:
            sys.exit(f"FAILED: {failure}")
    print("passed")


if __name__ == "__main__":
    main()
