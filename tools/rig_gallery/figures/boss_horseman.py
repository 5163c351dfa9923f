"""HorseMan: a headless rider on a black horse, a flaming pumpkin lantern in one hand and a lance in the
other. He charges with the lance ("meleAttack") and hurls the pumpkin ("rangeAttack")."""
import math

from boss_common import BossRig, bob, chain_wave, death, gonna_die, hurt, pose, sampled, sampled_pairs, wave
from riglib import cap, circ, ell, flame, poly, rect

HORSE, HORSE2, MANE = "#17151C", "#2A2633", "#3B2F4A"
ARMOUR, ARMOUR2, CAPE = "#2E2F3D", "#4A4C5E", "#4A1F5C"
FIRE, FIRE2, PUMPKIN, PUMPKIN2 = "#FF8C1A", "#FFD23F", "#E8731C", "#A8480F"
STEEL, WOOD, EYE = "#C8D0D8", "#6B4A2B", "#FF5A1F"

LEGS = {"legFF": (0.62, 0.98), "legFB": (0.48, 0.98), "legBF": (-0.62, 1.0), "legBB": (-0.78, 1.0)}


def build():
    rig = BossRig("boss_horseman")
    rig.bone("horse", "root", 0, 1.2, 0, 0.9)
    rig.bone("neck", "horse", 0.78, 1.38, 62, 0.62)
    nx, ny = rig.end("neck")
    rig.bone("head", "neck", nx, ny, -28, 0.5)
    tail = rig.chain("tail", "horse", (-0.98, 1.42), (205, 235, 250), (0.3, 0.3, 0.26))
    for leg, (x, y) in LEGS.items():
        rig.chain(leg, "horse", (x, y), (272, 268), (0.52, 0.46))
    rig.bone("rider", "horse", -0.05, 1.58, 92, 0.66)
    rx, ry = rig.end("rider")
    rig.bone("stump", "rider", rx, ry, 90, 0.2)
    rig.chain("armB", "rider", (-0.12, 2.1), (230, 150), (0.32, 0.3))
    rig.bone("pumpkin", "armB2", *rig.end("armB2"), 90, 0.3)
    rig.chain("armF", "rider", (0.08, 2.1), (290, 350), (0.32, 0.28))
    rig.bone("lance", "armF2", *rig.end("armF2"), -12, 2.2)
    cape = rig.chain("cape", "rider", (-0.1, 2.12), (215, 235, 250), (0.36, 0.34, 0.3))

    # Back to front: cape, far legs, tail, horse, near legs, rider, arms, lance, lantern.
    for i, n in enumerate(cape):
        a, b = rig.world[n][:2], rig.end(n)
        rig.slot(n, n, cap(a, b, 0.34 - 0.05 * i, CAPE))
    for leg in ("legFB", "legBB"):
        a, b, c = rig.world[leg + "1"][:2], rig.world[leg + "2"][:2], rig.end(leg + "2")
        rig.slot(leg + "1", leg + "1", cap(a, b, 0.2, HORSE2))
        rig.slot(leg + "2", leg + "2", cap(b, c, 0.14, HORSE2))
        rig.slot(leg + "H", leg + "2", ell(c[0] + 0.04, c[1] + 0.03, 0.2, 0.1, "#0A0A0E"))
    for i, n in enumerate(tail):
        a, b = rig.world[n][:2], rig.end(n)
        rig.slot(n, n, cap(a, b, 0.16 - 0.03 * i, MANE))
    rig.slot("horse", "horse", ell(0, 1.2, 2.05, 0.78, HORSE))
    rig.slot("chest", "horse", ell(0.7, 1.12, 0.6, 0.62, HORSE))
    rig.slot("saddle", "horse", poly([(-0.4, 1.52), (0.3, 1.52), (0.22, 1.36), (-0.32, 1.36)], "#5A1F1F"))
    a, b = rig.world["neck"][:2], rig.end("neck")
    rig.slot("neck", "neck", cap(a, b, 0.42, HORSE))
    rig.slot("mane", "neck", poly([(a[0] - 0.18, a[1] + 0.1), (b[0] - 0.16, b[1] + 0.06), (b[0] - 0.3, b[1] - 0.02),
                                   (a[0] - 0.32, a[1] - 0.1)], MANE))
    hx, hy = rig.world["head"][:2]
    rig.slot("head", "head", poly([(hx - 0.1, hy + 0.14), (hx + 0.46, hy - 0.12), (hx + 0.5, hy - 0.28),
                                   (hx + 0.3, hy - 0.32), (hx - 0.14, hy - 0.12)], HORSE))
    rig.slot("ear", "head", poly([(hx - 0.04, hy + 0.1), (hx + 0.02, hy + 0.3), (hx + 0.1, hy + 0.06)], HORSE))
    rig.slot("eye", "head", circ(hx + 0.12, hy - 0.04, 0.05, EYE, outline=False, rim=False))
    for leg in ("legFF", "legBF"):
        a, b, c = rig.world[leg + "1"][:2], rig.world[leg + "2"][:2], rig.end(leg + "2")
        rig.slot(leg + "1", leg + "1", cap(a, b, 0.22, HORSE))
        rig.slot(leg + "2", leg + "2", cap(b, c, 0.15, HORSE))
        rig.slot(leg + "H", leg + "2", ell(c[0] + 0.04, c[1] + 0.03, 0.22, 0.1, "#0A0A0E"))
    a, b = rig.world["armB1"][:2], rig.world["armB2"][:2]
    rig.slot("armB1", "armB1", cap(a, b, 0.16, ARMOUR2))
    rig.slot("armB2", "armB2", cap(b, rig.end("armB2"), 0.14, ARMOUR2))
    rx, ry = rig.world["rider"][:2]
    rig.slot("leg", "rider", poly([(rx - 0.12, ry + 0.02), (rx + 0.32, ry - 0.08), (rx + 0.36, ry - 0.5),
                                   (rx + 0.2, ry - 0.52), (rx + 0.16, ry - 0.2), (rx - 0.16, ry - 0.14)], ARMOUR))
    rig.slot("rider", "rider", poly([(rx - 0.24, ry), (rx + 0.24, ry), (rx + 0.3, ry + 0.62), (rx - 0.3, ry + 0.62)],
                                    ARMOUR))
    rig.slot("belt", "rider", rect(rx, ry + 0.12, 0.5, 0.08, "#5A1F1F", rim=False))
    rig.slot("collar", "rider", ell(rx, ry + 0.64, 0.5, 0.16, ARMOUR2))
    sx, sy = rig.world["stump"][:2]
    rig.slot("stumpFire", "stump", flame((sx, sy - 0.02), 0.42, 0.3, 0.06, FIRE, outline=False))
    rig.slot("stumpCore", "stump", flame((sx, sy), 0.24, 0.16, 0.04, FIRE2, outline=False, rim=False))
    lx, ly = rig.world["lance"][:2]
    tip = rig.end("lance")
    rig.slot("lance", "lance", cap((lx - 0.4 * math.cos(math.radians(-12)), ly + 0.09), tip, 0.08, WOOD))
    d = (tip[0] - lx, tip[1] - ly)
    ln = math.hypot(*d)
    ux, uy = d[0] / ln, d[1] / ln
    rig.slot("lanceTip", "lance", poly([(tip[0] + ux * 0.35, tip[1] + uy * 0.35), (tip[0] - uy * 0.1, tip[1] + ux * 0.1),
                                        (tip[0] + uy * 0.1, tip[1] - ux * 0.1)], STEEL))
    rig.slot("guard", "lance", ell(lx + ux * 0.1, ly + uy * 0.1, 0.2, 0.3, STEEL, rotation=-12))
    a, b = rig.world["armF1"][:2], rig.world["armF2"][:2]
    rig.slot("armF1", "armF1", cap(a, b, 0.17, ARMOUR2))
    rig.slot("armF2", "armF2", cap(b, rig.end("armF2"), 0.15, ARMOUR2))
    px, py = rig.world["pumpkin"][:2]
    py += 0.1
    rig.slot("lanternGlow", "pumpkin", {"lit": circ(px, py + 0.1, 0.42, FIRE + "40", outline=False, rim=False)},
             setup="lit")
    rig.slot("pumpkin", "pumpkin", {"lit": ell(px, py, 0.5, 0.42, PUMPKIN)}, setup="lit")
    rig.slot("ribs", "pumpkin", {"lit": ell(px, py, 0.2, 0.4, PUMPKIN2, rim=False)}, setup="lit")
    carve = dict(outline=False, rim=False)
    rig.slot("eyes", "pumpkin", {"lit": poly([(px + 0.02, py + 0.1), (px + 0.14, py + 0.02), (px + 0.02, py + 0.0)],
                                             FIRE2, **carve)}, setup="lit")
    rig.slot("mouth", "pumpkin", {"lit": poly([(px - 0.1, py - 0.06), (px + 0.2, py - 0.04), (px + 0.14, py - 0.14),
                                               (px - 0.04, py - 0.14)], FIRE2, **carve)}, setup="lit")
    rig.slot("pumpkinFire", "pumpkin", {"lit": flame((px, py + 0.18), 0.3, 0.22, 0.04, FIRE, outline=False)},
             setup="lit")
    animate(rig, tail, cape)
    return rig


def gallop_legs(a, period, amp=28):
    for leg, phase in (("legFF", 0), ("legFB", 0.15), ("legBF", 0.5), ("legBB", 0.65)):
        wave(a, leg + "1", amp, period, phase)
        a.rot(leg + "2", sampled(a.duration, lambda t, ph=phase: 20 + 20 * math.sin(2 * math.pi * (t / period - ph - 0.2))))


def flicker(a, period=0.3):
    for bone, k in (("stump", 0.12), ("pumpkin", 0.05)):
        a.scale(bone, sampled_pairs(a.duration, lambda t, k=k: (1 - k * 0.3 * math.sin(2 * math.pi * t / period),
                                                                1 + k * math.sin(2 * math.pi * t / period + 1))))


def animate(rig, tail, cape):
    a = rig.anim("idle", 1.2)
    bob(a, "horse", 0.03, 1.2)
    wave(a, "neck", 4, 1.2)
    wave(a, "head", 5, 1.2, 0.2)
    chain_wave(a, tail, 8, 1.2)
    chain_wave(a, cape, 5, 1.2)
    wave(a, "legFF1", 4, 1.2)
    flicker(a)

    a = rig.anim("move", 0.5)
    gallop_legs(a, 0.5)
    bob(a, "horse", 0.1, 0.25)
    wave(a, "neck", 8, 0.5)
    chain_wave(a, tail, 14, 0.5)
    chain_wave(a, cape, 10, 0.5)
    wave(a, "rider", 3, 0.25)
    flicker(a, 0.2)

    a = rig.anim("appear", 1.5)
    pose(a, "horse", [(0, 0), (0.35, 22), (0.95, 22), (1.3, -3), (1.5, 0)])
    a.move("horse", [(0, 0, 0), (0.35, -0.1, 0.25), (0.95, -0.1, 0.25), (1.3, 0, -0.04), (1.5, 0, 0)])
    for leg, amp in (("legFF", 45), ("legFB", 40)):
        a.rot(leg + "1", [(0, 0), (0.35, amp), (0.55, amp - 25), (0.75, amp), (0.95, amp - 20), (1.3, 0)])
        a.rot(leg + "2", [(0, 0), (0.35, 60), (0.95, 60), (1.3, 0)])
    pose(a, "neck", [(0, 0), (0.35, 20), (0.95, 25), (1.5, 0)])
    pose(a, "armF1", [(0, 0), (0.4, 70), (1.0, 80), (1.5, 0)])
    pose(a, "lance", [(0, 0), (0.4, 50), (1.0, 60), (1.5, 0)])
    a.scale("stump", [(0, 1, 1), (0.5, 1.3, 1.6), (1.0, 1.3, 1.7), (1.5, 1, 1)])
    chain_wave(a, cape, 12, 0.5)
    chain_wave(a, tail, 14, 0.5)

    a = rig.anim("meleAttack", 0.9)
    pose(a, "armF1", [(0, 0), (0.25, 35), (0.38, -25, "easeOut"), (0.6, -25), (0.9, 0)])
    pose(a, "armF2", [(0, 0), (0.25, 20), (0.38, -10, "easeOut"), (0.9, 0)])
    pose(a, "lance", [(0, 0), (0.25, 15), (0.38, -8, "easeOut"), (0.9, 0)])
    a.move("rider", [(0, 0, 0), (0.25, -0.12, 0), (0.38, 0.18, 0, "easeOut"), (0.6, 0.18, 0), (0.9, 0, 0)])
    pose(a, "horse", [(0, 0), (0.25, 4), (0.38, -5), (0.9, 0)])
    gallop_legs(a, 0.45, 18)
    chain_wave(a, cape, 12, 0.45)
    a.event(0.38, "eventAttack")

    a = rig.anim("rangeAttack", 1.0)
    pose(a, "armB1", [(0, 0), (0.35, 70), (0.5, -80, "easeOut"), (0.7, -60), (1.0, 0)])
    pose(a, "armB2", [(0, 0), (0.35, 40), (0.5, -20, "easeOut"), (1.0, 0)])
    pose(a, "rider", [(0, 0), (0.35, 10), (0.5, -10), (1.0, 0)])
    for s in ("lanternGlow", "pumpkin", "ribs", "eyes", "mouth", "pumpkinFire"):
        a.show(s, [(0, "lit"), (0.5, None), (0.85, "lit")])
    a.scale("pumpkin", [(0, 1, 1), (0.5, 1, 1), (0.85, 0.2, 0.2, "easeOut"), (1.0, 1, 1)])
    a.scale("stump", [(0, 1, 1), (0.35, 1.4, 1.6), (0.6, 1, 1)])
    a.event(0.5, "eventAttack")

    hurt(rig, "rider", "neck")
    gonna_die(rig, "root", "rider", "neck")
    death(rig, "root", fall=(-0.6, -0.1), turn=-25, duration=1.5)


