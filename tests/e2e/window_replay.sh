#!/usr/bin/env bash
# The window run end to end, in a real X server: fight chapter 1 in a window while recording,
# press keys during the battle, take a picture of the window, close it, then replay the recording
# headless and compare the two traces byte for byte.
#   window_replay.sh FLANKFIST CLOSE_WINDOW OUT_DIR
# Exits 77 (a skip) only when no X server can be started at all.
set -euo pipefail
game="$1"
closer="$2"
out="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
rm -rf "$out"
mkdir -p "$out"

say() { echo "window_replay: $*"; }
fail() {
  say "FAILED: $*"
  [ -f "$out/window.log" ] && sed 's/^/  window: /' "$out/window.log" | tail -20
  exit 1
}

if ! command -v Xvfb >/dev/null; then
  say "SKIPPED: Xvfb is not installed (scripts/test installs it)"
  exit 77
fi
# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$out/display" ]; then
  say "SKIPPED: Xvfb could not start: $(tr '\n' ' ' <"$out/xvfb.log")"
  exit 77
fi
export DISPLAY=":$(head -1 "$out/display")"
# A sound card that plays to nowhere: the run takes the real output path.
export SDL_AUDIODRIVER=dummy

"$game" --chapter 1 --window 540x960 --prefs "$out/prefs.txt" --record "$out/r.txt" --trace "$out/a.jsonl" \
  2>"$out/window.log" &
game_pid=$!

wait_for() {  # wait_for SECONDS WHAT COMMAND...
  local seconds="$1" what="$2"
  shift 2
  for _ in $(seq $((seconds * 20))); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $what"
    sleep 0.05
  done
  fail "no $what after $seconds s"
}
wait_for 20 "window" xdotool search --onlyvisible --name '^Flankfist$'
window=$(xdotool search --onlyvisible --name '^Flankfist$' | head -1)
xdotool windowfocus "$window" || true
# The run taps chapter 1's entry for the player; the battle is up a second or two later.
wait_for 30 "chapter chosen" grep -q "select-chapter 1" "$out/r.txt"
sleep 2.5
for key in Left Right a d Left Right Left Left Right d; do
  xdotool key "$key"
  sleep 0.15
done
xwd -silent -id "$window" -display "$DISPLAY" >"$out/battle.xwd" || fail "xwd could not read the window"
read -r shot_width shot_height shot_colours < <(python3 "$here/xwd_to_png.py" "$out/battle.xwd" "$out/battle.png") \
  || fail "cannot read the picture of the window"
"$closer" "$window" || fail "could not ask the window to close"
set +e
wait "$game_pid"
code=$?
set -e
game_pid=""
[ "$code" -eq 0 ] || fail "the window run exited with $code"

grep -q " key " "$out/r.txt" || fail "no key press was recorded: $(cat "$out/r.txt")"
tail -1 "$out/r.txt" | grep -q " quit$" || fail "closing the window was not recorded as quit"
"$game" --headless --script "$out/r.txt" --prefs "$out/prefs-replay.txt" --trace "$out/b.jsonl" 2>"$out/replay.log" \
  || fail "the replay failed: $(tail -3 "$out/replay.log")"
cmp "$out/a.jsonl" "$out/b.jsonl" || fail "the replay's trace differs from the window run's (diff $out/a.jsonl $out/b.jsonl)"

# The keys were pressed in the battle, and the picture shows it (not a blank or a bare screen).
python3 - "$out" <<'PY'
import json, sys
out = sys.argv[1]
start = next(json.loads(l)["t"] for l in open(f"{out}/a.jsonl") if '"GAME_START"' in l)
keys = [float(l.split()[0]) for l in open(f"{out}/r.txt") if " key " in l]
assert keys and min(keys) > start, f"keys at {keys} but the battle started at {start}"
blows = sum(1 for l in open(f"{out}/a.jsonl") if '"ev":"blow"' in l)
assert blows > 0, "no blow in the battle"
PY
[ $? -eq 0 ] || fail "the battle check failed"
[ "$shot_width" -eq 540 ] && [ "$shot_height" -eq 960 ] || fail "the picture is ${shot_width}x${shot_height}"
[ "$shot_colours" -gt 200 ] || fail "the picture of the window shows no battle ($shot_colours colours)"
say "ok: $(grep -c . "$out/r.txt") recorded lines replay to the same trace; picture: $out/battle.png"
