#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""`zandor check` on a RetroArch cheat file of 250,000 entries, against cat of the same file.

Writes a synthetic SNES file as the libretro database writes its files (desc, code, enable for
each cheat; Game Genie codes, raw patches, Pro Action Replay codes, multi-part cheats, templates,
address cheats and some faults), times `check` and cat with hyperfine, both writing to a file, and
measures the peak memory of each run.
"""
import json
import random
import subprocess
import sys
from pathlib import Path

ENTRIES = 250_000
SNES_LETTERS = "DF4709156BC8A23E"


def game_genie(rng):
    letters = "".join(rng.choice(SNES_LETTERS) for _ in range(8))
    return f"{letters[:4]}-{letters[4:]}"


def code_of(rng, index):
    kind = index % 10
    if kind < 5:
        return game_genie(rng)
    if kind == 5:
        return "+".join(game_genie(rng) for _ in range(rng.randrange(2, 5)))
    if kind == 6:
        return f"7E{rng.randrange(0x10000):04X}{rng.randrange(256):02X}"  # Pro Action Replay
    if kind == 7:
        return f"{rng.randrange(0xC0, 0x100):02X}{rng.randrange(0x10000):04X}:{rng.randrange(256):02X}"
    if kind == 8:
        return "##" + game_genie(rng)[2:]  # a template
    return game_genie(rng)[:-1] + "O"  # a typo: the letter O


def write_file(path, rng):
    with path.open("w") as out:
        out.write(f"cheats = {ENTRIES}\n\n")
        for index in range(ENTRIES):
            out.write(f'cheat{index}_desc = "Cheat number {index}: infinite something"\n')
            if index % 1000 == 999:
                out.write(f"cheat{index}_handler = 1\ncheat{index}_address = {rng.randrange(1 << 17)}\n"
                          f"cheat{index}_value = {rng.randrange(256)}\n")
            else:
                out.write(f'cheat{index}_code = "{code_of(rng, index)}"\n')
            out.write(f"cheat{index}_enable = false\n\n")


def peak_kb(command, out_path):
    with out_path.open("w") as out:
        run = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, stdout=out,
                             stderr=subprocess.PIPE, text=True)
    return int(run.stderr.strip().splitlines()[-1])


def main():
    zandor, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    cht = work / "Bench Quest.cht"
    if not cht.exists():
        write_file(cht, random.Random(20261225))
    out = work / "check-out.txt"
    report = work / "check.json"
    subprocess.run(["hyperfine", "-i", "--warmup", "2", "--runs", "10", "--export-json", str(report),
                    f"cat '{cht}' > '{out}'",
                    f"{zandor} check --console snes '{cht}' > '{out}'",
                    f"{zandor} check --quiet --console snes '{cht}' > '{out}'"], check=True)
    cat, check, quiet = json.loads(report.read_text())["results"]
    size = cht.stat().st_size / 1e6
    print(f"{ENTRIES} entries, {size:.1f} MB: check {check['median'] * 1000:.0f} ms "
          f"(--quiet {quiet['median'] * 1000:.0f} ms), cat {cat['median'] * 1000:.1f} ms (medians), "
          f"{check['median'] / cat['median']:.0f}x")
    print(f"peak memory: check {peak_kb([zandor, 'check', '--console', 'snes', str(cht)], out)} KB, "
          f"cat {peak_kb(['cat', str(cht)], out)} KB")


if __name__ == "__main__":
    main()
