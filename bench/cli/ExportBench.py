#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""zandor export on a 10,000-entry cheat file of each format, in both directions: from a RetroArch
file to the format (its writer) and from the format back to RetroArch (its reader), each against
cat of the same file. Usage: ExportBench.py ZANDOR WORK_DIR"""
import json
import os
import random
import subprocess
import sys

ENTRIES = 10_000
# The console each format's file is written for, and the letters of its codes.
FORMATS = {
    "retroarch": "nes", "list": "nes", "fceux": "nes", "mesen": "nes", "nestopia": "nes",
    "mister": "nes", "bsnes": "snes", "snes9x": "snes", "pat": "genesis", "mgba": "gb",
    "sameboy": "gb",
}
LETTERS = {"nes": ("APZLGITYEOXUKSVN", 6, 0), "snes": ("DF4709156BC8A23E", 8, 4),
           "genesis": ("ABCDEFGHJKLMNPRSTVWXYZ0123456789", 8, 4), "gb": ("0123456789ABCDEF", 6, 3)}


def code(rng, console):
    letters, length, group = LETTERS[console]
    text = ""
    for i in range(1, length + 1):
        text += rng.choice(letters)
        if group and i % group == 0 and i < length:
            text += "-"
    return text


def retroarch_file(console, path):
    rng = random.Random(7)
    with open(path, "w", encoding="utf-8") as out:
        out.write(f"cheats = {ENTRIES}\n\n")
        for i in range(ENTRIES):
            out.write(f'cheat{i}_desc = "Cheat {i} \u00e9"\n')
            out.write(f'cheat{i}_code = "{code(rng, console)}+{code(rng, console)}"\n')
            out.write(f'cheat{i}_enable = {"true" if i % 2 else "false"}\n\n')


def median_ms(command, work):
    # -i: a status of 1 (an entry reported, as a plain list holds no enabled flag) is a run too.
    result = os.path.join(work, "result.json")
    subprocess.run(["hyperfine", "--warmup", "3", "--runs", "20", "--export-json", result,
                    "--style", "none", "-N", "-i", command, f"cat {command.split()[-1]}"],
                   check=True, stdout=subprocess.DEVNULL)
    runs = json.load(open(result))["results"]
    return runs[0]["median"] * 1000, runs[1]["median"] * 1000


def main():
    zandor, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    sources = {}
    for console in set(FORMATS.values()):
        sources[console] = os.path.join(work, f"{console}-{ENTRIES}.cht")
        retroarch_file(console, sources[console])
    for name, console in FORMATS.items():
        source = sources[console]
        written = os.path.join(work, f"{console}.{name}")
        out = os.path.join(work, "out")
        subprocess.run([zandor, "export", "--to", name, "--console", console, "-o", written,
                        "--force", source], stderr=subprocess.DEVNULL)
        write, cat_source = median_ms(
            f"{zandor} export --to {name} --console {console} -o {out} --force {source}", work)
        read, cat_written = median_ms(
            f"{zandor} export --to retroarch --console {console} -o {out} --force {written}", work)
        print(f"{name}: {ENTRIES} entries: write {write:.1f} ms (cat {cat_source:.1f} ms), "
              f"read {read:.1f} ms (cat {cat_written:.1f} ms) (medians)")


if __name__ == "__main__":
    main()
