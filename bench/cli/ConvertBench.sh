#!/bin/sh
# zandor convert on a generated list of a million codes of each console, against cat of the same
# file (the floor for reading and writing it), both writing to a file as users do, then the peak
# memory for one and for four million SNES lines, which streaming keeps the same.
# Usage: ConvertBench.sh ZANDOR WORK_DIR
set -eu
zandor=$1
work=$2
mkdir -p "$work"

# Writes N codes of a console as lists print them, one a line, from a fixed seed: random patches
# of the console's ROM (where a Game Genie code patches), made into codes by zandor itself, so
# that each has the letters a list prints (the NES's length letter, the Game Boy's eighth).
generate() {
	awk -v console="$1" -v n="$2" 'BEGIN {
		srand(7)
		for (i = 0; i < n; i++) {
			if (console == "nes")
				printf "%04X:%02X\n", 32768 + int(rand() * 32768), int(rand() * 256)
			else if (console == "snes")
				printf "%02X%04X:%02X\n", 128 + int(rand() * 64), 32768 + int(rand() * 32768), int(rand() * 256)
			else if (console == "genesis")
				printf "%06X:%04X\n", int(rand() * 4194304), int(rand() * 65536)
			else
				printf "%04X?%02X:%02X\n", int(rand() * 32768), int(rand() * 256), int(rand() * 256)
		}
	}' | "$zandor" convert "$1" | cut -f1
}

for console in nes snes genesis gb; do
	list="$work/$console-1m.txt"
	[ -s "$list" ] || generate "$console" 1000000 > "$list"
	hyperfine --warmup 3 --runs 20 --time-unit millisecond \
		--export-markdown "$work/convert-$console.md" --export-json "$work/convert-$console.json" \
		"$zandor convert $console < '$list' > '$work/out.txt'" \
		"cat '$list' > '$work/out.txt'"
done

# The medians, which a shared machine moves less than the means.
for console in nes snes genesis gb; do
	python3 -c 'import json, sys
zandor, cat = (run["median"] * 1000 for run in json.load(open(sys.argv[2]))["results"])
print(f"{sys.argv[1]}: zandor {zandor:.1f} ms, cat {cat:.1f} ms (medians): {zandor / cat:.1f}x")' \
		"$console" "$work/convert-$console.json"
done

four_million="$work/snes-4m.txt"
[ -s "$four_million" ] || generate snes 4000000 > "$four_million"
for list in "$work/snes-1m.txt" "$four_million"; do
	lines=$(wc -l < "$list")
	peak=$(/usr/bin/time -f %M "$zandor" convert snes < "$list" 2>&1 > "$work/out.txt")
	echo "peak memory for $lines lines: $peak KB"
done
