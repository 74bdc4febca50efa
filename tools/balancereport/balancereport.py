#!/usr/bin/env python3
"""Writes the balance report (docs/BALANCE.md) from what `flankfist simulate` measured.

    python3 tools/balancereport/balancereport.py --work DIR --out FILE

DIR holds, for each measured setting NAME ("none", "affordable"), the simulator's printed table in
NAME.txt, its report in NAME.json and the command that made them in NAME.cmd; scripts/balance
fills it. The verdicts are worked out from the JSON, the tables are copied verbatim, and the
hand-written history in docs/balance-changes.md closes the report. Nothing in the output depends
on the time or the machine, so the same tables always give the same file.
"""
import argparse
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHANGES = os.path.join(ROOT, "docs", "balance-changes.md")

CHAPTER_ONE_FLOOR = 0.80   # chapter 1 without upgrades is won at least this often
CLEAR_GAP = 0.10           # each later chapter is won at least this much less often than the one before
LAST_CEILING = 0.20        # the last chapter without upgrades is won less often than this
LAST_AFFORDABLE = 0.60     # and at least this often with the affordable upgrades
UPGRADE_LIFT = 0.30        # the affordable upgrades lift the last chapter by at least this much
NOT_A_WALKOVER = 0.95      # yet it is still lost now and then


def percent(rate):
    return f"{rate * 100:.1f} %"


def points(difference):
    return f"{difference * 100:.1f} points"


def verdict(ok):
    return "met" if ok else "**missed**"


class Setting:
    def __init__(self, work, name):
        self.name = name
        with open(os.path.join(work, name + ".txt"), encoding="utf-8") as f:
            self.table = f.read().rstrip("\n")
        with open(os.path.join(work, name + ".cmd"), encoding="utf-8") as f:
            self.command = f.read().strip()
        with open(os.path.join(work, name + ".json"), encoding="utf-8") as f:
            self.report = json.load(f)
        self.chapters = {c["chapter"]: c for c in self.report["chapters"]}

    def rate(self, chapter):
        return self.chapters[chapter]["winRate"]

    def runs(self):
        return self.report["runsPerChapter"]


def targets(none, affordable):
    """One (target, measured, verdict) row per target, in the order the targets are numbered."""
    chapters = sorted(none.chapters)
    first, last = chapters[0], chapters[-1]
    rows = []

    one = none.rate(first)
    rows.append((f"1. Chapter {first} without upgrades is won in at least {percent(CHAPTER_ONE_FLOOR)} of runs (aim about 90 %)",
                 percent(one), verdict(one >= CHAPTER_ONE_FLOOR)))

    for before, after in zip(chapters, chapters[1:]):
        gap = none.rate(before) - none.rate(after)
        ok = gap >= CLEAR_GAP and none.rate(after) > 0
        rows.append((f"2. Chapter {after} without upgrades is won at least {CLEAR_GAP * 100:.0f} points less often than chapter {before}, "
                     "but not never",
                     f"{percent(none.rate(before))} → {percent(none.rate(after))} ({points(gap)} lower)", verdict(ok)))

    bare = none.rate(last)
    rows.append((f"3. Chapter {last} without upgrades is won in under {percent(LAST_CEILING)} of runs",
                 percent(bare), verdict(bare < LAST_CEILING)))
    bought = affordable.rate(last)
    rows.append((f"3. Chapter {last} with the affordable upgrades is won in at least {percent(LAST_AFFORDABLE)} of runs",
                 percent(bought), verdict(bought >= LAST_AFFORDABLE)))

    helped = [c for c in chapters if affordable.rate(c) >= none.rate(c)]
    rows.append(("4. The affordable upgrades never make a chapter harder",
                 f"{len(helped)} of {len(chapters)} chapters won as often or more", verdict(len(helped) == len(chapters))))
    lift = bought - bare
    rows.append((f"4. They matter: chapter {last} is won at least {UPGRADE_LIFT * 100:.0f} points more often with them",
                 f"{points(lift)} higher", verdict(lift >= UPGRADE_LIFT)))
    rows.append((f"4. They do not make it a walkover: chapter {last} with them is won in under {percent(NOT_A_WALKOVER)} of runs",
                 percent(bought), verdict(bought < NOT_A_WALKOVER)))
    return rows


def levels_table(none, affordable):
    lines = ["| chapter | attack level | health level | won without upgrades | won with them |",
             "|---|---|---|---|---|"]
    for chapter in sorted(affordable.chapters):
        c = affordable.chapters[chapter]
        lines.append(f"| {chapter} | {c['atkLevel']} | {c['hpLevel']} | {percent(none.rate(chapter))} | {percent(c['winRate'])} |")
    return "\n".join(lines)


def render(none, affordable, changes):
    rows = targets(none, affordable)
    target_lines = ["| target | measured | verdict |", "|---|---|---|"]
    target_lines += [f"| {t} | {m} | {v} |" for t, m, v in rows]
    missed = sum(1 for _, _, v in rows if v != "met")
    summary = "Every target is met." if missed == 0 else f"{missed} of {len(rows)} targets are missed."
    return f"""# Balance of the shipped campaign

This file is written by `scripts/balance`; do not edit it by hand. Change the tables in
`assets/Project/GameJson/` (or the history in `docs/balance-changes.md`) and run `scripts/balance`
again; `scripts/balance --check` fails when this file no longer matches what the tables give.

## What is measured

`flankfist simulate` plays every chapter many times headless, from the chapter's first stage to its
result, with the autopilot in the **casual** profile: it reacts 0.15–0.35 s after a foe comes into
reach, presses the wrong side 5 % of the time and presses early 10 % of the time. The hero's health
carries over from stage to stage as in the game, so a run is won only if the hero survives every
stage of the chapter. Each run draws its own reaction times from a seed made of the fixed seed,
the chapter and the run number, so the same tables always give the same figures.

Two settings are measured:

- **none** — the hero with no upgrade levels (a fresh install that never buys).
- **affordable** — the levels the starting 1000 gold plus the first-clear gold of the earlier
  chapters buy, the cheapest level first; the levels are shown in each chapter's heading.

## Commands

```
{none.command}
{affordable.command}
```

## Targets

{summary}

{chr(10).join(target_lines)}

## The picture

How often each stage is cleared by the runs that reach it, and the health left when it is, for both
settings (drawn by `simulate --svg`; the win rate of each chapter is written under it):

![Stage clear rate and health left per chapter and stage, without upgrades and with the affordable ones](balance.svg)

## Upgrades bought with the affordable gold

{levels_table(none, affordable)}

## Figures without upgrades ({none.runs()} runs per chapter)

```
{none.table}
```

## Figures with the affordable upgrades ({affordable.runs()} runs per chapter)

```
{affordable.table}
```

{changes.rstrip()}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True, help="folder with none.* and affordable.* from the simulator")
    parser.add_argument("--out", required=True, help="where to write the report")
    args = parser.parse_args()
    try:
        none = Setting(args.work, "none")
        affordable = Setting(args.work, "affordable")
        with open(CHANGES, encoding="utf-8") as f:
            changes = f.read()
    except (OSError, ValueError, KeyError) as error:
        print(f"balancereport: {error}", file=sys.stderr)
        return 2
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(render(none, affordable, changes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
