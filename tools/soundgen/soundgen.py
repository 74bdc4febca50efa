#!/usr/bin/env python3
"""Synthesizes the game's 21 sound clips into assets/Project/Sound/<name>.mp3.

The files are MP3s encoded by Debian's lame at fixed settings (mp3file.py), mono at 22050 Hz; the
game asks for them as "Assets.Project.Sound.<name>.mp3". The samples are the same on every run and
every machine; the bytes are the same on every run of one lame version.

    python3 tools/soundgen/soundgen.py            # write the clips
    python3 tools/soundgen/soundgen.py --check    # exit 1 if any file differs from what it would write
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import dsp  # noqa: E402
import effects  # noqa: E402
import mp3file  # noqa: E402
import music  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUT = os.path.join(REPO, "assets", "Project", "Sound")

# name -> how to make it. Seeds are fixed per clip so each sounds its own way.
CLIPS = {
    "battlebgm": music.battle_loop,
    "button": effects.click,
    "heroattack1": lambda: effects.swing(101, 500.0, 2600.0, 2.5, 0.09, 0.24),
    "heroattack2": lambda: effects.swing(102, 420.0, 2200.0, 3.0, 0.11, 0.28),
    "heroattack3": lambda: effects.swing(103, 650.0, 3400.0, 2.2, 0.07, 0.22),
    "heroattack4": lambda: effects.swing(104, 380.0, 1900.0, 3.5, 0.12, 0.30),
    "heroattack5": lambda: effects.swing(105, 550.0, 2900.0, 1.8, 0.10, 0.26),
    "heroattack6": lambda: effects.swing(106, 480.0, 3100.0, 2.8, 0.08, 0.25),
    "heroattack7": lambda: effects.swing(107, 300.0, 1600.0, 4.0, 0.14, 0.34),
    "hit1": lambda: effects.hit(201, 220.0, 55.0, 0.09, 2600.0, 0.030, 0.30, 1.6),
    "hit2": lambda: effects.hit(202, 180.0, 48.0, 0.11, 2000.0, 0.035, 0.34, 1.8),
    "hit3": lambda: effects.hit(203, 260.0, 70.0, 0.07, 3600.0, 0.022, 0.26, 1.4),
    "hit4": lambda: effects.hit(204, 200.0, 50.0, 0.12, 1600.0, 0.040, 0.38, 2.0),
    "hit5": lambda: effects.hit(205, 240.0, 62.0, 0.08, 4200.0, 0.025, 0.28, 1.5),
    "hit6": lambda: effects.hit(206, 160.0, 45.0, 0.13, 1800.0, 0.045, 0.40, 2.2),
    "hit7": lambda: effects.hit(207, 300.0, 80.0, 0.06, 5000.0, 0.020, 0.24, 1.3),
    "retreat": lambda: effects.whoosh(301, 0.42),
    "herodie": lambda: effects.death_sting(401),
    "heroattackoverlay1": lambda: effects.overlay(501, 920.0, 0.28),
    "heroattackoverlay2": lambda: effects.overlay(502, 760.0, 0.32),
    "heroattackoverlay3": lambda: effects.overlay(503, 1150.0, 0.25),
}


def build(name):
    return mp3file.encode(CLIPS[name](), dsp.RATE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for the clips (default: %(default)s)")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    args = parser.parse_args()

    if not args.check:
        os.makedirs(args.out, exist_ok=True)
    differing = []
    total = 0
    for name in CLIPS:
        data = build(name)
        total += len(data)
        path = os.path.join(args.out, name + ".mp3")
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                differing.append(path)
            continue
        with open(path, "wb") as f:
            f.write(data)
        print("%-20s %8d bytes" % (name, len(data)))
    if args.check:
        for path in differing:
            print("differs from the generator: %s" % path, file=sys.stderr)
        return 1 if differing else 0
    print("%d clips, %d bytes in %s" % (len(CLIPS), total, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
