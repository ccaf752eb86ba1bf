#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""`zandor where` on a 4 MiB ROM with 1,000 codes, against reading the file once with cat.

Makes a synthetic SNES LoROM (random bytes with a valid internal header) and a synthetic NES ROM
with 4 MiB of banked PRG ROM, 1,000 codes for each (made from random patches by `zandor convert`),
and times both commands with hyperfine. Goal: `where` takes at most twice as long as cat.
"""
import json
import random
import subprocess
import sys
from pathlib import Path

ROM_SIZE = 4 * 1024 * 1024
CODES = 1000


def snes_rom(rng):
    image = bytearray(rng.randbytes(ROM_SIZE))
    header = 0x7FC0
    image[header:header + 21] = b"BENCHMARK ROM".ljust(21)
    image[header + 0x15] = 0x20  # LoROM
    image[0xFFC0 + 0x15] = 0x00  # no HiROM header
    image[header + 0x1C:header + 0x20] = bytes([0xCB, 0xED, 0x34, 0x12])
    return bytes(image)


def nes_rom(rng):
    prg_banks = ROM_SIZE // 0x4000  # 256, NES 2.0 bits 8-11 in byte 9
    header = b"NES\x1a" + bytes([prg_banks & 0xFF, 0, 0, 0x08, 0, prg_banks >> 8]) + bytes(6)
    return header + rng.randbytes(ROM_SIZE)


def snes_patches(rng):
    return [f"{rng.randrange(0x80):02X}{rng.randrange(0x8000, 0x10000):04X}:{rng.randrange(256):02X}"
            for _ in range(CODES)]


def nes_patches(rng, rom):
    # Eight-letter codes whose compare value is the byte of one bank, as users make them.
    patches = []
    for _ in range(CODES):
        address = rng.randrange(0x8000, 0x10000)
        bank = rng.randrange(ROM_SIZE // 0x2000)
        compare = rom[16 + bank * 0x2000 + (address & 0x1FFF)]
        patches.append(f"{address:04X}?{compare:02X}:{rng.randrange(256):02X}")
    return patches


def codes_of(zandor, console, patches):
    converted = subprocess.run([zandor, "convert", console], input="\n".join(patches) + "\n",
                               capture_output=True, text=True, check=True).stdout
    return [line.split("\t")[1] for line in converted.splitlines()]


def main():
    zandor, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    rng = random.Random(20261224)
    results = []
    for console, make_rom, make_patches in (
            ("snes", snes_rom, lambda rom: snes_patches(rng)),
            ("nes", nes_rom, lambda rom: nes_patches(rng, rom))):
        rom = make_rom(rng)
        rom_path = work / f"bench.{console}"
        rom_path.write_bytes(rom)
        codes_path = work / f"codes.{console}.txt"
        codes_path.write_text("\n".join(codes_of(zandor, console, make_patches(rom))) + "\n")
        report = work / f"where.{console}.json"
        subprocess.run(["hyperfine", "-N", "--warmup", "20", "--min-runs", "200",
                        "--export-json", str(report),
                        f"cat {rom_path}",
                        f"{zandor} where {console} {rom_path} -f {codes_path}"], check=True)
        cat, where = json.loads(report.read_text())["results"]
        results.append((console, cat["median"], where["median"]))
    for console, cat, where in results:
        print(f"{console}: where {where * 1000:.2f} ms, cat {cat * 1000:.2f} ms (medians), "
              f"{where / cat:.2f}x (goal: at most 2x)")


if __name__ == "__main__":
    main()
