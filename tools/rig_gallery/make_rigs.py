#!/usr/bin/env python3
"""Writes the figure rigs into content/rigs/: one file per figure in figures/, named after the rig it makes
(figures/kenshin.py -> content/rigs/kenshin.json), each with a build() that returns the Rig. A new figure is a
new file there; nothing else needs editing.

    python3 tools/rig_gallery/make_rigs.py [name...]

Then look at them: SDL_VIDEODRIVER=offscreen build/<dir>/tools/rig_gallery --out rigs.png
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FIGURES = os.path.join(HERE, "figures")


def figures():
    names = sorted(f[:-3] for f in os.listdir(FIGURES) if f.endswith(".py") and not f.startswith("_"))
    return {name: importlib.import_module("figures." + name).build for name in names}


def main(names):
    every = figures()
    unknown = [n for n in names if n not in every]
    if unknown:
        sys.exit("no figure named " + ", ".join(unknown) + " in " + os.path.relpath(FIGURES, ROOT))
    for name in names or sorted(every):
        path = os.path.join(ROOT, "content", "rigs", name + ".json")
        every[name]().write(path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
