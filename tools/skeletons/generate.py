#!/usr/bin/env python3
"""Writes the daily rewards' animation data into assets/anim/ (the format is engine/anim's).

    spin_button.json   the wheels' spin button: an animator with the triggers "normal" (a slow pulse
                       that invites the tap) and "pressed" (pushed in and held while the wheel turns)
    wheel_lights.json  the sixteen bulbs round a wheel's rim (the rim art's 500-unit frame): "idle"
                       twinkles every other bulb, "spin" runs a chase while the wheel turns
    jackpot_pot.json   the jackpot's pot of gold beside the drop button: "idle" (the coins breathe and a
                       glint passes), "win" (the coins leap out and fall back in, the pot squashes)

    generate.py           writes the files
    generate.py --check   regenerates into memory and compares with the committed files

Needs nothing beyond Python's standard library (CI runs the check).
"""

import argparse
import json
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ANIM = HERE.parent.parent / "assets" / "anim"


def dump(data):
    return json.dumps(data, indent=1) + "\n"


def spin_button():
    ease = [0.42, 0, 0.58, 1]
    return {
        "parameters": [{"name": "normal", "type": "trigger"}, {"name": "pressed", "type": "trigger"}],
        "clips": {
            "normal": {
                "length": 1.2,
                "loop": True,
                "tracks": [{"path": "", "property": "scale",
                            "keys": [[0, 1, ease], [0.6, 1.06, ease], [1.2, 1]]}],
            },
            "pressed": {
                "length": 0.15,
                "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.15, 0.9]]}],
            },
        },
        "states": [{"name": "normal", "clip": "normal"}, {"name": "pressed", "clip": "pressed"}],
        "defaultState": "normal",
        "transitions": [
            {"any": True, "to": "pressed", "conditions": [{"param": "pressed"}]},
            {"any": True, "to": "normal", "conditions": [{"param": "normal"}]},
        ],
    }


BULBS = 16
RIM_RADIUS = 233  # where the rim art draws its bulbs, in its 500-unit frame


def wheel_lights():
    bones = [{"name": "root"}]
    slots = []
    for k in range(BULBS):
        a = 2 * math.pi * k / BULBS
        bones.append({"name": f"bulb{k}", "parent": "root",
                      "x": round(math.cos(a) * RIM_RADIUS, 2), "y": round(math.sin(a) * RIM_RADIUS, 2)})
        slots.append({"name": f"bulb{k}", "bone": f"bulb{k}", "order": 0,
                      "part": {"shape": "sprite", "sprite": "rewards/spin/bulb", "width": 30, "height": 30}})

    def twinkle(k):
        lit, dim = (1, 0.25) if k % 2 == 0 else (0.25, 1)
        return [{"time": 0, "value": lit}, {"time": 0.6, "value": dim}, {"time": 1.2, "value": lit}]

    def chase(k):
        # One bulb in four is lit; the lit ones step on by one every 0.1 s.
        keys = []
        for step in range(4):
            keys.append({"time": round(step * 0.1, 2), "value": 1 if (k + 4 - step) % 4 == 0 else 0.2,
                         "curve": "stepped"})
        keys.append({"time": 0.4, "value": 1 if k % 4 == 0 else 0.2})
        return keys

    return {
        "name": "wheel_lights",
        "bones": bones,
        "slots": slots,
        "animations": {
            "idle": {"duration": 1.2, "slots": {f"bulb{k}": {"alpha": twinkle(k)} for k in range(BULBS)}},
            "spin": {"duration": 0.4, "slots": {f"bulb{k}": {"alpha": chase(k)} for k in range(BULBS)}},
        },
    }


COINS = [(-26, 58, -14), (0, 66, 0), (26, 58, 14), (-13, 50, -6), (13, 50, 6)]


def jackpot_pot():
    bones = [{"name": "root"}, {"name": "pot", "parent": "root", "y": 4}]
    slots = [{"name": "shadow", "bone": "root", "order": 0,
              "part": {"shape": "ellipse", "width": 96, "height": 14, "y": 2, "color": "00000040"}}]
    for i, (x, y, r) in enumerate(COINS):
        bones.append({"name": f"coin{i}", "parent": "pot", "x": x, "y": y, "rotation": r})
        slots.append({"name": f"coin{i}", "bone": f"coin{i}", "order": 1,
                      "part": {"shape": "sprite", "sprite": "icon/coin", "width": 34, "height": 34}})
    slots.append({"name": "pot", "bone": "pot", "order": 2,
                  "part": {"shape": "sprite", "sprite": "rewards/jackpot/pot", "width": 110, "height": 92,
                           "pivot": [0.5, 0]}})
    bones.append({"name": "glint", "parent": "pot", "x": 30, "y": 62})
    slots.append({"name": "glint", "bone": "glint", "order": 3,
                  "part": {"shape": "sprite", "sprite": "rewards/jackpot/glint", "width": 30, "height": 30}})

    ease = [0.42, 0, 0.58, 1]
    idle_bones = {}
    for i in range(len(COINS)):
        lift = 3 + i % 2 * 2
        start = 0.2 * i
        idle_bones[f"coin{i}"] = {"translate": [
            {"time": 0, "x": 0, "y": 0, "curve": ease},
            {"time": round(0.8 + start * 0.25, 2), "x": 0, "y": lift, "curve": ease},
            {"time": 1.6, "x": 0, "y": 0}]}
    idle_bones["glint"] = {"scale": [{"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.9, "x": 0.2, "y": 0.2},
                                     {"time": 1.15, "x": 1.1, "y": 1.1}, {"time": 1.4, "x": 0.2, "y": 0.2}],
                           "rotate": [{"time": 0, "angle": 0}, {"time": 1.6, "angle": 90}]}
    idle_slots = {"glint": {"alpha": [{"time": 0, "value": 0}, {"time": 0.9, "value": 0},
                                      {"time": 1.15, "value": 1}, {"time": 1.4, "value": 0}]}}

    win_bones = {"pot": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.1, "x": 1.12, "y": 0.86},
                                   {"time": 0.25, "x": 0.94, "y": 1.08}, {"time": 0.4, "x": 1, "y": 1},
                                   {"time": 1.05, "x": 1.06, "y": 0.94}, {"time": 1.2, "x": 1, "y": 1}]}}
    for i, (x, _, r) in enumerate(COINS):
        height = 80 + 14 * (i % 3)
        spread = x * 0.9
        win_bones[f"coin{i}"] = {
            "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": 0, "y": 0, "curve": [0.2, 0.6, 0.4, 1]},
                          {"time": 0.55, "x": round(spread, 2), "y": height, "curve": [0.6, 0, 0.8, 0.4]},
                          {"time": 1.05, "x": 0, "y": 0}],
            "rotate": [{"time": 0, "angle": 0}, {"time": 1.05, "angle": 360 if r >= 0 else -360}]}
    win_slots = {"glint": {"alpha": [{"time": 0, "value": 1}, {"time": 0.4, "value": 0}]}}

    return {
        "name": "jackpot_pot",
        "bones": bones,
        "slots": slots,
        "animations": {
            "idle": {"duration": 1.6, "bones": idle_bones, "slots": idle_slots},
            "win": {"duration": 1.2, "bones": win_bones, "slots": win_slots},
        },
        "mixes": [{"from": "win", "to": "idle", "duration": 0.2}],
    }


FILES = {"spin_button.json": spin_button, "wheel_lights.json": wheel_lights, "jackpot_pot.json": jackpot_pot}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    stale = []
    for name, make in FILES.items():
        text = dump(make())
        path = ANIM / name
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("assets/anim differs from tools/skeletons/generate.py: " + ", ".join(stale) +
              " (run tools/skeletons/generate.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
