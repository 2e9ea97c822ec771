#!/usr/bin/env python3
"""The include check of the layers: a module may include its own headers and those of the modules it is
built on (its DEPS, followed through), never a higher layer's; nothing in engine/ includes a game folder.

The layers come from the build (module_layers.txt, written by CMake: "name|dirs|deps|recurse" a line, in
the order of building). Usage:
    check_layers.py --layers build/dev/module_layers.txt --root .    # checks the tree
    check_layers.py --self-test                                      # its own table of cases
"""
import argparse
import os
import re
import sys

GAME_FOLDERS = ("foundation", "localisation", "store", "rewards", "match", "levelscene", "pyramid", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class Module:
    def __init__(self, name, dirs, deps, recurse):
        self.name, self.dirs, self.deps, self.recurse = name, dirs, deps, recurse

    def holds(self, path):
        folder = os.path.dirname(path)
        for d in self.dirs:
            if folder == d or (self.recurse and folder.startswith(d + "/")):
                return True
        return False


def read_layers(text):
    modules = []
    for line in text.splitlines():
        if not line.strip():
            continue
        name, dirs, deps, recurse = line.split("|")
        modules.append(Module(name, [d for d in dirs.split(",") if d], [d for d in deps.split(",") if d],
                              recurse == "1"))
    return modules


def module_of(modules, path):
    """The module whose folders hold the file; the most specific folder wins."""
    best, depth = None, -1
    for m in modules:
        if m.holds(path):
            d = max(len(x) for x in m.dirs if os.path.dirname(path) == x or os.path.dirname(path).startswith(x + "/"))
            if d > depth:
                best, depth = m, d
    return best


def below(modules):
    """For each module, every module it is built on (its deps, followed through)."""
    by_name = {m.name: m for m in modules}
    result = {}

    def walk(name, seen):
        for dep in by_name[name].deps if name in by_name else []:
            if dep not in seen:
                seen.add(dep)
                walk(dep, seen)
        return seen

    for m in modules:
        result[m.name] = walk(m.name, set())
    return result


def verdict(modules, deps_below, includer, included):
    """None when the include is allowed, else the reason it is wrong."""
    if includer.startswith("engine/") and included.split("/")[0] in GAME_FOLDERS:
        return "the engine includes the game"
    src, dst = module_of(modules, includer), module_of(modules, included)
    if src is None:
        return None  # not a module's file (tests, tools, app/main.cpp)
    if dst is None:
        return "%s includes a file of no module below it" % src.name
    if dst is src or dst.name in deps_below[src.name]:
        return None
    return "%s includes %s, a module it is not built on" % (src.name, dst.name)


def check_tree(modules, root):
    deps_below = below(modules)
    wrong = []
    for m in modules:
        for d in m.dirs:
            folder = os.path.join(root, d)
            for dirpath, dirnames, filenames in os.walk(folder):
                if not m.recurse:
                    dirnames[:] = []
                for f in sorted(filenames):
                    if not f.endswith((".h", ".cpp")):
                        continue
                    path = os.path.relpath(os.path.join(dirpath, f), root)
                    if module_of(modules, path) is not m:
                        continue
                    with open(os.path.join(root, path), encoding="utf-8") as text:
                        for number, line in enumerate(text, 1):
                            match = INCLUDE.match(line)
                            if not match or not os.path.exists(os.path.join(root, match.group(1))):
                                continue  # a library's header
                            why = verdict(modules, deps_below, path, match.group(1))
                            if why:
                                wrong.append("%s:%d: #include \"%s\": %s" % (path, number, match.group(1), why))
    return wrong


# A small build's layers and the includes that must pass or fail against them.
SELF_TEST_LAYERS = """engine_core|engine/core,engine/time||0
engine_render|engine/render|engine_core|0
engine||engine_core,engine_render|0
foundation|foundation|engine|1
store_bridge|store,store/prefabs|foundation|0
rewards|rewards|foundation,store_bridge|1
store|store/shops,store/notify|store_bridge,rewards|1
match|match|foundation,rewards,store|1
"""
SELF_TEST_CASES = [
    # includer, included, wrong?
    ("engine/render/sprite.cpp", "engine/core/scene.h", False),
    ("engine/render/sprite.cpp", "engine/time/time.h", False),
    ("engine/core/scene.cpp", "engine/render/sprite.h", True),      # a lower engine module up
    ("engine/core/scene.cpp", "foundation/core/event.h", True),     # the engine includes the game
    ("engine/render/sprite.cpp", "match/card.h", True),
    ("foundation/data/level_data_manager.cpp", "engine/render/sprite.h", False),
    ("foundation/data/level_data_manager.cpp", "store/system_porting.h", True),
    ("foundation/data/gift_data.h", "store/timer_gift_icon.h", True),
    ("foundation/data/data_manager_coins.cpp", "store/extra_coins.h", True),
    ("store/system_porting.cpp", "foundation/data/level_data_manager.h", False),
    ("store/system_porting.cpp", "store/prefabs/store_prefabs.h", False),
    ("store/system_porting.cpp", "store/shops/panel_gold_shop.h", True),  # the bridge is below the shops
    ("store/shops/panel_gold_shop.cpp", "store/system_porting.h", False),
    ("store/shops/prefabs/shop_prefabs.cpp", "rewards/lives/lives_model.h", False),
    ("rewards/lives/lives_model.cpp", "store/notify/system_notify.h", True),
    ("rewards/lives/lives_model.cpp", "match/card.h", True),
    ("match/board/corvane.cpp", "rewards/lives/lives_model.h", False),
    ("match/board/corvane.cpp", "tests/support/headless_world.h", True),  # no module's file
    ("tests/match/board_test.cpp", "match/board/corvane.h", False),  # tests are no layer
]


def self_test():
    modules = read_layers(SELF_TEST_LAYERS)
    deps_below = below(modules)
    failed = 0
    # A tree with one wrong include is caught, at its line.
    import tempfile
    with tempfile.TemporaryDirectory() as root:
        files = {"engine/core/scene.h": '#include "engine/time/time.h"\n#include "foundation/core/event.h"\n',
                 "engine/time/time.h": "", "foundation/core/event.h": '#include "engine/core/scene.h"\n'}
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        wrong = check_tree(modules, root)
        if len(wrong) != 1 or not wrong[0].startswith("engine/core/scene.h:2:"):
            failed += 1
            print("FAIL: the tree check found %s" % wrong)
    for includer, included, wrong in SELF_TEST_CASES:
        why = verdict(modules, deps_below, includer, included)
        if bool(why) != wrong:
            failed += 1
            print("FAIL: %s including %s should be %s, is %s" %
                  (includer, included, "wrong" if wrong else "allowed", why or "allowed"))
    print("%d of %d cases as expected" % (len(SELF_TEST_CASES) - failed, len(SELF_TEST_CASES)))
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--layers")
    parser.add_argument("--root", default=".")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.layers:
        parser.error("--layers is needed")
    with open(args.layers, encoding="utf-8") as f:
        modules = read_layers(f.read())
    wrong = check_tree(modules, args.root)
    for line in wrong:
        print(line)
    print("%d include(s) against the layers" % len(wrong))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
