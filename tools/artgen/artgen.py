#!/usr/bin/env python3
"""Writes every actor, effect and hit-text template under assets/Project/Prefabs from the shipped
tables. Running it again gives the same bytes. See docs/ART.md.

    python3 tools/artgen/artgen.py            # write the templates
    python3 tools/artgen/artgen.py --check    # exit 1 if any file differs from what it would write
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import foes  # noqa: E402
import hero  # noqa: E402
import jsonout  # noqa: E402
import tables  # noqa: E402
import templates  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLES = os.path.join(REPO, "assets", "Project", "GameJson")
PREFABS = os.path.join(REPO, "assets", "Project", "Prefabs")


def build(table_dir):
    """{path under Prefabs: template} for everything the tables ask for."""
    out = {}
    atk_count, atk_delay = tables.hero_weapon(table_dir)
    for path, make in (("Actor/Hero/Player.prefab", hero.knuckles), ("Actor/Hero/playerSword.prefab", hero.sword)):
        look, stance, anims, more = make(atk_count, atk_delay)
        out[path] = templates.hero(look.name, look, stance, anims, more)
    for character, art in sorted(tables.foes(table_dir).items()):
        foe, anims, more = foes.make(art)
        name = "Enemy_%d" % character
        out["Actor/Enemy/%s.prefab" % name] = templates.foe(name, foe.look, foe.stance, anims, more, foe.hp_width)
    for name in templates.EFFECT_COLORS:
        out["Effect/%s.prefab" % name] = templates.effect(name)
    out["HitTextEffect/HitTextEffect.prefab"] = templates.hit_text()
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", default=TABLES, help="folder of the tables (default: the shipped ones)")
    parser.add_argument("--out", default=PREFABS, help="folder to write into (default: assets/Project/Prefabs)")
    parser.add_argument("--check", action="store_true", help="only compare; exit 1 when a file would change")
    args = parser.parse_args()

    stale = []
    for path, template in sorted(build(args.tables).items()):
        text = jsonout.dumps(template)
        target = os.path.join(args.out, path)
        try:
            with open(target, encoding="utf-8") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if same:
            continue
        stale.append(path)
        if not args.check:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    verb = "differ from the generator" if args.check else "written"
    for path in stale:
        print("%s: %s" % (path, verb))
    if args.check and stale:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
