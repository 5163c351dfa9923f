"""Thor's storm cloud, brought by WRATH: a dark cloud with a lit underside."""
from riglib import Rig, circ, ell, hexa

CLOUD, CLOUD_DARK, UNDERLIT, FLASH = "#3A4150", "#232833", "#8FB8E8", "#DDF4FF"


def build():
    """A dark cloud about 5 units wide, centred on the origin, its ragged underside lit from within."""
    rig = Rig("storm_cloud")
    rig.bone("cloud", "root", 0, 0, 0, 0.1)
    rig.bone("under", "cloud", 0, -0.45, 0, 0.1)
    rig.slot("shadow", "cloud", ell(0.1, 0.15, 5.6, 2.2, hexa(CLOUD_DARK, 0.5), outline=False, rim=False))
    puffs = ((-1.9, -0.1, 0.55), (-1.2, 0.3, 0.8), (-0.3, 0.7, 0.95), (0.7, 0.55, 0.85), (1.5, 0.2, 0.7),
             (2.2, -0.15, 0.45), (-0.6, 0.05, 0.8), (0.6, 0.0, 0.8))
    for i, (x, y, r) in enumerate(puffs):
        rig.slot(f"puff{i}", "cloud", circ(x, y, r, CLOUD, outline=False))
    # the underside: a row of low lumps, lit from below
    for i, (x, w) in enumerate(((-1.8, 0.9), (-0.9, 1.2), (0.15, 1.3), (1.2, 1.1), (2.0, 0.7))):
        rig.slot(f"belly{i}", "under", ell(x, -0.25 - 0.05 * (i % 2), w, 0.55, CLOUD_DARK, outline=False, rim=False))
        rig.slot(f"lit{i}", "under", ell(x, -0.42 - 0.05 * (i % 2), w * 0.8, 0.2, hexa(UNDERLIT, 0.8),
                                         outline=False, rim=False))
    rig.slot("flash", "under", {"flash": ell(0.1, -0.45, 3.4, 0.3, hexa(FLASH, 0.9), outline=False, rim=False)},
             setup=None)
    a = rig.anim("idle", 1.6)
    a.scale("cloud", [(0, 1, 1), (0.8, 1.03, 0.97), (1.6, 1, 1)])
    for i in range(5):
        t0 = 0.3 * i
        a.color(f"lit{i}", [(0, "#FFFFFFB0"), (min(t0 + 0.2, 1.6), "#FFFFFFFF"), (min(t0 + 0.5, 1.6), "#FFFFFF80"),
                            (1.6, "#FFFFFFB0")])
    a.show("flash", [(0, None), (0.2, "flash"), (0.28, None), (1.15, "flash"), (1.2, None)])
    return rig
