#!/usr/bin/env python3
"""Writes the hero, pick-up and skill-figure rigs into content/rigs/ from heroes.py.

    python3 tools/rig_gallery/make_rigs.py [name...]

Then look at them: SDL_VIDEODRIVER=offscreen build/<dir>/tools/rig_gallery --out rigs.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figures import FIGURES  # noqa: E402
from heroes import HEROES  # noqa: E402
from items import ITEMS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main(names):
    every = {**HEROES, **ITEMS, **FIGURES}
    for name in names or sorted(every):
        path = os.path.join(ROOT, "content", "rigs", name + ".json")
        every[name]().write(path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
