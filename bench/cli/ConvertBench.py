#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""`zandor convert` on a million codes of each console, against the lean loop of convert_floor.

The lean loop reads the same list in blocks, makes one library call a line and writes one output
buffer; both outputs must be the same bytes (checked with cmp). The two run in pairs, in turn the
one first and the other, so that a change of the machine's speed meets both; the ratio is the
median of the pairs' ratios. Standard output goes to a file as users send it, standard error to
/dev/null. Goal: convert at most 1.5 times the loop. Then the peak memory for one and for four
million SNES lines, which streaming keeps the same.

The lists are codes that convert without a warning, as code lists mostly hold: zandor convert
makes them from random patches in ROM.

Usage: ConvertBench.py ZANDOR CONVERT_FLOOR WORK_DIR
"""
import os
import random
import statistics
import subprocess
import sys
import time
from pathlib import Path

CONSOLES = ("nes", "snes", "genesis", "gb", "gg")
PAIRS = 31
WARMUP = 3
GOAL = 1.5


def random_patch(console, rng):
    """A patch in the console's ROM, as code lists hold them: half of them with a compare value
    where the console's codes have one."""
    value = f"{rng.randrange(256):02X}"
    compare = f"?{rng.randrange(256):02X}" if rng.randrange(2) else ""
    if console == "nes":
        return f"{rng.randrange(0x8000, 0x10000):04X}{compare}:{value}"
    if console == "snes":
        bank = rng.choice([*range(0x00, 0x7E), *range(0x80, 0x100)])
        # Banks 00-3F and 80-BF hold ROM at 8000-FFFF, the others in the whole bank.
        low = 0x8000 if bank & 0x7F < 0x40 else 0
        return f"{bank:02X}{rng.randrange(low, 0x10000):04X}:{value}"
    if console == "genesis":
        return f"{rng.randrange(0, 0x400000, 2):06X}:{rng.randrange(0x10000):04X}"
    last = 0x8000 if console == "gb" else 0xC000
    return f"{rng.randrange(last):04X}{compare}:{value}"


def write_list(zandor, path, console, count):
    """count codes of the console in their printed form, one a line, made by zandor convert from
    random patches in ROM with a fixed seed: codes that convert without a warning, as lists hold."""
    if path.exists() and path.stat().st_size > 0:
        return
    rng = random.Random(7)
    patches = "".join(random_patch(console, rng) + "\n" for _ in range(count))
    converted = subprocess.run([zandor, "convert", console], input=patches, capture_output=True,
                               text=True, check=True)
    if converted.stderr:
        sys.exit(f"{console}: the patches of the list are not all good codes:\n"
                 + converted.stderr[:1000])
    path.write_text("".join(line.split("\t", 1)[0] + "\n"
                            for line in converted.stdout.splitlines()))


def run(command, source, target):
    """Runs command with standard input from source and output into target, standard error to
    /dev/null: the wall time in seconds."""
    with open(source, "rb") as given, open(target, "wb") as out:
        start = time.perf_counter()
        status = subprocess.run(command, stdin=given, stdout=out,
                                stderr=subprocess.DEVNULL).returncode
        elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command[0]} exited with {status}")
    return elapsed


def main():
    zandor, floor, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    work.mkdir(parents=True, exist_ok=True)
    lists = {console: work / f"{console}-1m.txt" for console in CONSOLES}
    for console, path in lists.items():
        write_list(zandor, path, console, 1_000_000)

    commands = {console: ([zandor, "convert", console], [floor, console]) for console in CONSOLES}
    for console, (convert, loop) in commands.items():
        run(convert, lists[console], work / "convert.out")
        run(loop, lists[console], work / "floor.out")
        if subprocess.run(["cmp", work / "convert.out", work / "floor.out"]).returncode != 0:
            sys.exit(f"{console}: zandor convert and the lean loop wrote different output")
        for _ in range(WARMUP):
            run(convert, lists[console], work / "convert.out")
            run(loop, lists[console], work / "floor.out")

    times = {console: ([], []) for console in CONSOLES}
    for pair in range(PAIRS):
        for console, (convert, loop) in commands.items():
            order = ((0, convert, "convert.out"), (1, loop, "floor.out"))
            for side, command, out in order if pair % 2 == 0 else reversed(order):
                times[console][side].append(run(command, lists[console], work / out))

    load = os.getloadavg()[0]
    print(f"zandor convert against the lean loop, {PAIRS} paired runs each, "
          f"load average {load:.1f} on {os.cpu_count()} cores (goal: at most {GOAL}x):")
    for console in CONSOLES:
        convert, loop = times[console]
        ratios = sorted(c / f for c, f in zip(convert, loop))
        quartile = len(ratios) // 4
        print(f"{console:>8}: zandor {statistics.median(convert) * 1000:.1f} ms, "
              f"lean loop {statistics.median(loop) * 1000:.1f} ms (medians): "
              f"{statistics.median(ratios):.2f}x "
              f"(quartiles {ratios[quartile]:.2f}-{ratios[-1 - quartile]:.2f})")

    four_million = work / "snes-4m.txt"
    write_list(zandor, four_million, "snes", 4_000_000)
    for path in (lists["snes"], four_million):
        lines = sum(1 for _ in open(path, "rb"))
        peak = work / "peak.txt"
        run(["/usr/bin/time", "-f", "%M", "-o", peak, zandor, "convert", "snes"], path, os.devnull)
        print(f"peak memory for {lines} lines: {peak.read_text().strip()} KB")


if __name__ == "__main__":
    main()
