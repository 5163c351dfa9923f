"""Raven's ghost ship, called up by GHOSTSHIP: a translucent green-white galleon with tattered sails."""
from riglib import Rig, circ, ell, hexa, poly, rect

GHOST, GHOST_DARK, SAIL, LANTERN = "#7FD8AE", "#2F6B55", "#D8F5E6", "#D8FFB0"


def tattered_sail(x0, x1, y0, y1, colour, tears):
    """A square sail whose lower edge is torn into `tears` ragged points."""
    pts = [(x0, y1), (x1, y1)]
    for i in range(tears, -1, -1):
        f = i / tears
        x = x0 + (x1 - x0) * f
        pts.append((x, y0 + (0.0 if i % 2 == 0 else 0.3 + 0.12 * (i % 3))))
    return poly(pts, colour)


def build():
    """A translucent green-white galleon about 4 units long, keel at the origin, bow to +x."""
    rig = Rig("ghost_ship")
    rig.bone("hull", "root", 0, 0.4, 0, 0.1)
    rig.bone("mastA", "hull", -0.6, 1.1, 90, 2.2)
    rig.bone("mastB", "hull", 0.7, 1.1, 90, 1.9)
    rig.bone("sailA", "mastA", -0.6, 3.0, 0, 0.1)
    rig.bone("sailB", "mastB", 0.7, 2.7, 0, 0.1)
    rig.bone("wake", "root", -1.9, 0.25, 0, 0.1)
    hull = hexa(GHOST, 0.78)
    rig.slot("glow", "hull", ell(0, 1.3, 4.8, 3.4, hexa(GHOST, 0.14), outline=False, rim=False))
    rig.slot("hull", "hull", poly([(-2.0, 1.2), (-1.9, 0.55), (-1.4, 0.05), (1.3, 0.05), (1.9, 0.6), (2.3, 1.25),
                                   (1.6, 1.1), (-1.2, 1.1)], hull))
    rig.slot("stern", "hull", poly([(-2.0, 1.2), (-1.2, 1.1), (-1.25, 1.55), (-2.05, 1.6)], hull))
    rig.slot("rail", "hull", rect(0.1, 1.12, 3.3, 0.06, hexa(SAIL, 0.7), outline=False, rim=False))
    for i, x in enumerate((-1.1, -0.5, 0.1, 0.7)):
        rig.slot(f"port{i}", "hull", circ(x, 0.72, 0.09, hexa(LANTERN, 0.9), outline=False, rim=False))
    rig.slot("mastA", "mastA", rect(-0.6, 2.2, 0.09, 2.2, hexa(GHOST_DARK, 0.8), rim=False))
    rig.slot("mastB", "mastB", rect(0.7, 2.05, 0.08, 1.9, hexa(GHOST_DARK, 0.8), rim=False))
    rig.slot("bowsprit", "hull", poly([(1.9, 1.15), (2.9, 1.6), (2.92, 1.55), (1.95, 1.05)],
                                      hexa(GHOST_DARK, 0.8), rim=False))
    sail = hexa(SAIL, 0.62)
    rig.slot("sailA", "sailA", tattered_sail(-1.25, 0.05, 1.55, 2.95, sail, 6))
    rig.slot("sailB", "sailB", tattered_sail(0.15, 1.25, 1.5, 2.65, sail, 5))
    rig.slot("jib", "mastB", poly([(0.78, 2.6), (2.7, 1.62), (0.82, 1.45), (1.2, 1.8), (0.9, 1.9)], sail))
    rig.slot("flag", "mastA", poly([(-0.6, 3.3), (-0.1, 3.2), (-0.3, 3.12), (-0.05, 3.02), (-0.6, 3.06)],
                                   hexa(LANTERN, 0.8), rim=False))
    rig.slot("lantern", "hull", circ(2.25, 1.35, 0.1, hexa(LANTERN, 0.95), outline=False, rim=False))
    rig.slot("foam", "wake", ell(-1.9, 0.2, 0.9, 0.22, hexa(SAIL, 0.55), outline=False, rim=False))

    a = rig.anim("appear", 0.6)
    a.scale("hull", [(0, 0.2, 0.2, "easeOut"), (0.45, 1.06, 1.06), (0.6, 1, 1)])
    a.move("hull", [(0, 0, -0.8, "easeOut"), (0.45, 0, 0.08), (0.6, 0, 0)])
    for s in ("hull", "stern", "sailA", "sailB", "jib", "glow"):
        a.color(s, [(0, "#FFFFFF00"), (0.4, "#FFFFFFFF")])
    m = rig.anim("move", 1.2)
    m.move("hull", [(0, 0, 0), (0.6, 0, 0.12), (1.2, 0, 0)])
    m.rot("hull", [(0, -2), (0.6, 2), (1.2, -2)])
    m.scale("sailA", [(0, 1, 1), (0.6, 1.06, 0.97), (1.2, 1, 1)])
    m.scale("sailB", [(0.3, 1, 1), (0.9, 1.06, 0.97), (1.2, 1.02, 0.99)])
    m.color("glow", [(0, "#FFFFFFC0"), (0.6, "#FFFFFFFF"), (1.2, "#FFFFFFC0")])
    m.scale("wake", [(0, 1, 1), (0.3, 1.25, 0.8), (0.6, 1, 1), (0.9, 1.25, 0.8), (1.2, 1, 1)])
    return rig
