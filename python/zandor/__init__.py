# SPDX-License-Identifier: MIT
"""Game Genie codes for the NES, SNES, Genesis, Game Boy and Game Gear, read and written as code
lists print them, through zandor's C library.

>>> import zandor
>>> zandor.decode("nes", "SXIOPO")
Patch(address=0x91D9, compare=None, value=0xAD)
>>> zandor.encode("nes", 0x92C6, 0x08, compare=0x04)
'AEKPTZGE'
>>> zandor.convert("snes", "c5ae-1d6d")
('C5AE-1D6D', '80C1F2:A7')
>>> zandor.identify("7E0DBE09", console="snes")[1]
Reading(console='snes', device='pro-action-replay', where='ram', patch=Patch(address=0x7E0DBE, compare=None, value=0x09))

Cheat files of the emulators are read and written in every format zandor knows (FORMATS):

    f = zandor.read_cheats("Game.cht")   # CheatFile(format, console, entries=[Entry(...), ...])
    zandor.write_cheats(f, "game.bml", format="bsnes")

Consoles are named as the zandor command names them: "nes", "snes", "genesis", "gb", "gg".
Codes and patches are read in any case, with or without the dashes between a code's groups (but
for eight SNES letters, which may as well be a Pro Action Replay patch). A NES address is the
CPU's, 8000-FFFF. Bad input raises zandor.Error with the message the command prints.
"""

import ctypes
import os
import tempfile
from typing import List, NamedTuple, Optional, Tuple, Union

from . import _native
from ._native import lib as _lib

__all__ = ["CONSOLES", "FORMATS", "CheatFile", "Entry", "Error", "Patch", "Reading", "convert",
           "decode", "encode", "identify", "read_cheats", "version", "write_cheats"]

__version__ = _lib.zandor_version().decode()


def _names(name_of) -> Tuple[str, ...]:
    """The names that the C library gives for the values 0, 1, ... of one of its enumerations."""
    names = []
    while (name := name_of(len(names))) is not None:
        names.append(name.decode())
    return tuple(names)


CONSOLES = _names(_lib.zandor_console_name)
"""The names of the consoles, as every function takes them: "nes", "snes", "genesis", "gb",
"gg"."""
FORMATS = tuple(_lib.zandor_cheat_formats().decode().split(", "))
"""The cheat-file formats that read_cheats and write_cheats take: "retroarch", "bsnes", ..."""
_DEVICES = _names(_lib.zandor_device_name)
_WHERE = _names(_lib.zandor_where_name)


class Error(ValueError):
    """A console, code or patch that zandor refuses; the message says what is wrong, as the
    zandor command says it."""


class Patch(NamedTuple):
    """What a code does: value written at address, if the byte there is compare (None: always)."""

    address: int
    compare: Optional[int]
    value: int

    def __repr__(self) -> str:
        compare = "None" if self.compare is None else f"0x{self.compare:02X}"
        return f"Patch(address=0x{self.address:X}, compare={compare}, value=0x{self.value:02X})"


class Reading(NamedTuple):
    """One way to read an item: the console, the device whose code it is ("game-genie", "raw",
    "pro-action-replay", "gameshark", "action-replay", "codebreaker", "xploder", "template"),
    the memory its patch reaches ("rom", "ram", "other") and the patch, None where the code is
    encrypted or a template."""

    console: str
    device: str
    where: str
    patch: Optional[Patch]


class Entry(NamedTuple):
    """One cheat of a file: its description, its codes (each a code or a patch as the file holds
    it; several for a cheat of several parts) and whether it is on."""

    description: str
    codes: List[str]
    enabled: bool


class CheatFile(NamedTuple):
    """A cheat file: its format (one of FORMATS), its console (None where the file does not say)
    and its entries."""

    format: str
    console: Optional[str]
    entries: List[Entry]


def version() -> str:
    """The version of the C library in use, "MAJOR.MINOR.PATCH"."""
    return __version__


def _text(name: str, text: str) -> bytes:
    if not isinstance(text, str):
        raise TypeError(f"{name} must be a str, not {type(text).__name__}")
    if "\0" in text:
        raise ValueError(f"{name} holds a NUL character")
    return text.encode("utf-8", "surrogateescape")


def _message(error: int) -> str:
    return _lib.zandor_error_message(error).decode()


def _console(console: str) -> int:
    number = ctypes.c_int()
    error = _lib.zandor_console_from_name(_text("console", console), ctypes.byref(number))
    if error:
        raise Error(f"'{console}': {_message(error)}")
    return number.value


def _explanation(console: int, item: bytes) -> str:
    """The command's message for an item the console's forms refuse, else the empty text."""
    message = ctypes.create_string_buffer(_native.MESSAGE_SIZE)
    _lib.zandor_explain(console, item, message, len(message))
    return message.value.decode("utf-8", "replace")


def _explained(console: int, item: bytes, error: int) -> Error:
    return Error(_explanation(console, item) or _message(error))


def _patch(patch: _native.Patch) -> Patch:
    return Patch(patch.address, None if patch.compare < 0 else patch.compare, patch.value)


def _number(name: str, number: int) -> int:
    if not isinstance(number, int) or isinstance(number, bool):
        raise TypeError(f"{name} must be an int, not {type(number).__name__}")
    if not 0 <= number <= 0xFFFFFFFF:
        raise Error(f"{name} {number:#x} is not a patch's number (0 to FFFFFFFF)")
    return number


def decode(console: str, code: str) -> Patch:
    """The patch of a code as code lists print it ("SXIOPO", "DD62-6DAD", "00A-17B-C49"), or of a
    raw patch ("91D9:AD", "92C6?04:08"). A raw patch outside the console's ROM is refused, as no
    Game Genie code makes it; identify says what memory a code's patch reaches."""
    number = _console(console)
    item = _text("code", code)
    patch = _native.Patch()
    error = _lib.zandor_decode(number, item, ctypes.byref(patch))
    if error:
        raise _explained(number, item, error)
    return _patch(patch)


def encode(console: str, address: int, value: int, compare: Optional[int] = None) -> str:
    """The printed code of a patch: encode("nes", 0x92C6, 0x08, compare=0x04) is "AEKPTZGE"."""
    number = _console(console)
    patch = _native.Patch(_number("address", address), -1 if compare is None else
                          min(_number("compare", compare), 0x7FFFFFFF), _number("value", value))
    code = ctypes.create_string_buffer(_native.TEXT_SIZE)
    error = _lib.zandor_encode(number, ctypes.byref(patch), code, len(code))
    if error:
        printed = ctypes.create_string_buffer(_native.PRINTED_PATCH_SIZE)
        _lib.zandor_print_patch(number, ctypes.byref(patch), printed, len(printed))
        raise _explained(number, printed.value, error)
    return code.value.decode()


def convert(console: str, item: str) -> Tuple[str, str]:
    """A code or a patch to both printed forms, the code's and the patch's:
    convert("snes", "c5ae-1d6d") is ("C5AE-1D6D", "80C1F2:A7")."""
    number = _console(console)
    text = _text("item", item)
    code = ctypes.create_string_buffer(_native.TEXT_SIZE)
    patch = ctypes.create_string_buffer(_native.TEXT_SIZE)
    error = _lib.zandor_convert(number, text, code, len(code), patch, len(patch))
    if error:
        raise _explained(number, text, error)
    return code.value.decode(), patch.value.decode()


def identify(item: str, console: Optional[str] = None) -> List[Reading]:
    """Every way an item can be read, as `zandor identify` lists them: of one console, or of
    every console it fits. identify("DD62-6DAD") reads it as a SNES and a Genesis code."""
    number = -1 if console is None else _console(console)
    text = _text("item", item)
    readings = (_native.Reading * _native.MOST_READINGS)()
    count = ctypes.c_size_t()
    error = _lib.zandor_identify(text, number, readings, len(readings), ctypes.byref(count))
    if error == _native.ERROR_NO_READING and number >= 0 and _explanation(number, text):
        # As the command says it: what is wrong with the item as the console's code or patch.
        raise Error(_explanation(number, text))
    if error:
        raise Error(f"'{item}': {_message(error)}")
    return [Reading(CONSOLES[r.console], _DEVICES[r.device], _WHERE[r.where],
                    _patch(r.patch) if r.decoded else None)
            for r in readings[:count.value]]


# The entries' text of the C interface: escapes in its fields, and the fields of its lines.
_ESCAPES = {"\\": "\\\\", "\t": "\\t", "\n": "\\n", "\r": "\\r", "\0": "\\0"}
_UNESCAPES = {escape[1]: char for char, escape in _ESCAPES.items()}


def _escaped(text: str) -> str:
    return "".join(_ESCAPES.get(char, char) for char in text)


def _unescaped(text: str) -> str:
    out, chars = [], iter(text)
    for char in chars:
        out.append(_UNESCAPES[next(chars)] if char == "\\" else char)
    return "".join(out)


def _decoded(text: bytes) -> str:
    return text.decode("utf-8", "surrogateescape")


def _encoded(text: str) -> bytes:
    return text.encode("utf-8", "surrogateescape")


def _cheat_file(text: str) -> CheatFile:
    lines = text.split("\n")
    format, console = lines[0].split("\t")
    entries = []
    for line in lines[1:-1]:
        enabled, description, *codes = line.split("\t")
        entries.append(Entry(_unescaped(description), [_unescaped(code) for code in codes],
                             enabled == "1"))
    return CheatFile(format, console or None, entries)


def _entries_text(file: CheatFile) -> str:
    lines = [f"{file.format}\t{file.console or ''}"]
    for entry in file.entries:
        fields = ["1" if entry.enabled else "0", _escaped(entry.description),
                  *(_escaped(code) for code in entry.codes)]
        lines.append("\t".join(fields))
    return "\n".join(lines) + "\n"


def _format(format: Optional[str]) -> Optional[bytes]:
    return None if format is None else _text("format", format)


Path = Union[str, "os.PathLike[str]"]


def read_cheats(path: Path, format: Optional[str] = None,
                console: Optional[str] = None) -> CheatFile:
    """Reads a cheat file of any of FORMATS, recognised by its content unless format names it;
    console says which console its codes are for where the file does not."""
    with open(path, "rb") as source:
        data = source.read()
    number = -1 if console is None else _console(console)
    size, length = 64 * 1024 + 4 * len(data), ctypes.c_size_t()
    message = ctypes.create_string_buffer(_native.MESSAGE_SIZE)
    for _ in range(2):
        entries = ctypes.create_string_buffer(size)
        error = _lib.zandor_read_cheats(data, len(data), _format(format), number, entries,
                                        len(entries), ctypes.byref(length), message, len(message))
        if error != _native.ERROR_SIZE:
            break
        size = length.value + 1
    if error:
        raise Error(f"{os.fspath(path)}: {_decoded(message.value) or _message(error)}")
    return _cheat_file(_decoded(entries.value))


def write_cheats(file: CheatFile, path: Path, format: Optional[str] = None) -> List[str]:
    """Writes a cheat file in format (one of FORMATS; the file's own if None) to path, replacing
    it whole or not at all. Gives what the format cannot hold, a line an entry ("entry 2 'Name':
    ..."); everything else is written."""
    text = _encoded(_entries_text(file))
    size, length = 64 * 1024 + 4 * len(text), ctypes.c_size_t()
    report = ctypes.create_string_buffer(_native.MESSAGE_SIZE * 16)
    for _ in range(2):
        data = ctypes.create_string_buffer(size)
        error = _lib.zandor_write_cheats(text, _format(format), data, len(data),
                                         ctypes.byref(length), report, len(report))
        if error != _native.ERROR_SIZE:
            break
        size = length.value
    if error:
        raise Error(f"{os.fspath(path)}: {_decoded(report.value) or _message(error)}")
    folder = os.path.dirname(os.path.abspath(path))
    descriptor, temporary = tempfile.mkstemp(dir=folder, prefix=".zandor-")
    try:
        with os.fdopen(descriptor, "wb") as out:
            out.write(data.raw[:length.value])
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise
    return _decoded(report.value).splitlines()
