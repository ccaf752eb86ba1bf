# SPDX-License-Identifier: MIT
"""Converts a code with the installed module, and checks that it uses the C library installed
beside it: argv[1] is the prefix."""

import sys

import zandor
from zandor import _native

prefix = sys.argv[1]
if not _native._library_path().startswith(prefix + "/"):
    sys.exit(f"the module loads {_native._library_path()}, not the library under {prefix}")
if zandor.convert("gb", "00a-17b") != ("00A-17B", "4A17:00"):
    sys.exit(f"00a-17b gave {zandor.convert('gb', '00a-17b')}")
print("00A-17B = 4A17:00 (zandor", zandor.version() + ")")
