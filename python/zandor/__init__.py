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

Consoles are named as the zandor command names them: "nes", "snes", "genesis", "gb", "gg".
Codes and patches are read in any case, with or without the dashes between a code's groups (but
for eight SNES letters, which may as well be a Pro Action Replay patch). A NES address is the
CPU's, 8000-FFFF. Bad input raises zandor.Error with the message the command prints.
"""

import ctypes
from typing import List, NamedTuple, Optional, Tuple

from . import _native
from ._native import lib as _lib

__all__ = ["CONSOLES", "Error", "Patch", "Reading", "convert", "decode", "encode", "identify",
           "version"]

__version__ = _lib.zandor_version().decode()

_NO_READING = 9  # ZANDOR_ERROR_NO_READING

def _names(name_of) -> Tuple[str, ...]:
    names = []
    while name_of(len(names)) is not None:
        names.append(name_of(len(names)).decode())
    return tuple(names)


CONSOLES = _names(_lib.zandor_console_name)
"""The names of the consoles, as every function takes them: "nes", "snes", "genesis", "gb",
"gg"."""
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


def _number(name: str, number: int) -> int:
    if not isinstance(number, int) or isinstance(number, bool):
        raise TypeError(f"{name} must be an int, not {type(number).__name__}")
    if not 0 <= number <= 0xFFFFFFFF:
        raise Error(f"{name} {number:#x} is not a patch's number (0 to FFFFFFFF)")
    return number


def decode(console: str, code: str) -> Patch:
    """The patch of a code as code lists print it ("SXIOPO", "DD62-6DAD", "00A-17B-C49"), or of a
    raw patch ("91D9:AD", "92C6?04:08")."""
    number = _console(console)
    item = _text("code", code)
    patch = _native.Patch()
    error = _lib.zandor_decode(number, item, ctypes.byref(patch))
    if error:
        raise _explained(number, item, error)
    return Patch(patch.address, None if patch.compare < 0 else patch.compare, patch.value)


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
    if error == _NO_READING and number >= 0 and _explanation(number, text):
        # As the command says it: what is wrong with the item as the console's code or patch.
        raise Error(_explanation(number, text))
    if error:
        raise Error(f"'{item}': {_message(error)}")
    return [Reading(CONSOLES[r.console], _DEVICES[r.device], _WHERE[r.where],
                    Patch(r.patch.address, None if r.patch.compare < 0 else r.patch.compare,
                          r.patch.value) if r.decoded else None)
            for r in readings[:count.value]]
