#!/usr/bin/env python3
"""Checks what `cmake --install` and the Debian packages put on a machine.

usage: install_checks.py CHECK BUILD_DIR WORK_DIR PACKAGE...

CHECK is one of
  relocatable        install into two prefixes after one configure; each installed Varkel,
                     started from an unrelated folder, shows the launcher's images
  needed-libraries   `ldd -u -r` finds no unused load-time dependency in any installed binary
  unpacked-packages  build the packages, which must be the PACKAGEs, unpack them into one
                     root (dpkg-deb -x), run the unpacked programs from there, and have
                     lintian find no error in any

WORK_DIR is emptied first. The launcher is checked by the end-to-end driver (tests/e2e), which
reads the window's pixels on a private Xvfb.
"""

import glob
import os
import shutil
import subprocess
import sys
from pathlib import Path

E2E_DRIVER = Path(__file__).resolve().parents[1] / "e2e" / "varkel_e2e.py"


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


def check_unpacked_packages(build_dir, work_dir, packages):
    out = work_dir / "packages"
    run("cpack", "--config", build_dir / "CPackConfig.cmake", "-B", out)
    debs = sorted(out.glob("*.deb"))
    names = {run("dpkg-deb", "--field", deb, "Package").strip(): deb for deb in debs}
    if sorted(names) != sorted(packages):
        raise Failure(f"packages {sorted(names)}, expected {sorted(packages)}")

    root = work_dir / "root"
    for deb in debs:
        run("dpkg-deb", "-x", deb, root)
    if "zandor" in names:
        check_unpacked_command(root / "usr" / "bin" / "zandor")
    expect_launcher_images(root / "usr" / "bin" / "Varkel", work_dir)

    report = subprocess.run(["lintian", *map(str, debs)], capture_output=True, text=True)
    print(report.stdout, end="")
    errors = [line for line in report.stdout.splitlines() if line.startswith("E:")]
    if errors or report.returncode not in (0, 1):
        raise Failure(f"lintian found errors:\n{report.stdout}{report.stderr}")


def check_unpacked_command(program):
    output = run(program, "convert", "nes", "SXIOPO")
    if output != "SXIOPO\t91D9:AD\n":
        raise Failure(f"{program} convert nes SXIOPO wrote {output!r}")


CHECKS = {"relocatable": check_relocatable, "needed-libraries": check_needed_libraries,
          "unpacked-packages": check_unpacked_packages}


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
