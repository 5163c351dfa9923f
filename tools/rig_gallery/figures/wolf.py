"""A wolf of Worgen's pack (FEAST): lean and grey, low to the ground, a bushy tail; four legs that gallop."""
import math

from anims import sampled
from riglib import Rig, cap, circ, ell, poly

GREY, PALE, DARK, EYE, NOSE = "#8A9096", "#C4C9CE", "#5A6066", "#FFD24A", "#1A1A1E"
FAR = "#A0A4AC"  # tint of the far legs


def skeleton():
    rig = Rig("wolf")
    rig.bone("body", "root", -0.32, 0.52, 0, 0.62)
    rig.bone("chest", "body", 0.28, 0.53, 8, 0.1)
    rig.bone("neck", "chest", 0.3, 0.58, 38, 0.2)
    rig.bone("head", "neck", 0.45, 0.7, -18, 0.3)
    rig.bone("tail1", "body", -0.36, 0.58, 165, 0.2)
    rig.bone("tail2", "tail1", -0.55, 0.63, 185, 0.22)
    for side, dx in (("B", -0.05), ("F", 0.0)):
        rig.bone("front" + side + "1", "chest", 0.24 + dx, 0.46, 268, 0.23)
        rig.bone("front" + side + "2", "front" + side + "1", 0.232 + dx, 0.23, 272, 0.21)
        rig.bone("back" + side + "1", "body", -0.27 + dx, 0.47, 292, 0.22)
        rig.bone("back" + side + "2", "back" + side + "1", -0.19 + dx, 0.27, 250, 0.25)
    return rig


def leg(rig, side, tint):
    for part in ("front", "back"):
        upper, lower = f"{part}{side}1", f"{part}{side}2"
        a = rig.world[upper][:2]
        k = rig.world[lower][:2]
        ang = math.radians(rig.world[lower][2])
        ln = 0.21 if part == "front" else 0.25
        p = (k[0] + ln * math.cos(ang), k[1] + ln * math.sin(ang))
        rig.slot(upper, upper, cap(a, k, 0.12 if part == "front" else 0.15, GREY), colour=tint)
        rig.slot(lower, lower, cap(k, p, 0.075, GREY), colour=tint)
        rig.slot(lower + "paw", lower, ell(p[0] + 0.04, p[1] - 0.005, 0.12, 0.06, DARK), colour=tint)


def build():
    rig = skeleton()
    rig.events = {"footstep": {}}
    for i, n in enumerate(("tail1", "tail2")):
        x, y, a = rig.world[n]
        c = (x + 0.11 * math.cos(math.radians(a)), y + 0.11 * math.sin(math.radians(a)))
        rig.slot(n, n, ell(c[0], c[1], 0.26, 0.11 - 0.02 * i, GREY if i == 0 else PALE, rotation=a + 8))
    leg(rig, "B", FAR)
    rig.layers("body", "body", [
        ell(-0.04, 0.53, 0.8, 0.3, GREY),
        ell(0.0, 0.44, 0.5, 0.12, PALE, rim=False),
    ])
    rig.slot("chest", "chest", ell(0.25, 0.52, 0.36, 0.36, GREY))
    rig.slot("neck", "neck", cap((0.3, 0.58), (0.44, 0.7), 0.2, GREY))
    rig.layers("head", "head", [
        ell(0.47, 0.7, 0.24, 0.2, GREY),
        poly([(0.5, 0.76), (0.75, 0.66), (0.77, 0.62), (0.72, 0.6), (0.5, 0.62)], PALE),
        poly([(0.52, 0.62), (0.72, 0.6), (0.68, 0.57), (0.53, 0.58)], DARK, rim=False),
        poly([(0.38, 0.76), (0.4, 0.92), (0.48, 0.79)], GREY),
        poly([(0.41, 0.79), (0.42, 0.87), (0.46, 0.8)], DARK, rim=False, outline=False),
        circ(0.77, 0.645, 0.026, NOSE, rim=False),
    ])
    rig.slot("eye", "head", {"open": circ(0.56, 0.72, 0.022, EYE, rim=False)}, setup="open")
    leg(rig, "F", None)
    motion(rig)
    return rig


def legs(a, T, phase, swing, bend):
    """A gallop: front and back pairs swing half a stride apart, the far leg of each pair a little later."""
    w = 2 * math.pi / T
    for part, off in (("front", 0.0), ("back", 0.5)):
        for side, lag in (("F", 0.0), ("B", 0.12)):
            ph = (off + lag + phase) * T
            a.rot(f"{part}{side}1", sampled(T, lambda t, ph=ph: swing * math.cos(w * (t + ph)), 12))
            a.rot(f"{part}{side}2", sampled(T, lambda t, ph=ph: -bend * max(0.0, math.sin(w * (t + ph))), 12))


def motion(rig):
    T = 0.36
    r = rig.anim("Run", T)
    legs(r, T, 0, 42, 55)
    r.rot("body", sampled(T, lambda t: 5 * math.sin(2 * math.pi * t / T), 8))
    r.move("body", [(t, 0.0, 0.05 * math.sin(2 * math.pi * t / T + 0.6), c) for t, _, c in sampled(T, float, 8)])
    r.rot("head", sampled(T, lambda t: -6 * math.sin(2 * math.pi * t / T), 8))
    for i, n in enumerate(("tail1", "tail2")):
        r.rot(n, sampled(T, lambda t, i=i: 10 * math.sin(2 * math.pi * t / T - 0.8 * i), 8))
    r.event(0.0, "footstep")

    j = rig.anim("Jump", 0.4)
    for bone, v in (("body", 16), ("head", -8), ("frontF1", 55), ("frontB1", 48), ("frontF2", -30), ("frontB2", -30),
                    ("backF1", -45), ("backB1", -40), ("backF2", 20), ("backB2", 20), ("tail1", 18)):
        j.rot(bone, [(0, 0), (0.12, v), (0.4, v * 0.8)])

    d = rig.anim("DoubleJump", 0.36)
    for bone, v in (("body", -8), ("head", 10), ("frontF1", 70), ("frontB1", 64), ("backF1", -60), ("backB1", -55),
                    ("tail1", -10), ("tail2", 20)):
        d.rot(bone, [(0, 0), (0.1, v), (0.36, v)])
    d.scale("body", [(0, 1, 1), (0.1, 1.08, 0.94), (0.36, 1.04, 0.97)])

    f = rig.anim("Fall", 0.5)
    for bone, v in (("body", -14), ("head", 12), ("frontF1", 30), ("frontB1", 26), ("frontF2", 10),
                    ("backF1", -20), ("backB1", -16), ("tail1", 25)):
        f.rot(bone, [(0, 0), (0.2, v), (0.5, v)])

    i = rig.anim("idle", 1.0)
    i.scale("body", [(0, 1, 1), (0.5, 1.0, 1.04), (1.0, 1, 1)])
    i.rot("tail1", sampled(1.0, lambda t: 8 * math.sin(2 * math.pi * t), 8))
    rig.mix("Run", "Jump", 0.04)
    rig.mix("Jump", "Fall", 0.2)
    rig.mix("Fall", "Run", 0.06)
