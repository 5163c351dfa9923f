#!/usr/bin/env python3
"""Writes the boss rigs and their shots into content/rigs/.

    python3 tools/rig_gallery/make_boss_rigs.py [name...]

Then look at them: SDL_VIDEODRIVER=offscreen build/<dir>/tools/rig_gallery --only boss_horseman --out sheet.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import boss_horseman  # noqa: E402
import boss_lilith  # noqa: E402
import boss_medusa  # noqa: E402
import boss_shots  # noqa: E402
import boss_slender  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MODULES = [boss_horseman, boss_medusa, boss_slender, boss_lilith, boss_shots]


def main(names):
    every = {}
    for m in MODULES:
        every.update(m.BOSS)
    for name in names or sorted(every):
        path = os.path.join(ROOT, "content", "rigs", name + ".json")
        every[name]().write(path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
