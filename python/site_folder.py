# SPDX-License-Identifier: MIT
"""Prints the folder, relative to PREFIX, where this interpreter finds modules installed under
PREFIX: Debian's /usr/lib/python3/dist-packages for /usr, /usr/local/lib/python3.X/dist-packages
for /usr/local, and PREFIX/lib/python3.X/site-packages for any other prefix.

usage: site_folder.py PREFIX
"""

import os
import sys
import sysconfig


def site_folder(prefix):
    prefix = os.path.abspath(prefix)
    # The folders of the interpreter's installation schemes that it searches; of those in the
    # prefix, the one that lies most directly in it.
    own = [sysconfig.get_path("purelib", scheme) for scheme in sysconfig.get_scheme_names()]
    own = [path for path in own if path in sys.path]
    inside = sorted((os.path.relpath(path, prefix) for path in own
                     if path.startswith(prefix + os.sep)), key=len)
    if inside:
        return inside[0]
    path = sysconfig.get_path("purelib", "posix_prefix", vars={"base": prefix, "platbase": prefix})
    return os.path.relpath(path, prefix)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(site_folder(sys.argv[1]))
