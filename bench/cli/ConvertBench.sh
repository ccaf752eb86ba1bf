#!/bin/sh
# zandor convert on a generated list of a million codes of each console, against cat of the same
# file (the floor for reading and writing it), both writing to a file as users do, then the peak
# memory for one and for four million SNES lines, which streaming keeps the same.
# Usage: ConvertBench.sh ZANDOR WORK_DIR
set -eu
zandor=$1
work=$2
mkdir -p "$work"

# Writes N random codes of a console in their printed form, one a line, from a fixed seed.
generate() {
	awk -v console="$1" -v n="$2" 'BEGIN {
		srand(7)
		if (console == "nes") { letters = "APZLGITYEOXUKSVN"; length_ = 6; group = 0 }
		else if (console == "snes") { letters = "DF4709156BC8A23E"; length_ = 8; group = 4 }
		else if (console == "genesis") { letters = "ABCDEFGHJKLMNPRSTVWXYZ0123456789"; length_ = 8; group = 4 }
		else { letters = "0123456789ABCDEF"; length_ = 9; group = 3 }
		count = length(letters)
		for (i = 0; i < n; i++) {
			code = ""
			for (j = 1; j <= length_; j++) {
				code = code substr(letters, int(rand() * count) + 1, 1)
				if (group && j % group == 0 && j < length_) code = code "-"
			}
			print code
		}
	}'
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
	peak=$(/usr/bin/time -f %M "$zandor" convert snes < "$list" 2>&1 > /dev/null)
	echo "peak memory for $lines lines: $peak KB"
done
