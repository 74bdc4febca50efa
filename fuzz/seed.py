#!/usr/bin/env python3
"""Writes the first corpus of every fuzz harness from the shipped files, into fuzz/corpus/<name>/.

    python3 fuzz/seed.py BUNDLE_DIR     # BUNDLE_DIR: a build's bundles/ (build/debug/bundles)

scripts/fuzz then grows each corpus and keeps it minimised; files named repro-* are reproducers
of faults fuzzing found and are kept as they are.
"""
import json
import os
import struct
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = ["Language", "Chapter", "Hero", "Wave", "Group", "FoeBasic", "FoeMove", "FoeAttack",
          "FoeSkeleton", "FoeRage", "WeaponMeleeConfig", "UpgradeHP", "UpgradeAck", "UpgradeDef", "LvReward"]
BUNDLE_KEY = 0x5A  # FLANKFIST_BUNDLE_KEY of CMakeLists.txt


def put(name, file, data):
    folder = os.path.join(ROOT, "fuzz", "corpus", name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, file), "wb") as out:
        out.write(data)


def read(*parts):
    with open(os.path.join(ROOT, *parts), "rb") as f:
        return f.read()


def skeletons(node):
    """Every skeleton object inside a prefab tree."""
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "skeleton" and isinstance(value, dict) and "bones" in value:
                yield value
            else:
                yield from skeletons(value)
    elif isinstance(node, list):
        for value in node:
            yield from skeletons(value)


def main():
    bundles = sys.argv[1]
    for index, table in enumerate(TABLES):
        text = read("assets", "Project", "GameJson", table + ".json")
        put("table_parser", "seed-" + table, bytes([index]) + text)
        put("table_checker", "seed-" + table, bytes([index]) + text)

    raw = read(bundles, "Atlas.bundle")
    put("bundle_reader", "seed-Atlas", bytes(b ^ BUNDLE_KEY for b in raw))

    put("prefs_reader", "seed-save",
        b"flankfist-prefs\t1\nf\tGameDiamond\t00000000\ns\tGameGold\t1250\ni\tGameUnLockLevelID\t3\n"
        b"s\tnote\tline\\none \\x01\\\\\ni\tupgradeHpTimes\t2\nend\t5\n")
    put("script_parser", "seed-script",
        b"# warm-up\n0.5 left\n0.75 right   # a blow\n1 pause-app\n1.5 resume-app\n2 key left\n3 quit\n")

    prefabs = []
    for folder, _, files in os.walk(os.path.join(ROOT, "assets", "Project", "Prefabs")):
        prefabs += [os.path.join(folder, f) for f in files if f.endswith(".prefab")]
    prefabs.sort(key=os.path.getsize)
    for path in prefabs[:6]:
        with open(path, "rb") as f:
            put("prefab_reader", "seed-" + os.path.basename(path), f.read())
    for path in prefabs:
        with open(path, "rb") as f:
            found = list(skeletons(json.load(f)))
        if found:
            put("skeleton_reader", "seed-" + os.path.basename(path) + ".json", json.dumps(found[0]).encode())
            break

    put("audio_clip", "seed-button.mp3", read("assets", "Project", "Sound", "button.mp3"))
    wav = os.path.join(ROOT, "fuzz", "corpus", "audio_clip", "seed-tone.wav")
    with wave.open(wav, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(22050)
        out.writeframes(b"".join(struct.pack("<h", (i % 50) * 600 - 15000) for i in range(400)))


if __name__ == "__main__":
    main()
