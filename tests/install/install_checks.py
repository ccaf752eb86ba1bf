#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks what `cmake --install` and the Debian packages put on a machine.

usage: install_checks.py CHECK BUILD_DIR WORK_DIR PACKAGE...

CHECK is one of
  relocatable        install into two prefixes after one configure; each installed Varkel,
                     started from an unrelated folder, shows the launcher's images
  needed-libraries   `ldd -u -r` finds no unused load-time dependency in any installed binary
  unpacked-packages  build the packages, which must be the PACKAGEs, unpack them into one
                     root (dpkg-deb -x), run the unpacked programs and the Python module from
                     there, check each package's copyright file, and have lintian (pedantic)
                     find no error or warning in any
  reproducible-packages  build the packages twice: each comes out the same byte for byte
  metainfo           the built metainfo, and one made with every address set, pass
                     appstreamcli's pedantic validation with nothing but the note on the
                     id's capital letter, name the licences and hold every release of NEWS.md

WORK_DIR is emptied first. The launcher is checked by the end-to-end driver (tests/e2e), which
reads the window's pixels on a private Xvfb.
"""

import filecmp
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
E2E_DRIVER = SOURCE_DIR / "tests" / "e2e" / "varkel_e2e.py"
# What is compiled into our binaries from elsewhere: the Files pattern of its notice in the
# copyright file, and bytes that its code leaves in a binary (C++ type names).
BUNDLED = {"CLI/*": b"N3CLI", "nlohmann/*": b"8nlohmann"}


class Failure(Exception):
    pass


def run(*args, cwd=None, env=None):
    """Runs a command to completion and returns its standard output; fails on a non-zero exit."""
    print("--", " ".join(str(a) for a in args), flush=True)
    done = subprocess.run([str(a) for a in args], cwd=cwd, env=env, capture_output=True,
                          text=True, timeout=300)
    if done.returncode != 0:
        raise Failure(f"{args[0]} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
    return done.stdout


def install(build_dir, prefix):
    run("cmake", "--install", build_dir, "--prefix", prefix)


def expect_launcher_images(program, work_dir):
    """The launcher of program, started in an empty folder, shows every image."""
    elsewhere = work_dir / "elsewhere"
    elsewhere.mkdir(exist_ok=True)
    print(run(sys.executable, E2E_DRIVER, program, "launcher", cwd=elsewhere), end="")


def check_relocatable(build_dir, work_dir, _):
    for name in ("first", "second"):
        prefix = work_dir / name
        install(build_dir, prefix)
        expect_launcher_images(prefix / "bin" / "Varkel", work_dir)


def elf_files(root):
    for path in sorted(Path(root).rglob("*")):
        if path.is_file() and not path.is_symlink() and path.read_bytes()[:4] == b"\x7fELF":
            yield path


def check_needed_libraries(build_dir, work_dir, _):
    prefix = work_dir / "prefix"
    install(build_dir, prefix)
    binaries = list(elf_files(prefix))
    if not any(path.name == "Varkel" for path in binaries):
        raise Failure(f"no Varkel among the installed binaries: {binaries}")
    unused = {}
    for path in binaries:
        done = subprocess.run(["ldd", "-u", "-r", str(path)], capture_output=True, text=True)
        listed = [line.strip() for line in done.stdout.splitlines()[1:] if line.strip()]
        print(f"-- ldd -u -r {path}: {listed or 'nothing unused'}")
        if listed:
            unused[path] = listed
    if unused:
        raise Failure(f"unused load-time dependencies: {unused}")


def build_packages(build_dir, out):
    run("cpack", "--config", build_dir / "CPackConfig.cmake", "-B", out)
    return sorted(out.glob("*.deb"))


def check_unpacked_packages(build_dir, work_dir, packages):
    debs = build_packages(build_dir, work_dir / "packages")
    names = {run("dpkg-deb", "--field", deb, "Package").strip(): deb for deb in debs}
    if sorted(names) != sorted(packages):
        raise Failure(f"packages {sorted(names)}, expected {sorted(packages)}")

    root = work_dir / "root"
    for name, deb in names.items():
        alone = work_dir / "alone" / name
        alone.mkdir(parents=True)
        run("dpkg-deb", "-x", deb, alone)
        check_copyright(name, alone)
        run("dpkg-deb", "-x", deb, root)
    if "zandor" in names:
        check_unpacked_command(root / "usr" / "bin" / "zandor")
    if "python3-zandor" in names:
        check_unpacked_module(root)
    expect_launcher_images(root / "usr" / "bin" / "Varkel", work_dir)

    report = subprocess.run(["lintian", "--pedantic", *map(str, debs)], capture_output=True,
                            text=True)
    print(report.stdout, end="")
    found = [line for line in report.stdout.splitlines() if re.match(r"[EW]: ", line)]
    if found or report.returncode not in (0, 1):
        raise Failure(f"lintian found errors or warnings:\n{report.stdout}{report.stderr}")


def paragraphs(text):
    """The fields of each paragraph of a deb822 file; a continued value keeps its lines."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line[1:]
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def licence_text(path):
    """LICENSE as a DEP-5 licence text: without its title and copyright line."""
    text = path.read_text().split("\n\n", 2)[2].strip()
    return "\n" + text.replace("\n\n", "\n.\n")


def check_copyright(package, root):
    """The package's copyright file is machine-readable, licenses our files under MIT with the
    text of LICENSE, and carries the notice of everything compiled into its binaries."""
    copyright_file = root / "usr" / "share" / "doc" / package / "copyright"
    header, *rest = paragraphs(copyright_file.read_text())
    if header.get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
        raise Failure(f"{package}: the copyright file is not machine-readable: {header}")
    files = {p["Files"]: p for p in rest if "Files" in p}
    licences = {p["License"].split("\n")[0]: p["License"] for p in rest if "Files" not in p}
    print(f"-- {package}: files {sorted(files)}, licences {sorted(licences)}")
    if files.get("*", {}).get("License") != "MIT":
        raise Failure(f"{package}: our files are not under the MIT licence: {files.get('*')}")
    if licences.get("MIT") != "MIT" + licence_text(SOURCE_DIR / "LICENSE"):
        raise Failure(f"{package}: the MIT licence's text is not that of LICENSE")
    for pattern, paragraph in files.items():
        if paragraph.get("License") not in licences:
            raise Failure(f"{package}: {pattern} names a licence without its text")
    binaries = b"".join(path.read_bytes() for path in elf_files(root))
    for pattern, mark in BUNDLED.items():
        if (mark in binaries) != (pattern in files):
            raise Failure(f"{package}: {pattern} is compiled in: {mark in binaries}, "
                          f"has its notice: {pattern in files}")


def check_reproducible_packages(build_dir, work_dir, _):
    first = build_packages(build_dir, work_dir / "first")
    second = build_packages(build_dir, work_dir / "second")
    if [deb.name for deb in first] != [deb.name for deb in second] or not first:
        raise Failure(f"the builds made different packages: {first}, {second}")
    differ = [a.name for a, b in zip(first, second) if not filecmp.cmp(a, b, shallow=False)]
    if differ:
        raise Failure(f"built twice, these packages differ: {differ}")


def validate_metainfo(path):
    report = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", str(path)],
                            capture_output=True, text=True)
    print(report.stdout, end="")
    notes = [line for line in report.stdout.splitlines() if re.match(r"[EWIP]: ", line)]
    unexpected = [note for note in notes if "cid-contains-uppercase-letter" not in note]
    if unexpected or report.returncode != 0:
        raise Failure(f"appstreamcli on {path}:\n{report.stdout}{report.stderr}")
    text = path.read_text()
    for licence in ("<metadata_license>CC0-1.0</metadata_license>",
                    "<project_license>MIT</project_license>"):
        if licence not in text:
            raise Failure(f"{path} does not hold {licence}")
    news = re.findall(r"^## (\S+) \((\S+)\)$", (SOURCE_DIR / "NEWS.md").read_text(), re.M)
    releases = re.findall(r'<release version="([^"]+)" date="([^"]+)">', text)
    if releases != news or not news:
        raise Failure(f"{path}: releases {releases}, NEWS.md {news}")
    return text


def check_metainfo(build_dir, work_dir, _):
    built = validate_metainfo(build_dir / "res" / "org.varkel.Varkel.metainfo.xml")
    addresses = {"HOMEPAGE": "https://example.org/varkel", "BUGS": "https://example.org/bugs",
                 "SCREENSHOT": "https://example.org/varkel/launcher.png"}
    full = work_dir / "full.metainfo.xml"
    run("cmake", f"-DTEMPLATE={SOURCE_DIR / 'res' / 'org.varkel.Varkel.metainfo.xml.in'}",
        f"-DNEWS={SOURCE_DIR / 'NEWS.md'}", f"-DOUTPUT={full}",
        *(f"-D{name}={value}" for name, value in addresses.items()),
        "-P", SOURCE_DIR / "cmake" / "Metainfo.cmake")
    text = validate_metainfo(full)
    missing = [value for value in addresses.values() if value not in text]
    if missing:
        raise Failure(f"the metainfo made with every address lacks {missing}")
    print(f"-- the built metainfo names {len(re.findall('<url ', built))} addresses")


def check_unpacked_command(program):
    output = run(program, "convert", "nes", "SXIOPO")
    if output != "SXIOPO\t91D9:AD\n":
        raise Failure(f"{program} convert nes SXIOPO wrote {output!r}")


def check_unpacked_module(root):
    """The module of the package, run by Debian's interpreter from the unpacked root, loads the
    C library unpacked beside it."""
    env = dict(os.environ, PYTHONPATH=str(root / "usr" / "lib" / "python3" / "dist-packages"),
               PYTHONDONTWRITEBYTECODE="1")
    output = run("/usr/bin/python3", "-c",
                 "import zandor, zandor._native as n; "
                 "print(zandor.convert('nes', 'sxiopo'), n._library_path().startswith(%r))"
                 % str(root), env=env)
    if output != "('SXIOPO', '91D9:AD') True\n":
        raise Failure(f"the unpacked module converted sxiopo as {output!r}")


CHECKS = {"relocatable": check_relocatable, "needed-libraries": check_needed_libraries,
          "unpacked-packages": check_unpacked_packages,
          "reproducible-packages": check_reproducible_packages, "metainfo": check_metainfo}


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in CHECKS:
        sys.exit(__doc__)
    build_dir, work_dir = Path(sys.argv[2]).resolve(), Path(sys.argv[3]).resolve()
    shutil.rmtree(work_dir, ignore_errors=True)
    work_dir.mkdir(parents=True)
    try:
        CHECKS[sys.argv[1]](build_dir, work_dir, sys.argv[4:])
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
    print("passed")


if __name__ == "__main__":
    main()
