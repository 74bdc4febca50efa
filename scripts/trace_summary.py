#!/usr/bin/env python3
"""Sums up the battle a headless run's trace recorded, in one or two lines.

    python3 scripts/trace_summary.py build/release/last-run/trace.jsonl
"""
import json
import sys


def summarize(lines):
    foes = {}
    felled = set()
    hero_damage = 0.0
    hero_health = None
    start = end = None
    verdict = "did not end"
    stages = 0
    for line in lines:
        ev = line.get("ev")
        if ev == "spawn":
            foes[line["key"]] = line["foe"]
        elif ev == "blow":
            if line["target"] in foes:
                if line["health"] <= 0:
                    felled.add(line["target"])
            else:
                if line["real"] < 0:
                    hero_damage -= line["real"]
                hero_health = (line["health"], line["max"])
        elif ev == "notify":
            name = line["name"]
            if name == "GAME_START" and start is None:
                start = line["t"]
                stages = 1
            elif name == "BATTLE_VIEW_INIT" and start is not None and line["t"] > start + 0.1:
                stages += 1
            elif name in ("GAME_SUCCESS", "GAME_FAIL") and end is None:
                end = line["t"]
                verdict = "won" if name == "GAME_SUCCESS" else "lost"
    if start is None:
        return "No battle was fought."
    seconds = (end if end is not None else start) - start
    health = "" if hero_health is None else f" ({hero_health[0]:.0f} of {hero_health[1]:.0f} health left)"
    return (f"The chapter was {verdict} after {seconds:.0f} s of battle over {stages} stage(s): "
            f"{len(foes)} foes came on, {len(felled)} were felled; the hero took {hero_damage:.0f} damage{health}.")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as trace:
        print(summarize(json.loads(text) for text in trace if text.strip()))


if __name__ == "__main__":
    main()
