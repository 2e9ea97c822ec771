#!/usr/bin/env python3
"""Writes the daily rewards' animation data into assets/anim/ (the format is engine/anim's).

    spin_button.json   the wheels' spin button: an animator with the triggers "normal" (a slow pulse
                       that invites the tap) and "pressed" (pushed in and held while the wheel turns)
    wheel_lights.json  the sixteen bulbs round a wheel's rim (the rim art's 500-unit frame): "idle"
                       twinkles every other bulb, "spin" runs a chase while the wheel turns
    jackpot_pot.json   the jackpot's pot of gold beside the drop button: "idle" (the coins breathe and a
                       glint passes), "win" (the coins leap out and fall back in, the pot squashes)
    desert_*.json      the pyramid level map's animals, one animation each that the map replays:
                       camel "camel_chew", fennec fox "fox_listen", lizard "lizard_pushup", scorpion
                       "scorpion_sting"
    map_chest.json     a map chest ("close", "oppen3" opening once, "oppen4" standing open) and
    map_chest_glow.json  the light behind it ("close", "oppen1" bursting out, "oppen2" turning)
    free_joker.json    the Joker the free coins panel promises for the fifth daily video: "idle" (it
                       bobs and a sparkle passes), "ready" (the next video pays it: it pulses in a glow)
    task_stamp.json    a daily task's done mark: "stamp" (pressed on with a ring and flying stars when the
                       task is collected), "done" (held)
    task_light.json    the timed task card's halo once its goal is reached: "shine" (the glow breathes,
                       sparkles run round the rim)
    task_trail.json    sparks sweeping along the finished task's bar: "trail"
    task_burst.json    where the timed task's card was when it is collected: "burst" (stars and coins fly
                       out, a ring spreads)
    store_badge.json   the gem store's first-purchase badge: "idle" (rays turn behind it, sparkles)
    store_piggy.json   the gem store's piggy badge: "idle" (a slow sway), "fill" (a coin drops in, the
                       piggy squashes)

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


# --- The pyramid level map: its desert animals and its chests -------------------------------------------
# Each animal faces left and stands with its feet on the origin; its parts are the art "pyramid/map/<kind>/..."
# (foundation/art/art_desert_animals.cpp). The map plays an animal's one animation again every 2 to 3 s, so
# each animation starts and ends in the setup pose.

EASE = [0.42, 0, 0.58, 1]


def part(sprite, width, height, pivot=(0.5, 0.5), **extra):
    out = {"shape": "sprite", "sprite": sprite, "width": width, "height": height, "pivot": list(pivot)}
    out.update(extra)
    return out


def shadow(width):
    return {"name": "shadow", "bone": "root", "order": 0,
            "part": {"shape": "ellipse", "width": width, "height": 14, "y": 2, "color": "00000038"}}


def keys(kind, frames):
    """Keys of one bone channel: frames are (time, value) for "rotate", (time, x, y) otherwise; every key
    but the last eases in and out."""
    out = []
    for n, frame in enumerate(frames):
        key = {"time": frame[0]}
        if kind == "rotate":
            key["angle"] = frame[1]
        else:
            key["x"], key["y"] = frame[1], frame[2]
        if n + 1 < len(frames):
            key["curve"] = EASE
        out.append(key)
    return out


def desert_camel():
    far = "d9c8b0"
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 78},
             {"name": "neck", "parent": "body", "x": -44, "y": 6},
             {"name": "tail", "parent": "body", "x": 56, "y": 14}]
    legs = [("legFarFront", -20, far), ("legFarBack", 38, far), ("legFront", -32, None), ("legBack", 26, None)]
    slots = [shadow(130)]
    for order, (name, x, colour) in enumerate(legs, start=1):
        bones.append({"name": name, "parent": "body", "x": x, "y": -22})
        slot = {"name": name, "bone": name, "order": order if colour else order + 3,
                "part": part("pyramid/map/camel/leg", 16, 56, (0.5, 1))}
        if colour:
            slot["color"] = colour
        slots.append(slot)
    slots += [{"name": "tail", "bone": "tail", "order": 3, "part": part("pyramid/map/camel/tail", 14, 36, (0.5, 1))},
              {"name": "body", "bone": "body", "order": 4, "part": part("pyramid/map/camel/body", 120, 84)},
              {"name": "neck", "bone": "neck", "order": 8, "part": part("pyramid/map/camel/neck", 60, 86, (0.77, 0.04))}]
    # The camel lowers its head, chews twice, lifts it again and flicks its tail.
    chew = {"neck": {"rotate": keys("rotate", [(0, 0), (0.45, 22), (0.7, 18), (0.95, 22), (1.2, 18),
                                              (1.45, 22), (2.0, 0)])},
            "body": {"translate": keys("translate", [(0, 0, 0), (0.45, 0, -2), (1.45, 0, -2), (2.0, 0, 0)])},
            "tail": {"rotate": keys("rotate", [(0, 0), (1.4, 0), (1.6, 18), (1.8, -10), (2.0, 0)])}}
    return {"name": "desert_camel", "bones": bones, "slots": slots,
            "animations": {"camel_chew": {"duration": 2.0, "bones": chew}}}


def desert_fox():
    far = "e0d0c0"
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 38},
             {"name": "tail", "parent": "body", "x": 28, "y": 4},
             {"name": "head", "parent": "body", "x": -26, "y": 20},
             {"name": "earBack", "parent": "head", "x": 10, "y": 12, "rotation": -12},
             {"name": "earFront", "parent": "head", "x": -4, "y": 12, "rotation": 10}]
    slots = [shadow(76)]
    for order, (name, x, colour) in enumerate([("legFarFront", -12, far), ("legFarBack", 22, far),
                                               ("legFront", -20, None), ("legBack", 14, None)], start=1):
        bones.append({"name": name, "parent": "body", "x": x, "y": -14})
        slot = {"name": name, "bone": name, "order": order if colour else order + 2,
                "part": part("pyramid/map/fox/leg", 10, 22, (0.5, 1))}
        if colour:
            slot["color"] = colour
        slots.append(slot)
    slots += [{"name": "tail", "bone": "tail", "order": 3, "part": part("pyramid/map/fox/tail", 50, 30, (0.06, 0.45))},
              {"name": "body", "bone": "body", "order": 4, "part": part("pyramid/map/fox/body", 70, 44)},
              {"name": "earBack", "bone": "earBack", "order": 7, "color": far,
               "part": part("pyramid/map/fox/ear", 22, 36, (0.5, 0.05))},
              {"name": "head", "bone": "head", "order": 8, "part": part("pyramid/map/fox/head", 56, 46)},
              {"name": "earFront", "bone": "earFront", "order": 9,
               "part": part("pyramid/map/fox/ear", 22, 36, (0.5, 0.05))}]
    # The fennec hears something: an ear twitches, the head tilts towards it, the tail wags.
    listen = {"earFront": {"rotate": keys("rotate", [(0, 0), (0.15, 14), (0.3, -4), (0.45, 10), (0.6, 0)])},
              "earBack": {"rotate": keys("rotate", [(0, 0), (0.5, 0), (0.65, -12), (0.8, 0)])},
              "head": {"rotate": keys("rotate", [(0, 0), (0.6, 0), (0.9, -12), (1.3, -12), (1.6, 0)])},
              "tail": {"rotate": keys("rotate", [(0, 0), (0.2, 16), (0.4, -6), (0.6, 14), (0.8, -4), (1.0, 0)])}}
    return {"name": "desert_fox", "bones": bones, "slots": slots,
            "animations": {"fox_listen": {"duration": 1.6, "bones": listen}}}


def desert_lizard():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 14},
             {"name": "head", "parent": "body", "x": -30, "y": 2},
             {"name": "tail", "parent": "body", "x": 30, "y": -1}]
    slots = [shadow(96)]
    for name, x in [("legFront", -20), ("legBack", 18)]:
        bones.append({"name": name, "parent": "body", "x": x, "y": -2})
        slots.append({"name": name, "bone": name, "order": 1, "part": part("pyramid/map/lizard/leg", 14, 14, (0.5, 1))})
    slots += [{"name": "tail", "bone": "tail", "order": 2, "part": part("pyramid/map/lizard/tail", 60, 18, (0.03, 0.55))},
              {"name": "body", "bone": "body", "order": 3, "part": part("pyramid/map/lizard/body", 70, 26)},
              {"name": "head", "bone": "head", "order": 4, "part": part("pyramid/map/lizard/head", 34, 22, (0.9, 0.45))}]
    # Two push-ups in the sun, the head nodding with them, then a curl of the tail.
    pushup = {"body": {"translate": keys("translate", [(0, 0, 0), (0.15, 0, 6), (0.3, 0, 0), (0.45, 0, 6),
                                                       (0.6, 0, 0)])},
              "head": {"rotate": keys("rotate", [(0, 0), (0.15, -12), (0.3, 0), (0.45, -12), (0.6, 0)])},
              "tail": {"rotate": keys("rotate", [(0, 0), (0.6, 0), (0.8, 10), (1.0, -6), (1.2, 0)])}}
    return {"name": "desert_lizard", "bones": bones, "slots": slots,
            "animations": {"lizard_pushup": {"duration": 1.2, "bones": pushup}}}


def desert_scorpion():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 18},
             {"name": "clawBack", "parent": "body", "x": -20, "y": 6, "rotation": 8},
             {"name": "clawFront", "parent": "body", "x": -22, "y": -2, "rotation": -6},
             {"name": "tail1", "parent": "body", "x": 22, "y": 4, "rotation": 62},
             {"name": "tail2", "parent": "tail1", "x": 20, "y": 0, "rotation": 70}]
    slots = [shadow(70),
             {"name": "legs", "bone": "body", "order": 1, "part": part("pyramid/map/scorpion/legs", 60, 18, (0.5, 0.9), y=-4)},
             {"name": "clawBack", "bone": "clawBack", "order": 2, "color": "d8c4b0",
              "part": part("pyramid/map/scorpion/claw", 30, 20, (0.95, 0.4))},
             {"name": "tail1", "bone": "tail1", "order": 3, "part": part("pyramid/map/scorpion/tail1", 26, 16, (0.1, 0.5))},
             {"name": "tail2", "bone": "tail2", "order": 4, "part": part("pyramid/map/scorpion/tail2", 30, 24, (0.1, 0.5))},
             {"name": "body", "bone": "body", "order": 5, "part": part("pyramid/map/scorpion/body", 56, 30)},
             {"name": "clawFront", "bone": "clawFront", "order": 6,
              "part": part("pyramid/map/scorpion/claw", 30, 20, (0.95, 0.4))}]
    # The claws snap twice, then the tail rears back and strikes over the head.
    sting = {"clawFront": {"rotate": keys("rotate", [(0, 0), (0.12, 12), (0.24, 0), (0.36, 12), (0.48, 0)])},
             "clawBack": {"rotate": keys("rotate", [(0, 0), (0.12, -10), (0.24, 0), (0.36, -10), (0.48, 0)])},
             "tail1": {"rotate": keys("rotate", [(0, 0), (0.5, 0), (0.7, -10), (0.85, 16), (1.2, 0)])},
             "tail2": {"rotate": keys("rotate", [(0, 0), (0.5, 0), (0.7, -12), (0.85, 24), (1.2, 0)])},
             "body": {"translate": keys("translate", [(0, 0, 0), (0.7, 0, 0), (0.85, -3, 0), (1.2, 0, 0)])}}
    return {"name": "desert_scorpion", "bones": bones, "slots": slots,
            "animations": {"scorpion_sting": {"duration": 1.2, "bones": sting}}}


def map_chest():
    """A map chest: the level box's own body and lid, a heap of coins that rises when it opens. "close"
    waits with a twitch of the lid, "oppen3" shakes it open (played once), "oppen4" stands open."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "coins", "parent": "body", "y": 112}, {"name": "lid", "parent": "body", "y": 122}]
    slots = [{"name": "shadow", "bone": "root", "order": 0,
              "part": {"shape": "ellipse", "width": 230, "height": 30, "y": 4, "color": "00000040"}},
             {"name": "lid", "bone": "lid", "order": 1, "part": part("box/level/lid", 220, 80, y=36)},
             {"name": "coins", "bone": "coins", "order": 2, "visible": False,
              "part": part("pyramid/map/chest_coins", 170, 60, (0.5, 0.1))},
             {"name": "body", "bone": "body", "order": 3, "part": part("box/level/body", 220, 130, y=65)}]
    open_lid = (-22, 74, 26)
    close = {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": EASE},
                                          {"time": 1.2, "x": 1.03, "y": 0.97, "curve": EASE},
                                          {"time": 2.4, "x": 1, "y": 1}]},
                       "lid": {"rotate": keys("rotate", [(0, 0), (2.0, 0), (2.1, 3), (2.2, -2), (2.4, 0)]),
                               "translate": [{"time": 0, "x": 0, "y": 0}]}},
             "slots": {"coins": {"visible": [{"time": 0, "visible": False}]}}}
    opening = {"bones": {"root": {"rotate": keys("rotate", [(0, 0), (0.08, 6), (0.16, -6), (0.24, 5), (0.32, -5),
                                                            (0.4, 0)]),
                                  "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1.1, "y": 0.88},
                                            {"time": 0.55, "x": 0.95, "y": 1.06}, {"time": 0.8, "x": 1, "y": 1}]},
                         "lid": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0},
                                               {"time": 0.6, "x": open_lid[0], "y": open_lid[1] + 16},
                                               {"time": 0.8, "x": open_lid[0], "y": open_lid[1]}],
                                 "rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 0},
                                            {"time": 0.6, "angle": open_lid[2] + 6}, {"time": 0.8, "angle": open_lid[2]}]},
                         "coins": {"scale": [{"time": 0, "x": 0.3, "y": 0.3}, {"time": 0.42, "x": 0.3, "y": 0.3},
                                             {"time": 0.62, "x": 1.12, "y": 1.12}, {"time": 0.8, "x": 1, "y": 1}],
                                   "translate": [{"time": 0, "x": 0, "y": -30}, {"time": 0.42, "x": 0, "y": -30},
                                                 {"time": 0.62, "x": 0, "y": 10}, {"time": 0.8, "x": 0, "y": 0}]}},
               "slots": {"coins": {"visible": [{"time": 0, "visible": False}, {"time": 0.42, "visible": True}]}}}
    standing = {"bones": {"lid": {"translate": [{"time": 0, "x": open_lid[0], "y": open_lid[1], "curve": EASE},
                                                {"time": 0.8, "x": open_lid[0], "y": open_lid[1] + 6, "curve": EASE},
                                                {"time": 1.6, "x": open_lid[0], "y": open_lid[1]}],
                                  "rotate": [{"time": 0, "angle": open_lid[2]}]},
                          "coins": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": EASE},
                                              {"time": 0.8, "x": 1.04, "y": 1.04, "curve": EASE},
                                              {"time": 1.6, "x": 1, "y": 1}]}},
                "slots": {"coins": {"visible": [{"time": 0, "visible": True}]}}}
    return {"name": "map_chest", "bones": bones, "slots": slots,
            "animations": {"close": dict(duration=2.4, **close), "oppen3": dict(duration=0.8, **opening),
                           "oppen4": dict(duration=1.6, **standing)}}


def map_chest_glow():
    """The light behind an open map chest: "close" unseen, "oppen1" bursting out (once), "oppen2" turning."""
    bones = [{"name": "root"}, {"name": "rays", "parent": "root"}]
    slots = [{"name": "rays", "bone": "rays", "order": 0, "part": part("box/light", 400, 400)}]
    return {"name": "map_chest_glow", "bones": bones, "slots": slots,
            "animations": {
                "close": {"duration": 1, "slots": {"rays": {"alpha": [{"time": 0, "value": 0}]}}},
                "oppen1": {"duration": 0.8,
                           "bones": {"rays": {"scale": [{"time": 0, "x": 0.1, "y": 0.1},
                                                        {"time": 0.5, "x": 1.15, "y": 1.15},
                                                        {"time": 0.8, "x": 1, "y": 1}]}},
                           "slots": {"rays": {"alpha": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1}]}}},
                "oppen2": {"duration": 6,
                           "bones": {"rays": {"rotate": [{"time": 0, "angle": 0}, {"time": 3, "angle": -180},
                                                         {"time": 6, "angle": -360}]}},
                           "slots": {"rays": {"alpha": [{"time": 0, "value": 0.85}, {"time": 3, "value": 1},
                                                        {"time": 6, "value": 0.85}]}}}}}


PYRAMID_MAP_FILES = {"desert_camel.json": desert_camel, "desert_fox.json": desert_fox,
                     "desert_lizard.json": desert_lizard, "desert_scorpion.json": desert_scorpion,
                     "map_chest.json": map_chest, "map_chest_glow.json": map_chest_glow}


# --- The reward panels: free coins, daily tasks, timed task, gem store ----------------------------------

OUT = [0.2, 0.6, 0.4, 1]
SPARK = "rewards/jackpot/glint"


def key(time, **values):
    return {"time": round(time, 3), **{k: (round(v, 2) if isinstance(v, float) else v) for k, v in values.items()}}


def sparkle_alpha(start, period, peak=1.0):
    """A twinkle that peaks once per period, `start` seconds into it."""
    rise, fall = start, min(start + period * 0.18, period)
    keys = [key(0, value=0)]
    if rise > 0.001:
        keys.append(key(rise - 0.001, value=0))
    keys += [key(rise + (fall - rise) / 2, value=peak), key(fall, value=0)]
    if fall < period:
        keys.append(key(period, value=0))
    return keys


def free_joker():
    bones = [{"name": "root"}, {"name": "card", "parent": "root"}]
    slots = [{"name": "glow", "bone": "root", "order": 0, "color": "ffc933ff",
              "part": {"shape": "sprite", "sprite": "rewards/fx/glow", "width": 96, "height": 96}},
             {"name": "card", "bone": "card", "order": 1,
              "part": {"shape": "sprite", "sprite": "icon/tool/0", "width": 56, "height": 56}}]
    spots = [(21, 23), (-23, 9), (16, -21)]
    for i, (x, y) in enumerate(spots):
        bones.append({"name": f"spark{i}", "parent": "card", "x": x, "y": y})
        slots.append({"name": f"spark{i}", "bone": f"spark{i}", "order": 2, "color": "ffffff00",
                      "part": {"shape": "sprite", "sprite": SPARK, "width": 22, "height": 22}})
    idle = {"bones": {"card": {"translate": [key(0, x=0, y=0, curve=EASE), key(1.0, x=0, y=4, curve=EASE),
                                             key(2.0, x=0, y=0)],
                               "rotate": [key(0, angle=-4, curve=EASE), key(1.0, angle=4, curve=EASE),
                                          key(2.0, angle=-4)]}},
            "slots": {"glow": {"alpha": [key(0, value=0.35), key(1.0, value=0.55), key(2.0, value=0.35)]},
                      **{f"spark{i}": {"alpha": sparkle_alpha(0.4 + 0.5 * i, 2.0)} for i in range(len(spots))}},
            "duration": 2.0}
    ready = {"bones": {"card": {"scale": [key(0, x=1, y=1, curve=EASE), key(0.4, x=1.14, y=1.14, curve=EASE),
                                          key(0.8, x=1, y=1)]}},
             "slots": {"glow": {"alpha": [key(0, value=0.6), key(0.4, value=1), key(0.8, value=0.6)]},
                       **{f"spark{i}": {"alpha": sparkle_alpha(0.1 + 0.22 * i, 0.8)} for i in range(len(spots))}},
             "duration": 0.8}
    return {"name": "free_joker", "bones": bones, "slots": slots,
            "animations": {"idle": idle, "ready": ready},
            "mixes": [{"from": "idle", "to": "ready", "duration": 0.2}]}


STAMP_STARS = 6


def task_stamp():
    bones = [{"name": "root"}, {"name": "ring", "parent": "root"}, {"name": "tick", "parent": "root"}]
    slots = [{"name": "ring", "bone": "ring", "order": 0, "color": "ffffff00",
              "part": {"shape": "sprite", "sprite": "rewards/fx/ring", "width": 100, "height": 100}},
             {"name": "tick", "bone": "tick", "order": 2,
              "part": {"shape": "sprite", "sprite": "level/tick", "width": 80, "height": 80}}]
    stamp_bones = {"tick": {"scale": [key(0, x=2.2, y=2.2, curve=[0.5, 0, 1, 0.6]), key(0.18, x=0.88, y=0.88),
                                      key(0.3, x=1.06, y=1.06), key(0.42, x=1, y=1)],
                            "rotate": [key(0, angle=-20), key(0.18, angle=0)]},
                   "ring": {"scale": [key(0, x=0.3, y=0.3), key(0.16, x=0.3, y=0.3, curve=OUT),
                                      key(0.6, x=1.5, y=1.5)]}}
    stamp_slots = {"tick": {"alpha": [key(0, value=0), key(0.12, value=1)]},
                   "ring": {"alpha": [key(0, value=0), key(0.16, value=1), key(0.6, value=0)]}}
    done_slots = {"tick": {"alpha": [key(0, value=1)]}, "ring": {"alpha": [key(0, value=0)]}}
    for k in range(STAMP_STARS):
        a = 2 * math.pi * (k + 0.5) / STAMP_STARS
        bones.append({"name": f"star{k}", "parent": "root"})
        slots.append({"name": f"star{k}", "bone": f"star{k}", "order": 1, "color": "ffffff00",
                      "part": {"shape": "sprite", "sprite": "ui/star/filled", "width": 22, "height": 22}})
        far = 62 + 8 * (k % 2)
        stamp_bones[f"star{k}"] = {
            "translate": [key(0, x=0, y=0), key(0.16, x=round(math.cos(a) * 20, 2), y=round(math.sin(a) * 20, 2),
                                                curve=OUT),
                          key(0.6, x=round(math.cos(a) * far, 2), y=round(math.sin(a) * far, 2))],
            "rotate": [key(0.16, angle=0), key(0.6, angle=120)]}
        stamp_slots[f"star{k}"] = {"alpha": [key(0, value=0), key(0.16, value=1), key(0.45, value=1),
                                             key(0.6, value=0)]}
        done_slots[f"star{k}"] = {"alpha": [key(0, value=0)]}
    return {"name": "task_stamp", "bones": bones, "slots": slots,
            "animations": {"stamp": {"duration": 0.6, "bones": stamp_bones, "slots": stamp_slots},
                           "done": {"duration": 1.0, "slots": done_slots}}}


CARD_W, CARD_H = 330, 128  # the timed task's card
RIM_SPARKS = 10


def rim_point(t):
    """A point on the card's rim, t from 0 to 1 once round it."""
    w, h = CARD_W / 2 + 12, CARD_H / 2 + 12
    perimeter = 4 * (w + h)
    d = (t % 1) * perimeter
    for (x0, y0, x1, y1) in [(-w, h, w, h), (w, h, w, -h), (w, -h, -w, -h), (-w, -h, -w, h)]:
        length = abs(x1 - x0) + abs(y1 - y0)
        if d <= length:
            f = d / length
            return round(x0 + (x1 - x0) * f, 2), round(y0 + (y1 - y0) * f, 2)
        d -= length
    return -w, h


def task_light():
    bones = [{"name": "root"}]
    slots = [{"name": "glow", "bone": "root", "order": 0, "color": "ffc933ff",
              "part": {"shape": "sprite", "sprite": "rewards/fx/glow", "width": CARD_W + 110,
                       "height": CARD_H + 110}}]
    period = 1.6
    anim_slots = {"glow": {"alpha": [key(0, value=0.7, curve=EASE), key(0.8, value=1, curve=EASE),
                                     key(period, value=0.7)]}}
    anim_bones = {}
    for k in range(RIM_SPARKS):
        x, y = rim_point(k / RIM_SPARKS)
        bones.append({"name": f"spark{k}", "parent": "root", "x": x, "y": y})
        slots.append({"name": f"spark{k}", "bone": f"spark{k}", "order": 1, "color": "ffe06600",
                      "part": {"shape": "sprite", "sprite": SPARK, "width": 34, "height": 34}})
        # The sparkles light one after another round the rim, two at a time on opposite sides.
        half = RIM_SPARKS // 2
        anim_slots[f"spark{k}"] = {"alpha": sparkle_alpha(period * (k % half) / half, period)}
        anim_bones[f"spark{k}"] = {"rotate": [key(0, angle=0), key(period, angle=-90)]}
    return {"name": "task_light", "bones": bones, "slots": slots,
            "animations": {"shine": {"duration": period, "bones": anim_bones, "slots": anim_slots}}}


TRAIL_SPARKS = 5
BAR_W = 220  # the task's progress bar


def task_trail():
    bones = [{"name": "root"}, {"name": "head", "parent": "root"}]
    slots = []
    period = 1.2
    sweep = 0.8
    bones_anim = {}
    slots_anim = {}
    for k in range(TRAIL_SPARKS):
        name = f"spark{k}"
        bones.append({"name": name, "parent": "root", "x": -BAR_W / 2})
        size = 34 - 5 * k
        slots.append({"name": name, "bone": name, "order": TRAIL_SPARKS - k, "color": "ffffff00",
                      "part": {"shape": "sprite", "sprite": SPARK, "width": size, "height": size}})
        lag = 0.05 * k
        bones_anim[name] = {"translate": [key(0, x=0, y=0), key(lag, x=0, y=0, curve=EASE),
                                          key(lag + sweep, x=BAR_W, y=0), key(period, x=BAR_W, y=0)]}
        peak = round(1 - 0.16 * k, 2)
        slots_anim[name] = {"alpha": [key(0, value=0), key(lag + 0.08, value=peak), key(lag + sweep - 0.1, value=peak),
                                      key(lag + sweep, value=0), key(period, value=0)]}
    return {"name": "task_trail", "bones": bones, "slots": slots,
            "animations": {"trail": {"duration": period, "bones": bones_anim, "slots": slots_anim}}}


BURST_PIECES = 10


def task_burst():
    bones = [{"name": "root"}, {"name": "ring", "parent": "root"}]
    slots = [{"name": "ring", "bone": "ring", "order": 0, "color": "ffe082ff",
              "part": {"shape": "sprite", "sprite": "rewards/fx/ring", "width": 160, "height": 160}}]
    bones_anim = {"ring": {"scale": [key(0, x=0.2, y=0.2, curve=OUT), key(0.6, x=2.0, y=2.0)]}}
    slots_anim = {"ring": {"alpha": [key(0, value=1), key(0.6, value=0)]}}
    for k in range(BURST_PIECES):
        a = 2 * math.pi * k / BURST_PIECES + 0.3
        coin = k % 3 == 0
        name = f"piece{k}"
        bones.append({"name": name, "parent": "root"})
        slots.append({"name": name, "bone": name, "order": 1, "color": "ffffff00",
                      "part": {"shape": "sprite", "sprite": "icon/coin" if coin else "ui/star/filled",
                               "width": 34 if coin else 30, "height": 34 if coin else 30}})
        far = 130 + 25 * (k % 2)
        bones_anim[name] = {
            "translate": [key(0, x=0, y=0, curve=OUT),
                          key(0.55, x=round(math.cos(a) * far, 2), y=round(math.sin(a) * far, 2)),
                          key(0.9, x=round(math.cos(a) * far, 2), y=round(math.sin(a) * far - 40, 2))],
            "rotate": [key(0, angle=0), key(0.9, angle=200 if k % 2 else -200)],
            "scale": [key(0, x=0.4, y=0.4), key(0.2, x=1.1, y=1.1), key(0.9, x=0.7, y=0.7)]}
        slots_anim[name] = {"alpha": [key(0, value=1), key(0.6, value=1), key(0.9, value=0)]}
    return {"name": "task_burst", "bones": bones, "slots": slots,
            "animations": {"burst": {"duration": 0.9, "bones": bones_anim, "slots": slots_anim}}}


BADGE_RAYS = 8


def store_badge():
    bones = [{"name": "root"}, {"name": "rays", "parent": "root"}]
    slots = []
    for k in range(BADGE_RAYS):
        slots.append({"name": f"ray{k}", "bone": "rays", "order": 0, "color": "fff3b0a0",
                      "part": {"shape": "sprite", "sprite": "rewards/fx/ray", "width": 40, "height": 90,
                               "pivot": [0.5, 0], "rotation": round(360 * k / BADGE_RAYS, 2)}})
    spots = [(40, 38), (-44, -30), (-36, 44)]
    anim_slots = {}
    for i, (x, y) in enumerate(spots):
        bones.append({"name": f"spark{i}", "parent": "root", "x": x, "y": y})
        slots.append({"name": f"spark{i}", "bone": f"spark{i}", "order": 1, "color": "ffffff00",
                      "part": {"shape": "sprite", "sprite": SPARK, "width": 26, "height": 26}})
        anim_slots[f"spark{i}"] = {"alpha": sparkle_alpha(0.3 + 0.9 * i, 3.0)}
    return {"name": "store_badge", "bones": bones, "slots": slots,
            "animations": {"idle": {"duration": 3.0,
                                    "bones": {"rays": {"rotate": [key(0, angle=0), key(3.0, angle=-45)],
                                                       "scale": [key(0, x=1, y=1, curve=EASE),
                                                                 key(1.5, x=1.12, y=1.12, curve=EASE),
                                                                 key(3.0, x=1, y=1)]}},
                                    "slots": anim_slots}}}


def store_piggy():
    bones = [{"name": "root"}, {"name": "piggy", "parent": "root", "y": -50},
             {"name": "coin", "parent": "root", "x": 0, "y": 70}]
    slots = [{"name": "coin", "bone": "coin", "order": 0, "color": "ffffff00",
              "part": {"shape": "sprite", "sprite": "icon/coin", "width": 38, "height": 38}},
             {"name": "piggy", "bone": "piggy", "order": 1,
              "part": {"shape": "sprite", "sprite": "store/piggy", "width": 130, "height": 110, "pivot": [0.5, 0]}}]
    idle = {"duration": 2.4,
            "bones": {"piggy": {"rotate": [key(0, angle=-3, curve=EASE), key(1.2, angle=3, curve=EASE),
                                           key(2.4, angle=-3)]}},
            "slots": {"coin": {"alpha": [key(0, value=0)]}}}
    fill = {"duration": 0.7,
            "bones": {"coin": {"translate": [key(0, x=0, y=30, curve=[0.5, 0, 1, 1]), key(0.3, x=0, y=-40)],
                               "rotate": [key(0, angle=0), key(0.3, angle=180)]},
                      "piggy": {"scale": [key(0, x=1, y=1), key(0.3, x=1, y=1), key(0.4, x=1.12, y=0.86),
                                          key(0.55, x=0.95, y=1.06), key(0.7, x=1, y=1)]}},
            "slots": {"coin": {"alpha": [key(0, value=1), key(0.28, value=1), key(0.32, value=0)]}}}
    return {"name": "store_piggy", "bones": bones, "slots": slots,
            "animations": {"idle": idle, "fill": fill},
            "mixes": [{"from": "fill", "to": "idle", "duration": 0.15}]}


REWARD_PANEL_FILES = {"free_joker.json": free_joker, "task_stamp.json": task_stamp,
                      "task_light.json": task_light, "task_trail.json": task_trail, "task_burst.json": task_burst,
                      "store_badge.json": store_badge, "store_piggy.json": store_piggy}


FILES = {"spin_button.json": spin_button, "wheel_lights.json": wheel_lights, "jackpot_pot.json": jackpot_pot}
FILES.update(PYRAMID_MAP_FILES)
FILES.update(REWARD_PANEL_FILES)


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
