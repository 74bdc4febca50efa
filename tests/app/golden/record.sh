#!/usr/bin/env bash
# Re-records the runs GoldenRunTest compares with, using the flankfist binary given (its bundles
# beside it). Only for a change meant to alter what the game does; say why in the commit.
#   tests/app/golden/record.sh build/debug/flankfist
set -euo pipefail
game="$(realpath "$1")"
golden="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$game" --headless --chapter 1 --autopilot casual --seed 4 --prefs casual-prefs.txt \
  --trace "$golden/chapter1-casual-seed4.jsonl" >/dev/null 2>&1
"$game" --headless --chapter 1 --prefs "$work/idle-prefs.txt" --trace "$golden/chapter1-no-input.jsonl" >/dev/null 2>&1
cp idle-prefs.txt "$golden/chapter1-no-input-prefs.txt"
"$game" simulate --chapters 1 --runs 4 --profile casual --seed 7 --json "$golden/simulate-chapter1-casual-seed7.json" \
  --csv "$golden/simulate-chapter1-casual-seed7.csv" >"$golden/simulate-chapter1-casual-seed7.txt" 2>/dev/null
mkdir traces
"$game" simulate --chapters 1 --runs 2 --seed 3 --upgrades affordable --traces traces >/dev/null 2>&1
# The traces of a --traces run are long: their line counts and 64-bit FNV-1a digests are kept.
python3 - traces/chapter-1-run-0.jsonl traces/chapter-1-run-1.jsonl >"$golden/simulate-traces.digests" <<'PY'
import os, sys
for name in sys.argv[1:]:
    data = open(name, "rb").read()
    h = 0xcbf29ce484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    print("%s %d %016x" % (os.path.basename(name), data.count(b"\n"), h))
PY
