#!/usr/bin/env python3
"""Writes the enemy, trap and arrow rigs into content/rigs/.

    python3 content/enemies/make_enemy_rigs.py [name...]

Rigs are drawn facing +x with their feet on y = 0; the enemy templates mirror them to face the hero.
Every enemy has "idle" (loop), "attack" (with "eventAttack", and "eventEndAttack" for melee) and "death"
(ends lying down and faded out). Look at them afterwards:
    SDL_VIDEODRIVER=offscreen build/<dir>/tools/rig_gallery --only enemy_chopper --out sheet.png
"""
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "rig_gallery"))
from riglib import Rig, cap, circ, crescent, ell, flame, poly, rect  # noqa: E402

WHITE = "#FFFFFF"


# ---------------------------------------------------------------- helpers

def sampled(duration, f, n=12, curve="linear"):
    return [(duration * i / n, f(duration * i / n), curve) for i in range(n + 1)]


def wave(a, bone, amp, period, phase=0.0, base=0.0, n=12):
    a.rot(bone, sampled(a.duration, lambda t: base + amp * math.sin(2 * math.pi * (t / period - phase)), n))


def fade_out(a, rig, t0, t1):
    """Every slot fades to nothing between t0 and t1 (the body is gone once the death has played)."""
    for s in rig.slots:
        a.color(s["name"], [(t0, WHITE + "FF"), (t1, WHITE + "00")])


def bone_end(rig, bone, length):
    x, y, ang = rig.world[bone]
    return (x + length * math.cos(math.radians(ang)), y + length * math.sin(math.radians(ang)))


def two_bone_ik(shoulder, l1, l2, target, bend=1):
    """World angles of a two-bone limb from `shoulder` reaching `target`; bend +1 or -1 picks the elbow."""
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 1e-4)
    base = math.degrees(math.atan2(dy, dx))
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a1 = base + bend * math.degrees(math.acos(max(-1, min(1, cos_a))))
    ex = shoulder[0] + l1 * math.cos(math.radians(a1))
    ey = shoulder[1] + l1 * math.sin(math.radians(a1))
    a2 = math.degrees(math.atan2(target[1] - ey, target[0] - ex))
    return a1, a2


def ik_offsets(rig, b1, b2, target, bend=1):
    """Rotation offsets (b1, b2) that put the end of b2 on `target`, with b1's parent at rest."""
    l1, l2 = rig.length[b1], rig.length[b2]
    a1, a2 = two_bone_ik(rig.world[b1][:2], l1, l2, target, bend)
    s1, s2 = rig.world[b1][2], rig.world[b2][2]
    return norm(a1 - s1), norm((a2 - a1) - (s2 - s1))


def norm(a):
    while a > 180:
        a -= 360
    while a < -180:
        a += 360
    return a


class EnemyRig(Rig):
    """A rig that remembers bone lengths (for the limb solver)."""

    def __init__(self, name, melee=True):
        super().__init__(name)
        self.length = {}
        self.events = {"eventAttack": {}, "eventEndAttack": {}} if melee else {"eventAttack": {}}

    def bone(self, name, parent, x, y, angle, length=0.1):
        super().bone(name, parent, x, y, angle, length)
        self.length[name] = length

    def limb(self, name, parent, start, angles, lengths):
        """Bones name1, name2 from `start` at world `angles`; returns the joint points."""
        pts, p, par = [start], start, parent
        for i, (ang, ln) in enumerate(zip(angles, lengths), 1):
            self.bone(f"{name}{i}", par, p[0], p[1], ang, ln)
            p = bone_end(self, f"{name}{i}", ln)
            pts.append(p)
            par = f"{name}{i}"
        return pts

    def joints(self, name):
        """The start, joint and end of the two-bone limb name1, name2."""
        end = bone_end(self, f"{name}2", self.length[f"{name}2"])
        return self.world[f"{name}1"][:2], self.world[f"{name}2"][:2], end

    def limb_slots(self, name, w1, w2, tint, tint2=None):
        """Capsules along both bones of the limb name1, name2 (the second in `tint2`); returns its joints."""
        a, b, c = self.joints(name)
        self.slot(f"{name}1", f"{name}1", cap(a, b, w1, tint))
        self.slot(f"{name}2", f"{name}2", cap(b, c, w2, tint2 or tint))
        return a, b, c


def pose(a, keys, curve="easeInOut"):
    """keys: list of (time, {bone: angle | ('move', x, y) | ('scale', sx, sy)}); missing values hold."""
    bones = {}
    for _, p in keys:
        for b, v in p.items():
            kind = v[0] if isinstance(v, tuple) else "rot"
            bones.setdefault((b, kind), None)
    for (b, kind) in bones:
        last = {"rot": 0.0, "move": (0.0, 0.0), "scale": (1.0, 1.0)}[kind]
        out = []
        for t, p in keys:
            v = p.get(b)
            if v is not None and (isinstance(v, tuple) and v[0] == kind or kind == "rot" and not isinstance(v, tuple)):
                last = v[1:] if isinstance(v, tuple) else v
            out.append((t,) + (tuple(last) if isinstance(last, tuple) else (last,)) + (curve,))
        if kind == "rot":
            a.rot(b, out)
        elif kind == "move":
            a.move(b, out)
        else:
            a.scale(b, out)


def along(rig, bone, pts):
    """World points from (u along the bone, v to its left) in the bone's setup frame."""
    x, y, ang = rig.world[bone]
    c, sn = math.cos(math.radians(ang)), math.sin(math.radians(ang))
    return [(x + u * c - v * sn, y + u * sn + v * c) for u, v in pts]


# ---------------------------------------------------------------- Blazer: a small fire imp

def blazer():
    RED, DARK, CORE, FLAME, FLAME2 = "#E4572E", "#B23A1B", "#FFC93C", "#FF8C1A", "#FFD23F"
    rig = EnemyRig("enemy_blazer")
    rig.bone("hip", "root", 0, 0.42, 0, 0.1)
    rig.bone("body", "hip", 0, 0.42, 90, 0.36)
    rig.bone("head", "body", 0.04, 0.76, 90, 0.3)
    for i, (x, y, ang) in enumerate(((-0.1, 1.0, 120), (0.02, 1.05, 95), (0.14, 1.0, 70)), 1):
        rig.bone(f"hair{i}", "head", x, y, ang, 0.2)
    rig.limb("tail", "hip", (-0.14, 0.4), (200, 150), (0.2, 0.18))
    rig.limb("armB", "body", (-0.04, 0.68), (250, 290), (0.16, 0.14))
    rig.limb("armF", "body", (0.1, 0.68), (290, 330), (0.16, 0.14))
    rig.limb("legB", "hip", (-0.07, 0.4), (262, 275), (0.2, 0.18))
    rig.limb("legF", "hip", (0.08, 0.4), (275, 268), (0.2, 0.18))
    rig.bone("burst", "armF2", *bone_end(rig, "armF2", 0.14), 0, 0.1)

    t2 = bone_end(rig, "tail2", 0.18)
    rig.bone("tailTip", "tail2", t2[0], t2[1] - 0.03, 90, 0.1)
    rig.limb_slots("tail", 0.06, 0.05, DARK)
    rig.slot("tailFlame", "tailTip", flame((t2[0] - 0.02, t2[1] - 0.03), 0.2, 0.12, 0.04, FLAME))
    rig.limb_slots("armB", 0.09, 0.08, DARK)
    for side, tint in (("B", DARK), ("F", RED)):
        f = rig.limb_slots(f"leg{side}", 0.12, 0.1, tint)[2]
        rig.slot(f"foot{side}", f"leg{side}2", ell(f[0] + 0.05, f[1] + 0.02, 0.2, 0.09, tint))
        if side == "B":
            rig.slot("body", "body", ell(0.02, 0.56, 0.48, 0.5, RED))
            rig.slot("belly", "body", ell(0.08, 0.52, 0.26, 0.3, CORE, rim=False))
    for i in (1, 2, 3):
        x, y, ang = rig.world[f"hair{i}"]
        lean = 0.1 * math.cos(math.radians(ang))
        rig.slot(f"hair{i}", f"hair{i}", flame((x, y - 0.06), 0.34 if i == 2 else 0.26, 0.18, lean, FLAME))
        rig.slot(f"hairCore{i}", f"hair{i}", flame((x, y - 0.04), 0.2 if i == 2 else 0.15, 0.09, lean * 0.6, FLAME2,
                                                 outline=False, rim=False))
    rig.slot("ear", "head", poly([(-0.1, 0.94), (-0.32, 1.04), (-0.12, 0.84)], RED))
    rig.slot("head", "head", ell(0.05, 0.9, 0.42, 0.36, RED))
    rig.slot("horn", "head", poly([(0.08, 1.04), (0.16, 1.16), (0.15, 1.02)], "#5A1A0A"))
    rig.slot("eye", "head", {"open": ell(0.17, 0.93, 0.1, 0.08, "#FFF3B0", rim=False),
                             "shut": rect(0.17, 0.92, 0.1, 0.02, "#3A1208", outline=False, rim=False)}, setup="open")
    rig.slot("pupil", "head", circ(0.19, 0.93, 0.024, "#2A0A00", outline=False, rim=False))
    rig.slot("grin", "head", poly([(0.14, 0.83), (0.25, 0.85), (0.21, 0.8)], "#7A1E0C", outline=False, rim=False))
    bx, by = rig.world["burst"][:2]
    rig.slot("burst", "burst", {"fire": poly([(bx + x, by + y) for x, y in ((0, 0), (0.2, 0.16), (0.55, 0.12),
                                              (0.42, 0.02), (0.62, -0.06), (0.3, -0.1), (0.18, -0.16))], FLAME)},
             setup=None)
    rig.slot("burstCore", "burst", {"core": poly([(bx + x, by + y) for x, y in ((0.02, 0), (0.2, 0.08), (0.4, 0.03),
                                                                               (0.22, -0.07))], FLAME2,
                                                 outline=False, rim=False)}, setup=None)
    cx, cy = rig.limb_slots("armF", 0.1, 0.09, RED)[2]
    rig.slot("claw", "armF2", poly([(cx - 0.03, cy + 0.03), (cx + 0.07, cy + 0.02), (cx + 0.02, cy - 0.0),
                                    (cx + 0.05, cy - 0.05), (cx - 0.02, cy - 0.03)], "#FFE7A0", rim=False))

    def flicker(a, n):
        for i in (1, 2, 3):
            a.scale(f"hair{i}", [(a.duration * k / n, 1 + 0.08 * math.sin(k * 1.7 + i),
                                  1 + 0.18 * math.sin(k * 2.3 + i * 2)) for k in range(n + 1)], "linear")
            wave(a, f"hair{i}", 9, a.duration / 2, i * 0.21)
        a.scale("tailTip", [(a.duration * k / n, 1, 1 + 0.2 * math.sin(k * 2.1)) for k in range(n + 1)], "linear")

    a = rig.anim("idle", 1.0)
    a.move("hip", [(0, 0, 0), (0.5, 0, 0.03), (1.0, 0, 0)])
    a.scale("body", [(0, 1, 1), (0.5, 0.96, 1.04), (1.0, 1, 1)])
    wave(a, "tail1", 10, 1.0)
    wave(a, "tail2", 16, 1.0, 0.1)
    wave(a, "armF1", 6, 1.0, 0.25)
    wave(a, "armB1", -6, 1.0, 0.25)
    a.show("eye", [(0, "open"), (0.85, "shut"), (0.93, "open")])
    flicker(a, 10)

    a = rig.anim("attack", 0.6)
    pose(a, [(0, {}),
             (0.16, {"hip": ("move", -0.06, -0.03), "body": 14, "head": -6, "armF1": 95, "armF2": 40, "armB1": -30}),
             (0.28, {"hip": ("move", 0.16, 0.02), "body": -22, "head": 8, "armF1": -5, "armF2": -10, "armB1": 40}),
             (0.42, {"hip": ("move", 0.14, 0.0), "body": -18, "armF1": -25, "armF2": -20}),
             (0.6, {"hip": ("move", 0, 0), "body": 0, "head": 0, "armF1": 0, "armF2": 0, "armB1": 0})])
    a.show("burst", [(0, None), (0.26, "fire"), (0.44, None)])
    a.show("burstCore", [(0, None), (0.27, "core"), (0.42, None)])
    a.scale("burst", [(0.26, 0.5, 0.6, "easeOut"), (0.34, 1.1, 1.0), (0.44, 1.2, 0.7)])
    a.event(0.28, "eventAttack")
    a.event(0.42, "eventEndAttack")
    flicker(a, 6)

    a = rig.anim("death", 1.0)
    pose(a, [(0, {}),
             (0.12, {"hip": ("move", -0.04, 0.08), "body": 12, "head": 15, "armF1": 60, "armB1": -50}),
             (0.45, {"hip": ("move", -0.16, -0.28), "body": 80, "head": 10, "armF1": 100, "armB1": -20,
                     "legF1": -60, "legB1": -40, "tail1": 30}),
             (0.55, {"hip": ("move", -0.18, -0.3), "body": 86})])
    for i in (1, 2, 3):
        a.scale(f"hair{i}", [(0, 1, 1), (0.5, 0.4, 0.2), (0.7, 0.05, 0.05)])
    a.scale("tailTip", [(0, 1, 1), (0.5, 0.05, 0.05)])
    a.show("eye", [(0, "open"), (0.12, "shut")])
    fade_out(a, rig, 0.6, 1.0)
    return rig


# ---------------------------------------------------------------- Chopper: a stocky brute with a big axe

def chopper():
    GREEN, DARK, CLOTH, BELT, STEEL, WOOD, IRON = ("#4F772D", "#3A5A20", "#6B4226", "#3B2A1A", "#C8D0D8",
                                                  "#7A4E2D", "#5A5F66")
    rig = EnemyRig("enemy_chopper")
    rig.bone("hip", "root", 0, 0.7, 0, 0.1)
    rig.bone("torso", "hip", 0, 0.72, 90, 0.55)
    rig.bone("head", "torso", 0.1, 1.26, 90, 0.3)
    rig.limb("armB", "torso", (-0.16, 1.16), (255, 290), (0.3, 0.26))
    rig.limb("armF", "torso", (0.2, 1.16), (285, 310), (0.3, 0.26))
    hand = bone_end(rig, "armF2", 0.26)
    rig.bone("axe", "armF2", hand[0], hand[1], 95, 1.0)
    rig.limb("legB", "hip", (-0.13, 0.68), (262, 272), (0.34, 0.3))
    rig.limb("legF", "hip", (0.14, 0.68), (278, 268), (0.34, 0.3))

    def arm_slots(side, tint, w):
        c = rig.limb_slots(f"arm{side}", w, w * 0.92, tint)[2]
        rig.slot(f"fist{side}", f"arm{side}2", circ(c[0], c[1], w * 0.62, tint))

    def leg_slots(side, tint):
        f = rig.limb_slots(f"leg{side}", 0.2, 0.18, tint)[2]
        rig.slot(f"foot{side}", f"leg{side}2", ell(f[0] + 0.07, f[1] + 0.02, 0.3, 0.12, BELT))

    arm_slots("B", DARK, 0.17)
    leg_slots("B", DARK)
    leg_slots("F", GREEN)
    rig.slot("torso", "torso", poly([(-0.22, 0.72), (-0.3, 0.96), (-0.34, 1.2), (-0.22, 1.34), (0.06, 1.38),
                                     (0.32, 1.3), (0.4, 1.12), (0.3, 0.86), (0.24, 0.72)], GREEN))
    rig.slot("belly", "torso", ell(0.1, 0.9, 0.36, 0.3, "#6A994E", rim=False))
    rig.slot("belt", "hip", rect(0.01, 0.74, 0.5, 0.09, BELT, rim=False))
    rig.slot("cloth", "hip", poly([(-0.2, 0.72), (0.24, 0.72), (0.2, 0.46), (0.06, 0.52), (-0.06, 0.44),
                                   (-0.18, 0.5)], CLOTH))
    rig.slot("head", "head", ell(0.12, 1.42, 0.34, 0.32, GREEN))
    rig.slot("jaw", "head", poly([(0.0, 1.36), (0.3, 1.34), (0.32, 1.26), (0.04, 1.24)], GREEN))
    rig.slot("tusk", "head", poly([(0.24, 1.32), (0.3, 1.42), (0.3, 1.32)], "#F2E8CF", rim=False))
    rig.slot("brow", "head", poly([(0.1, 1.5), (0.3, 1.47), (0.28, 1.43), (0.12, 1.45)], DARK, rim=False))
    rig.slot("eye", "head", {"open": circ(0.24, 1.43, 0.025, "#FFE066", outline=False, rim=False),
                             "shut": rect(0.24, 1.43, 0.06, 0.015, "#1A2410", outline=False, rim=False)},
             setup="open")
    # The axe, behind the front arm: a long haft with a broad crescent blade and a back spike.
    ax, ay, aang = rig.world["axe"]
    top = bone_end(rig, "axe", 0.88)
    rig.slot("haft", "axe", cap((ax - 0.2 * math.cos(math.radians(aang)), ay - 0.2 * math.sin(math.radians(aang))),
                                top, 0.07, WOOD))
    hx, hy = bone_end(rig, "axe", 0.76)
    rig.slot("blade", "axe", poly([(hx - 0.02, hy + 0.1), (hx + 0.18, hy + 0.24), (hx + 0.34, hy + 0.12),
                                   (hx + 0.38, hy - 0.06), (hx + 0.32, hy - 0.22), (hx + 0.16, hy - 0.28),
                                   (hx - 0.02, hy - 0.1)], STEEL))
    rig.slot("edge", "axe", poly([(hx + 0.3, hy + 0.12), (hx + 0.37, hy - 0.04), (hx + 0.31, hy - 0.2),
                                  (hx + 0.34, hy - 0.04)], "#F4F7FA", outline=False, rim=False))
    rig.slot("spike", "axe", poly([(hx - 0.02, hy + 0.06), (hx - 0.2, hy - 0.01), (hx - 0.02, hy - 0.07)], IRON))
    rig.slot("pauldron", "torso", ell(0.22, 1.22, 0.28, 0.2, IRON, rotation=-15))
    arm_slots("F", GREEN, 0.18)

    a = rig.anim("idle", 1.2)
    a.scale("torso", [(0, 1, 1), (0.6, 1.03, 0.98), (1.2, 1, 1)])
    a.move("hip", [(0, 0, 0), (0.6, 0, -0.02), (1.2, 0, 0)])
    wave(a, "head", 3, 1.2, 0.2)
    wave(a, "armF1", 3, 1.2, 0.1)
    wave(a, "armB1", -4, 1.2, 0.1)
    a.show("eye", [(0, "open"), (1.0, "shut"), (1.08, "open")])

    a = rig.anim("attack", 0.9)
    pose(a, [(0, {}),
             (0.34, {"hip": ("move", -0.08, 0.02), "torso": 14, "head": -8, "armF1": 160, "armF2": 30, "axe": -150,
                     "armB1": 40, "legF1": 10}),
             (0.45, {"hip": ("move", 0.12, -0.08), "torso": -24, "head": 10, "armF1": -10, "armF2": -20, "axe": -42,
                     "armB1": -30, "legF1": 22, "legB1": -10}),
             (0.62, {"hip": ("move", 0.12, -0.08), "torso": -22, "armF1": -14, "armF2": -22, "axe": -46}),
             (0.9, {"hip": ("move", 0, 0), "torso": 0, "head": 0, "armF1": 0, "armF2": 0, "axe": 0, "armB1": 0,
                    "legF1": 0, "legB1": 0})])
    a.event(0.44, "eventAttack")
    a.event(0.58, "eventEndAttack")

    a = rig.anim("death", 1.1)
    pose(a, [(0, {}),
             (0.18, {"hip": ("move", -0.04, 0.02), "torso": 12, "head": 18, "armF1": 50, "armB1": -40}),
             (0.55, {"hip": ("move", -0.3, -0.44), "torso": 82, "head": 8, "armF1": 120, "armF2": 30, "axe": 60,
                     "armB1": -20, "legF1": 95, "legB1": 85, "legF2": -10}),
             (0.62, {"hip": ("move", -0.32, -0.46), "torso": 88})])
    a.show("eye", [(0, "open"), (0.18, "shut")])
    fade_out(a, rig, 0.7, 1.1)
    return rig


# ---------------------------------------------------------------- Antbow: an ant archer with a long bow

def antbow():
    CHITIN, DARK, DEEP, BOW, STRING, TIP = "#5E3C99", "#4A2F7A", "#3D2766", "#8B5A2B", "#EDE6D6", "#FFE066"
    rig = EnemyRig("enemy_antbow", melee=False)
    rig.bone("hip", "root", 0, 0.78, 0, 0.1)
    rig.bone("gaster", "hip", -0.04, 0.78, 205, 0.4)
    rig.bone("thorax", "hip", 0, 0.8, 84, 0.38)
    rig.bone("head", "thorax", 0.05, 1.2, 80, 0.24)
    for side, ang in (("B", 120), ("F", 100)):
        rig.limb(f"ant{side}", "head", (0.08 if side == "B" else 0.12, 1.42), (ang, ang - 80), (0.2, 0.2))
    rig.limb("legB", "hip", (-0.03, 0.76), (245, 290), (0.38, 0.38))
    rig.limb("legF", "hip", (0.04, 0.76), (255, 285), (0.38, 0.38))
    rig.limb("mid", "thorax", (0.02, 0.96), (300, 250), (0.16, 0.14))
    # Bow arm held out in front, string hand at the nock.
    rig.limb("armB", "thorax", (0.06, 1.1), (-6, 4), (0.22, 0.22))
    grip = bone_end(rig, "armB2", 0.22)
    rig.bone("bow", "armB2", grip[0], grip[1], 90, 0.1)
    radius, span = 0.8, 52
    centre = (grip[0] - radius + 0.06, grip[1])
    tip_u = (centre[0] + radius * math.cos(math.radians(span)), centre[1] + radius * math.sin(math.radians(span)))
    tip_l = (tip_u[0], 2 * grip[1] - tip_u[1])
    string_len = tip_u[1] - grip[1]
    rig.bone("strU", "bow", tip_u[0], tip_u[1], 270, string_len)
    rig.bone("strL", "bow", tip_l[0], tip_l[1], 90, string_len)
    nock = (tip_u[0], grip[1])
    rig.limb("armF", "thorax", (0.02, 1.12), (-40, 30), (0.17, 0.16))
    rig.bone("arrow", "root", nock[0], nock[1], 0, 0.1)

    def leg_slots(side, tint):
        f = rig.limb_slots(f"leg{side}", 0.08, 0.06, tint)[2]
        rig.slot(f"foot{side}", f"leg{side}2", poly([(f[0] - 0.04, f[1] + 0.04), (f[0] + 0.16, f[1]),
                                                     (f[0] - 0.02, f[1] - 0.01)], tint))

    rig.limb_slots("antB", 0.03, 0.03, DEEP)
    leg_slots("B", DEEP)
    rig.slot("gaster", "gaster", ell(-0.36, 0.6, 0.56, 0.4, CHITIN, rotation=25))
    rig.slot("band", "gaster", ell(-0.3, 0.63, 0.1, 0.36, DARK, rotation=25, rim=False))
    rig.slot("waist", "hip", circ(0, 0.78, 0.07, DARK))
    leg_slots("F", DARK)
    rig.limb_slots("mid", 0.05, 0.045, DEEP)
    rig.slot("thorax", "thorax", cap((0.0, 0.84), (0.06, 1.16), 0.2, CHITIN))
    rig.limb_slots("armB", 0.07, 0.06, DARK)
    rig.slot("bow", "bow", crescent(centre, radius, -span, span, 0.07, BOW, steps=16, outline=True, rim=True))
    rig.slot("grip", "bow", rect(grip[0] + 0.03, grip[1], 0.07, 0.12, "#4A2F1A", rim=False))
    rig.slot("strU", "strU", rect(tip_u[0], (tip_u[1] + nock[1]) / 2, 0.016, string_len, STRING,
                                  outline=False, rim=False))
    rig.slot("strL", "strL", rect(tip_l[0], (tip_l[1] + nock[1]) / 2, 0.016, string_len, STRING,
                                  outline=False, rim=False))
    rig.slot("arrow", "arrow", {"shaft": rect(nock[0] + 0.25, nock[1], 0.56, 0.025, BOW, outline=False, rim=False)},
             setup=None)
    rig.slot("arrowTip", "arrow", {"tip": poly([(nock[0] + 0.5, nock[1] + 0.04), (nock[0] + 0.62, nock[1]),
                                                (nock[0] + 0.5, nock[1] - 0.04)], TIP, outline=False, rim=False)},
             setup=None)
    rig.slot("head", "head", ell(0.14, 1.32, 0.32, 0.26, CHITIN, rotation=-10))
    rig.slot("mandible", "head", poly([(0.24, 1.28), (0.38, 1.26), (0.4, 1.18), (0.34, 1.22), (0.24, 1.22)], DEEP))
    rig.slot("eye", "head", ell(0.18, 1.36, 0.13, 0.1, "#1A1030", rim=False))
    rig.slot("glint", "head", circ(0.2, 1.38, 0.02, WHITE, outline=False, rim=False))
    rig.limb_slots("antF", 0.03, 0.03, DEEP)
    rig.limb_slots("armF", 0.07, 0.06, CHITIN)

    def antennae(a, amp):
        for side, ph in (("B", 0.0), ("F", 0.3)):
            wave(a, f"ant{side}1", amp, a.duration / 2, ph)
            wave(a, f"ant{side}2", amp * 1.6, a.duration / 2, ph + 0.12)

    a = rig.anim("idle", 1.2)
    a.move("hip", [(0, 0, 0), (0.6, 0, -0.02), (1.2, 0, 0)])
    wave(a, "gaster", 3, 1.2)
    wave(a, "head", 3, 1.2, 0.25)
    wave(a, "mid1", 8, 0.6)
    antennae(a, 8)

    # Draw: the string hand pulls the nock back; both string halves follow it; release snaps them home.
    pull = 0.3
    drawn = (nock[0] - pull, nock[1])
    o1, o2 = ik_offsets(rig, "armF1", "armF2", drawn, bend=1)
    rest = ik_offsets(rig, "armF1", "armF2", nock, bend=1)
    ang_u = math.degrees(math.atan2(drawn[1] - tip_u[1], drawn[0] - tip_u[0])) - 270
    ang_l = math.degrees(math.atan2(drawn[1] - tip_l[1], drawn[0] - tip_l[0])) - 90
    stretch = math.hypot(pull, string_len) / string_len
    a = rig.anim("attack", 0.9)
    pose(a, [(0, {}),
             (0.15, {"thorax": 4, "armB1": 6, "armF1": rest[0], "armF2": rest[1], "head": -4}),
             (0.5, {"thorax": 8, "armB1": 4, "armF1": o1, "armF2": o2, "head": -6, "gaster": -6}),
             (0.55, {"thorax": 8, "armF1": o1, "armF2": o2}),
             (0.62, {"thorax": 2, "armB1": 10, "armF1": o1 - 30, "armF2": o2 + 20, "head": 2}),
             (0.9, {"thorax": 0, "armB1": 0, "armF1": 0, "armF2": 0, "head": 0, "gaster": 0})])
    a.move("arrow", [(0, 0, 0), (0.15, 0, 0), (0.5, -pull, 0), (0.55, -pull, 0)])
    a.rot("strU", [(0, 0), (0.15, 0), (0.5, ang_u), (0.55, ang_u, "stepped"), (0.56, 0)])
    a.rot("strL", [(0, 0), (0.15, 0), (0.5, ang_l), (0.55, ang_l, "stepped"), (0.56, 0)])
    a.scale("strU", [(0, 1, 1), (0.15, 1, 1), (0.5, 1, stretch), (0.55, 1, stretch, "stepped"), (0.56, 1, 1)])
    a.scale("strL", [(0, 1, 1), (0.15, 1, 1), (0.5, 1, stretch), (0.55, 1, stretch, "stepped"), (0.56, 1, 1)])
    a.show("arrow", [(0, None), (0.12, "shaft"), (0.55, None)])
    a.show("arrowTip", [(0, None), (0.12, "tip"), (0.55, None)])
    antennae(a, 5)
    a.event(0.55, "eventAttack")

    a = rig.anim("death", 1.1)
    pose(a, [(0, {}),
             (0.15, {"hip": ("move", 0, 0.04), "thorax": 12, "head": 20, "armB1": 30, "armF1": 40}),
             (0.55, {"hip": ("move", -0.1, -0.56), "thorax": 70, "head": 30, "gaster": -40, "armB1": 60,
                     "bow": 50, "legF1": -40, "legB1": -20, "legF2": 60, "legB2": 50, "antF1": -50,
                     "antB1": -50, "mid1": 40}),
             (0.62, {"hip": ("move", -0.1, -0.6), "thorax": 76})])
    fade_out(a, rig, 0.7, 1.1)
    return rig


# ---------------------------------------------------------------- Bony: a skeleton warrior

def bony():
    BONE, SHADE, SOCKET, STEEL, HILT, SHIELD, RIM = ("#E6DCC8", "#C9BEA6", "#201A17", "#C8D0D8", "#4A3322",
                                                    "#7A5230", "#5A5F66")
    rig = EnemyRig("enemy_bony")
    rig.bone("hip", "root", 0, 0.82, 0, 0.1)
    rig.bone("spine", "hip", 0, 0.84, 92, 0.46)
    rig.bone("skull", "spine", 0.0, 1.3, 90, 0.3)
    rig.bone("jaw", "skull", 0.02, 1.4, 0, 0.2)
    rig.limb("armB", "spine", (-0.06, 1.22), (250, 280), (0.26, 0.24))
    rig.limb("armF", "spine", (0.08, 1.22), (280, 320), (0.26, 0.24))
    hand = bone_end(rig, "armF2", 0.24)
    rig.bone("sword", "armF2", hand[0], hand[1], 60, 0.7)
    rig.limb("legB", "hip", (-0.06, 0.8), (265, 272), (0.4, 0.38))
    rig.limb("legF", "hip", (0.07, 0.8), (276, 268), (0.4, 0.38))

    def knobbed_limb(name, w, tint):
        a, b, c = rig.joints(name)
        rig.slot(f"{name}1", f"{name}1", cap(a, b, w, tint))
        rig.slot(f"{name}Knob", f"{name}2", circ(b[0], b[1], w * 0.85, tint))
        rig.slot(f"{name}2", f"{name}2", cap(b, c, w * 0.9, tint))
        return c

    hb = knobbed_limb("armB", 0.055, SHADE)
    rig.slot("shield", "armB2", circ(hb[0] - 0.04, hb[1] + 0.04, 0.24, SHIELD))
    rig.slot("shieldRim", "armB2", circ(hb[0] - 0.04, hb[1] + 0.04, 0.08, RIM, rim=False))
    fb = knobbed_limb("legB", 0.06, SHADE)
    rig.slot("footB", "legB2", cap((fb[0] - 0.02, fb[1] + 0.02), (fb[0] + 0.14, fb[1] + 0.02), 0.05, SHADE))
    rig.slot("pelvis", "hip", poly([(-0.14, 0.9), (0.14, 0.9), (0.1, 0.78), (0.0, 0.74), (-0.1, 0.78)], BONE))
    rig.slot("spine", "spine", cap((0.0, 0.86), (0.0, 1.3), 0.05, SHADE))
    for i, (y, half) in enumerate(((1.2, 0.17), (1.11, 0.16), (1.02, 0.14), (0.94, 0.1))):
        rig.slot(f"rib{i}", "spine", cap((-half + 0.02, y + 0.02), (half + 0.04, y - 0.02), 0.045, BONE))
    rig.slot("sternum", "spine", cap((0.14, 1.2), (0.12, 1.02), 0.04, BONE))
    ff = knobbed_limb("legF", 0.065, BONE)
    rig.slot("footF", "legF2", cap((ff[0] - 0.02, ff[1] + 0.02), (ff[0] + 0.15, ff[1] + 0.02), 0.055, BONE))
    rig.slot("skull", "skull", poly([(-0.14, 1.44), (-0.12, 1.58), (0.0, 1.66), (0.14, 1.64), (0.22, 1.54),
                                     (0.22, 1.44), (0.16, 1.38), (0.0, 1.36), (-0.1, 1.38)], BONE))
    rig.slot("socket", "skull", ell(0.12, 1.5, 0.11, 0.1, SOCKET, rim=False))
    rig.slot("socketB", "skull", ell(0.0, 1.5, 0.06, 0.09, SOCKET, rim=False))
    rig.slot("glow", "skull", circ(0.13, 1.5, 0.02, "#FF5A36", outline=False, rim=False))
    rig.slot("nose", "skull", poly([(0.19, 1.44), (0.22, 1.4), (0.16, 1.4)], SOCKET, outline=False, rim=False))
    rig.slot("jaw", "jaw", poly([(-0.02, 1.4), (0.2, 1.38), (0.2, 1.3), (0.02, 1.31)], BONE))
    for i in range(3):
        rig.slot(f"tooth{i}", "jaw", rect(0.09 + 0.045 * i, 1.37, 0.012, 0.05, SOCKET, outline=False, rim=False))
    # Sword: rusty-grey blade pointing up-forward, a dark hilt and guard.
    sx, sy, sa = rig.world["sword"]
    tip = bone_end(rig, "sword", 0.72)
    base = bone_end(rig, "sword", 0.1)
    ux, uy = math.cos(math.radians(sa)), math.sin(math.radians(sa))
    nx, ny = -uy, ux
    rig.slot("blade", "sword", poly([(base[0] + nx * 0.045, base[1] + ny * 0.045),
                                     (tip[0] - ux * 0.1 + nx * 0.04, tip[1] - uy * 0.1 + ny * 0.04), tip,
                                     (tip[0] - ux * 0.1 - nx * 0.04, tip[1] - uy * 0.1 - ny * 0.04),
                                     (base[0] - nx * 0.045, base[1] - ny * 0.045)], STEEL))
    rig.slot("guard", "sword", cap((base[0] + nx * 0.1, base[1] + ny * 0.1), (base[0] - nx * 0.1, base[1] - ny * 0.1),
                                   0.045, HILT))
    rig.slot("hilt", "sword", cap((sx - ux * 0.06, sy - uy * 0.06), base, 0.05, HILT))
    knobbed_limb("armF", 0.06, BONE)

    def rattle(a, amp, n):
        a.rot("jaw", [(a.duration * k / n, amp * (k % 2)) for k in range(n + 1)], "linear")

    a = rig.anim("idle", 1.0)
    a.move("hip", [(0, 0, 0), (0.5, 0, -0.03), (1.0, 0, 0)])
    wave(a, "spine", 2, 1.0)
    wave(a, "skull", -3, 1.0, 0.2)
    wave(a, "armF1", 4, 1.0, 0.15)
    wave(a, "armB1", -4, 1.0, 0.15)
    rattle(a, -14, 10)

    a = rig.anim("attack", 0.7)
    pose(a, [(0, {}),
             (0.24, {"hip": ("move", -0.05, 0), "spine": 12, "skull": -6, "armF1": 150, "armF2": 20, "armB1": 20}),
             (0.35, {"hip": ("move", 0.12, -0.04), "spine": -16, "skull": 8, "armF1": -20, "armF2": -25,
                     "armB1": -25, "legF1": 18}),
             (0.48, {"hip": ("move", 0.12, -0.04), "spine": -14, "armF1": -26, "armF2": -28}),
             (0.7, {"hip": ("move", 0, 0), "spine": 0, "skull": 0, "armF1": 0, "armF2": 0, "armB1": 0,
                    "legF1": 0})])
    a.rot("jaw", [(0, 0), (0.2, -6), (0.34, -28), (0.5, -24), (0.7, 0)])
    a.event(0.34, "eventAttack")
    a.event(0.46, "eventEndAttack")

    a = rig.anim("death", 1.0)
    pose(a, [(0, {}),
             (0.1, {"hip": ("move", 0, 0.04), "skull": 20, "armF1": 40}),
             (0.45, {"hip": ("move", -0.05, -0.62), "spine": 60, "skull": 80, "armF1": 150, "armF2": 60,
                     "armB1": -60, "legF1": -80, "legF2": 120, "legB1": -70, "legB2": 110, "sword": -90}),
             (0.55, {"hip": ("move", -0.05, -0.66), "spine": 72, "skull": 95})])
    a.rot("jaw", [(0, 0), (0.1, -30), (0.45, -10), (0.55, -30)])
    a.color("glow", [(0, WHITE + "FF"), (0.3, WHITE + "00")])
    fade_out(a, rig, 0.6, 1.0)
    a.color("glow", [(0, WHITE + "FF"), (0.3, WHITE + "00")])
    return rig


# ---------------------------------------------------------------- Flocker: a flying bird-demon

def flocker():
    TEAL, DARK, MEMBRANE, BEAK, EYE, HORN, TALON = ("#1B998B", "#137A6F", "#0F5F57", "#F4D35E", "#FF3B3B",
                                                   "#0B3D38", "#2A2A2A")
    rig = EnemyRig("enemy_flocker")
    rig.bone("hip", "root", 0, 1.3, 0, 0.1)
    rig.bone("body", "hip", 0, 1.3, 20, 0.3)
    rig.bone("head", "body", 0.22, 1.46, 30, 0.2)
    rig.limb("wingB", "body", (-0.02, 1.46), (115, 160), (0.36, 0.42))
    rig.limb("wingF", "body", (0.06, 1.48), (105, 150), (0.4, 0.46))
    rig.limb("tail", "body", (-0.26, 1.2), (205, 195), (0.18, 0.18))
    rig.limb("legB", "body", (-0.04, 1.14), (265, 250), (0.16, 0.16))
    rig.limb("legF", "body", (0.06, 1.14), (280, 260), (0.16, 0.16))

    def wing(side, tint, edge):
        # Leading edge along the bones; the membrane and feathers trail to their left (back and down).
        l1, l2 = rig.length[f"wing{side}1"], rig.length[f"wing{side}2"]
        rig.slot(f"wing{side}1", f"wing{side}1", poly(along(rig, f"wing{side}1", [
            (0, -0.04), (l1, -0.03), (l1, 0.2), (l1 * 0.5, 0.26), (0.04, 0.2)]), tint))
        rig.slot(f"wing{side}2", f"wing{side}2", poly(along(rig, f"wing{side}2", [
            (0, -0.03), (l2, -0.02), (l2 + 0.08, 0.05), (l2 * 0.8, 0.12), (l2 * 0.86, 0.22), (l2 * 0.58, 0.2),
            (l2 * 0.6, 0.3), (l2 * 0.3, 0.25), (l2 * 0.28, 0.34), (0.0, 0.26)]), edge))

    wing("B", MEMBRANE, MEMBRANE)
    f = rig.limb_slots("legB", 0.06, 0.045, DARK, TALON)[2]
    rig.slot("talonB", "legB2", poly([(f[0] - 0.05, f[1] + 0.02), (f[0] + 0.1, f[1] - 0.02),
                                      (f[0] + 0.02, f[1] - 0.08)], TALON))
    t0, t1, t2 = rig.world["tail1"][:2], rig.world["tail2"][:2], bone_end(rig, "tail2", 0.18)
    rig.slot("tail1", "tail1", poly([(t0[0], t0[1] + 0.06), t1, (t0[0], t0[1] - 0.06)], DARK))
    rig.slot("tail2", "tail2", poly([(t1[0], t1[1] + 0.03), (t2[0] - 0.04, t2[1] + 0.14), (t2[0], t2[1]),
                                     (t2[0] - 0.02, t2[1] - 0.12), (t1[0], t1[1] - 0.03)], DARK))
    rig.slot("body", "body", ell(0.0, 1.3, 0.62, 0.42, TEAL, rotation=20))
    rig.slot("belly", "body", ell(0.06, 1.22, 0.3, 0.2, "#4CC3B5", rotation=20, rim=False))
    f = rig.limb_slots("legF", 0.07, 0.05, TEAL, TALON)[2]
    rig.slot("talonF", "legF2", poly([(f[0] - 0.05, f[1] + 0.02), (f[0] + 0.12, f[1] - 0.02),
                                      (f[0] + 0.03, f[1] - 0.09)], TALON))
    rig.slot("horn", "head", poly([(0.24, 1.64), (0.06, 1.78), (0.2, 1.6)], HORN))
    rig.slot("head", "head", circ(0.32, 1.56, 0.15, TEAL))
    rig.slot("beak", "head", poly([(0.42, 1.62), (0.62, 1.56), (0.6, 1.46), (0.56, 1.52), (0.42, 1.5)], BEAK))
    rig.slot("eye", "head", circ(0.36, 1.6, 0.035, EYE, outline=False, rim=False))
    rig.slot("brow", "head", poly([(0.3, 1.66), (0.44, 1.64), (0.4, 1.62)], HORN, outline=False, rim=False))
    wing("F", TEAL, DARK)

    def flap(a, period, amp=38):
        for side, ph in (("B", 0.04), ("F", 0.0)):
            wave(a, f"wing{side}1", amp, period, ph, base=-5, n=16)
            wave(a, f"wing{side}2", amp * 0.6, period, ph + 0.12, base=0, n=16)

    a = rig.anim("idle", 0.6)
    flap(a, 0.6)
    a.move("hip", [(0.6 * k / 12, 0, 0.07 * math.sin(2 * math.pi * (k / 12 + 0.25))) for k in range(13)], "linear")
    wave(a, "tail1", 6, 0.6, 0.2)
    wave(a, "legF1", 6, 0.6, 0.3)
    wave(a, "legB1", 6, 0.6, 0.35)

    a = rig.anim("attack", 0.7)
    pose(a, [(0, {}),
             (0.2, {"hip": ("move", -0.1, 0.16), "body": 18, "head": -10, "wingF1": 50, "wingB1": 50,
                    "wingF2": 20, "wingB2": 20, "legF1": -20, "legB1": -20}),
             (0.34, {"hip": ("move", 0.32, -0.42), "body": -28, "head": 12, "wingF1": -50, "wingB1": -45,
                     "wingF2": -30, "wingB2": -30, "legF1": 55, "legB1": 50, "legF2": -30}),
             (0.46, {"hip": ("move", 0.3, -0.38), "body": -24, "legF1": 45, "legB1": 40}),
             (0.7, {"hip": ("move", 0, 0), "body": 0, "head": 0, "wingF1": 0, "wingB1": 0, "wingF2": 0,
                    "wingB2": 0, "legF1": 0, "legB1": 0, "legF2": 0})])
    a.event(0.34, "eventAttack")
    a.event(0.46, "eventEndAttack")

    a = rig.anim("death", 1.0)
    pose(a, [(0, {}),
             (0.12, {"hip": ("move", -0.04, 0.1), "body": 25, "head": 30, "wingF1": 60, "wingB1": 60}),
             (0.5, {"hip": ("move", -0.2, -1.1), "body": 100, "head": 20, "wingF1": -60, "wingB1": -50,
                    "wingF2": -40, "wingB2": -40, "legF1": 40, "legB1": 30}, ),
             (0.58, {"hip": ("move", -0.22, -1.12), "body": 104})])
    fade_out(a, rig, 0.6, 1.0)
    return rig


# ---------------------------------------------------------------- traps and the arrow

def wood_spikes():
    WOOD, DARK, PALE, ROPE = "#7A4E2D", "#5C3A21", "#E9D8B4", "#A88B5A"
    rig = EnemyRig("trap_wood_spikes", melee=False)
    rig.events = {}
    rig.bone("spikes", "root", 0, 0, 0, 0.1)
    rig.slot("beam", "spikes", rect(0, 0.06, 1.72, 0.12, DARK))
    for i, (x, h, lean) in enumerate(((-0.64, 0.7, -0.06), (-0.32, 0.84, -0.02), (0, 0.76, 0.0),
                                      (0.32, 0.86, 0.03), (0.64, 0.68, 0.07))):
        tip = (x + lean, h)
        rig.slot(f"stake{i}", "spikes", poly([(x - 0.085, 0.04), (x - 0.075, h * 0.7), tip, (x + 0.075, h * 0.7),
                                              (x + 0.085, 0.04)], WOOD))
        rig.slot(f"tip{i}", "spikes", poly([(x - 0.06 + lean * 0.75, h * 0.78), tip, (x + 0.06 + lean * 0.75, h * 0.78)],
                                           PALE, rim=False))
    rig.slot("rope", "spikes", rect(0, 0.22, 1.5, 0.045, ROPE, rim=False))
    rig.anim("idle", 1.0)
    return rig


def barrier():
    WOOD, WOOD2, IRON, RIVET = "#8A5A32", "#7A4E2D", "#5A5F66", "#8A9099"
    rig = EnemyRig("trap_barrier", melee=False)
    rig.events = {}
    rig.bone("barrier", "root", 0, 0, 0, 0.1)
    rig.slot("strut", "barrier", cap((-0.5, 0.05), (-0.05, 1.1), 0.12, WOOD2))
    for i, (x, h) in enumerate(((-0.33, 1.36), (-0.11, 1.5), (0.11, 1.42), (0.33, 1.3))):
        rig.slot(f"plank{i}", "barrier", poly([(x - 0.1, 0), (x - 0.1, h - 0.12), (x, h), (x + 0.1, h - 0.12),
                                               (x + 0.1, 0)], WOOD if i % 2 == 0 else WOOD2))
    for j, y in enumerate((0.34, 1.0)):
        rig.slot(f"band{j}", "barrier", rect(0, y, 0.98, 0.1, IRON))
        for k, x in enumerate((-0.33, -0.11, 0.11, 0.33)):
            rig.slot(f"rivet{j}{k}", "barrier", circ(x, y, 0.022, RIVET, outline=False, rim=False))
    rig.anim("idle", 1.0)
    return rig


def arrow():
    SHAFT, TIP, GLOW, FLETCH = "#8B5A2B", "#FFE066", "#FFF6C8", "#5E3C99"
    rig = EnemyRig("antbow_arrow", melee=False)
    rig.events = {}
    rig.bone("arrow", "root", 0, 0, 0, 0.1)  # flies towards -x, tip first
    rig.slot("fletchU", "arrow", poly([(0.26, 0.0), (0.4, 0.07), (0.34, 0.0)], FLETCH, rim=False))
    rig.slot("fletchL", "arrow", poly([(0.26, 0.0), (0.4, -0.07), (0.34, 0.0)], FLETCH, rim=False))
    rig.slot("shaft", "arrow", rect(0.02, 0, 0.6, 0.03, SHAFT, outline=False, rim=False))
    rig.slot("glow", "arrow", circ(-0.33, 0, 0.08, GLOW + "66", outline=False, rim=False))
    rig.slot("tip", "arrow", poly([(-0.26, 0.05), (-0.42, 0.0), (-0.26, -0.05)], TIP, rim=False))
    a = rig.anim("idle", 0.3)
    a.scale("arrow", [(0, 1, 1), (0.15, 1, 1), (0.3, 1, 1)])
    a.color("glow", [(0, WHITE + "FF"), (0.15, WHITE + "66"), (0.3, WHITE + "FF")])
    return rig


RIGS = {"enemy_blazer": blazer, "enemy_chopper": chopper, "enemy_antbow": antbow, "enemy_bony": bony,
        "enemy_flocker": flocker, "trap_wood_spikes": wood_spikes, "trap_barrier": barrier,
        "antbow_arrow": arrow}


def main(names):
    for name in names or RIGS:
        path = os.path.join(ROOT, "content", "rigs", name + ".json")
        RIGS[name]().write(path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
