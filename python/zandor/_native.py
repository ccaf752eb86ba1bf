# SPDX-License-Identifier: MIT
"""The C interface of libzandor-c.so.1, through ctypes: the library is found where `cmake --install`
put it beside this package, else by the system's loader."""

import ctypes
import os

SONAME = "libzandor-c.so.1"
TEXT_SIZE = 12  # ZANDOR_TEXT_SIZE: any printed code or patch and its terminator
MESSAGE_SIZE = 1024
MOST_READINGS = 16  # ZANDOR_MOST_READINGS
ERROR_SIZE = 7  # ZANDOR_ERROR_SIZE
ERROR_NO_READING = 9  # ZANDOR_ERROR_NO_READING
PRINTED_PATCH_SIZE = 32


class Patch(ctypes.Structure):
    _fields_ = [("address", ctypes.c_uint32), ("compare", ctypes.c_int32),
                ("value", ctypes.c_uint32)]


class Reading(ctypes.Structure):
    _fields_ = [("console", ctypes.c_int), ("device", ctypes.c_int), ("where", ctypes.c_int),
                ("decoded", ctypes.c_int), ("patch", Patch), ("printed", ctypes.c_char * TEXT_SIZE)]


def _library_path():
    try:
        from ._location import LIBRARY
    except ImportError:
        return SONAME
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), LIBRARY)
    return path if os.path.exists(path) else SONAME


def _bind(library):
    c_int, c_char_p, c_size_t = ctypes.c_int, ctypes.c_char_p, ctypes.c_size_t
    signatures = {
        "zandor_console_from_name": (c_int, [c_char_p, ctypes.POINTER(c_int)]),
        "zandor_console_name": (c_char_p, [c_int]),
        "zandor_decode": (c_int, [c_int, c_char_p, ctypes.POINTER(Patch)]),
        "zandor_encode": (c_int, [c_int, ctypes.POINTER(Patch), c_char_p, c_size_t]),
        "zandor_convert": (c_int, [c_int, c_char_p, c_char_p, c_size_t, c_char_p, c_size_t]),
        "zandor_print_patch": (c_int, [c_int, ctypes.POINTER(Patch), c_char_p, c_size_t]),
        "zandor_explain": (c_int, [c_int, c_char_p, c_char_p, c_size_t]),
        "zandor_identify": (c_int, [c_char_p, c_int, ctypes.POINTER(Reading), c_size_t,
                                    ctypes.POINTER(c_size_t)]),
        "zandor_device_name": (c_char_p, [c_int]),
        "zandor_where_name": (c_char_p, [c_int]),
        "zandor_read_cheats": (c_int, [c_char_p, c_size_t, c_char_p, c_int, c_char_p, c_size_t,
                                       ctypes.POINTER(c_size_t), c_char_p, c_size_t]),
        "zandor_write_cheats": (c_int, [c_char_p, c_char_p, c_char_p, c_size_t,
                                        ctypes.POINTER(c_size_t), c_char_p, c_size_t]),
        "zandor_cheat_formats": (c_char_p, []),
        "zandor_error_message": (c_char_p, [c_int]),
        "zandor_version": (c_char_p, []),
    }
    for name, (result, arguments) in signatures.items():
        function = getattr(library, name)
        function.restype = result
        function.argtypes = arguments
    return library


lib = _bind(ctypes.CDLL(_library_path()))
