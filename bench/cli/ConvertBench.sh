#!/bin/sh
# zandor convert on a generated list of a million SNES codes, against cat of the same file (the
# floor for reading and writing it), both writing to a file as users do, then the peak memory for one and for four million lines,
# which streaming keeps the same.
# Usage: ConvertBench.sh ZANDOR WORK_DIR
set -eu
zandor=$1
work=$2
mkdir -p "$work"

# Writes N random SNES codes in their printed form, one a line, from a fixed seed.
generate() {
	awk -v n="$1" 'BEGIN {
		srand(7); letters = "DF4709156BC8A23E"
		for (i = 0; i < n; i++) {
			code = ""
			for (j = 0; j < 8; j++) {
				code = code substr(letters, int(rand() * 16) + 1, 1)
				if (j == 3) code = code "-"
			}
			print code
		}
	}'
}

million="$work/codes-1m.txt"
four_million="$work/codes-4m.txt"
[ -s "$million" ] || generate 1000000 > "$million"
[ -s "$four_million" ] || generate 4000000 > "$four_million"

hyperfine --warmup 3 --runs 20 --time-unit millisecond --export-markdown "$work/convert.md" \
	"$zandor convert snes < '$million' > '$work/out.txt'" \
	"cat '$million' > '$work/out.txt'"

for list in "$million" "$four_million"; do
	lines=$(wc -l < "$list")
	peak=$(/usr/bin/time -f %M "$zandor" convert snes < "$list" 2>&1 > /dev/null)
	echo "peak memory for $lines lines: $peak KB"
done
