"""Slender: a tall, thin shadow wraith in a tattered hooded cloak, with long clawed arms and two glowing
violet eyes. It hovers; it slashes with both arms ("meleAttack") and casts smoke shots ("rangeAttack")."""
import math

from boss_common import BossRig, bob, chain_wave, death, gonna_die, hurt, pose, wave
from riglib import cap, circ, ell, poly

CLOAK, CLOAK2, INNER, SKIN = "#15121C", "#241E30", "#08060C", "#2B2438"
VIOLET, VIOLET2, CLAW = "#C77DFF", "#9B5DE5", "#D9D2E6"


def tattered(x0, x1, y, depth, teeth):
    """A ragged hem from x0 to x1 at height y: `teeth` points hanging down by up to `depth`."""
    pts = []
    for i in range(teeth * 2 + 1):
        f = i / (teeth * 2)
        d = depth * (0.55 + 0.45 * math.sin(i * 2.3)) if i % 2 else 0
        pts.append((x0 + (x1 - x0) * f, y - d))
    return pts


def build():
    rig = BossRig("boss_slender")
    rig.bone("body", "root", 0, 0.35, 92, 1.95)
    bx, by = rig.end("body")
    rig.bone("head", "body", bx, by, 90, 0.5)
    tatters = rig.chain("rag", "body", (-0.2, 0.55), (250, 235, 225), (0.3, 0.28, 0.24))
    rig.chain("armB", "body", (-0.12, 2.1), (262, 275), (0.82, 0.78))
    rig.chain("armF", "body", (0.12, 2.1), (282, 288), (0.82, 0.78))

    # Back to front: far arm, trailing rags, cloak, hood, eyes, near arm.
    for side, tint in (("armB", CLOAK2),):
        a, b, c = rig.world[side + "1"][:2], rig.world[side + "2"][:2], rig.end(side + "2")
        rig.slot(side + "1", side + "1", cap(a, b, 0.12, tint))
        rig.slot(side + "2", side + "2", cap(b, c, 0.09, SKIN))
        rig.slot(side + "Claw", side + "2", claws(c, rig.world[side + "2"][2]))
    for i, n in enumerate(tatters):
        a, b = rig.world[n][:2], rig.end(n)
        rig.slot(n, n, cap(a, b, 0.16 - 0.04 * i, CLOAK2))
    cloak = [(-0.22, 2.3), (0.22, 2.3), (0.3, 1.4), (0.38, 0.4)] + \
        tattered(0.38, -0.38, 0.4, 0.42, 5)[1:-1] + [(-0.38, 0.4), (-0.28, 1.4)]
    rig.slot("cloak", "body", poly(cloak, CLOAK))
    rig.slot("fold", "body", poly([(0.0, 2.2), (0.08, 1.2), (0.12, 0.5), (-0.04, 0.5), (-0.06, 1.2)], CLOAK2,
                                  outline=False, rim=False))
    hx, hy = rig.world["head"][:2]
    rig.slot("hood", "head", poly([(hx - 0.3, hy - 0.1), (hx + 0.28, hy - 0.08), (hx + 0.22, hy + 0.32),
                                   (hx - 0.02, hy + 0.62), (hx - 0.3, hy + 0.3)], CLOAK))
    rig.slot("face", "head", ell(hx + 0.06, hy + 0.14, 0.34, 0.36, INNER, outline=False, rim=False))
    rig.slot("eyeGlow", "head", ell(hx + 0.1, hy + 0.17, 0.32, 0.14, VIOLET + "50", outline=False, rim=False))
    rig.slot("eyeB", "head", ell(hx + 0.02, hy + 0.18, 0.07, 0.05, VIOLET, outline=False, rim=False))
    rig.slot("eyeF", "head", ell(hx + 0.16, hy + 0.18, 0.08, 0.05, VIOLET, outline=False, rim=False))
    a, b, c = rig.world["armF1"][:2], rig.world["armF2"][:2], rig.end("armF2")
    rig.slot("armF1", "armF1", cap(a, b, 0.13, CLOAK2))
    rig.slot("armF2", "armF2", cap(b, c, 0.1, SKIN))
    rig.slot("armFClaw", "armF2", claws(c, rig.world["armF2"][2]))
    rig.slot("spell", "armF2", {"orb": circ(c[0] + 0.1, c[1], 0.2, VIOLET2 + "A0", outline=False, rim=False)},
             setup=None)
    animate(rig, tatters)
    return rig


def claws(tip, angle):
    """Three long thin claws fanning out from the hand along the arm's direction."""
    a = math.radians(angle)
    pts = []
    for k, spread in enumerate((-18, 0, 18)):
        d = math.radians(angle + spread)
        base = (tip[0] - 0.03 * math.sin(a) * (k - 1), tip[1] + 0.03 * math.cos(a) * (k - 1))
        pts += [base, (tip[0] + 0.34 * math.cos(d), tip[1] + 0.34 * math.sin(d))]
    return poly([pts[0], pts[1], pts[3], pts[5], pts[4], pts[2]], CLAW, rim=False)


def animate(rig, tatters):
    a = rig.anim("idle", 1.6)
    bob(a, "body", 0.08, 1.6)
    wave(a, "body", 2, 1.6)
    wave(a, "head", -5, 1.6, 0.25)
    wave(a, "armF1", 4, 1.6, 0.1)
    wave(a, "armB1", -4, 1.6, 0.4)
    wave(a, "armF2", 6, 1.6, 0.3)
    chain_wave(a, tatters, 10, 0.8)

    a = rig.anim("move", 0.8)
    pose(a, "body", [(0, -14), (0.4, -16), (0.8, -14)])
    pose(a, "armF1", [(0, 40), (0.8, 40)])
    pose(a, "armB1", [(0, 50), (0.8, 50)])
    chain_wave(a, tatters, 18, 0.4)
    bob(a, "body", 0.05, 0.4)

    a = rig.anim("appear", 1.6)
    a.move("body", [(0, 0, -2.2), (1.0, 0, 0.15, "easeOut"), (1.6, 0, 0)])
    a.scale("body", [(0, 0.7, 1.2), (1.0, 1.05, 1.0), (1.6, 1, 1)])
    pose(a, "armF1", [(0, 120), (1.0, 150), (1.6, 0)])
    pose(a, "armB1", [(0, 120), (1.0, 140), (1.6, 0)])
    a.scale("head", [(0, 1, 1), (1.1, 1, 1), (1.25, 1.15, 1.15), (1.6, 1, 1)])
    chain_wave(a, tatters, 16, 0.5)

    a = rig.anim("meleAttack", 0.9)
    pose(a, "armF1", [(0, 0), (0.3, 150), (0.42, -20, "easeOut"), (0.65, -20), (0.9, 0)])
    pose(a, "armF2", [(0, 0), (0.3, 20), (0.42, -15), (0.9, 0)])
    pose(a, "armB1", [(0, 0), (0.32, 140), (0.46, -10, "easeOut"), (0.9, 0)])
    pose(a, "body", [(0, 0), (0.3, 8), (0.42, -16), (0.9, 0)])
    chain_wave(a, tatters, 14, 0.45)
    a.event(0.42, "eventAttack")

    a = rig.anim("rangeAttack", 0.9)
    pose(a, "armF1", [(0, 0), (0.3, 70), (0.45, 82, "easeOut"), (0.7, 80), (0.9, 0)])
    pose(a, "armF2", [(0, 0), (0.3, 10), (0.45, 0), (0.9, 0)])
    pose(a, "body", [(0, 0), (0.3, 6), (0.45, -6), (0.9, 0)])
    a.show("spell", [(0, None), (0.15, "orb"), (0.45, None)])
    a.scale("armF2", [(0, 1, 1), (0.45, 1, 1), (0.5, 1.05, 1), (0.9, 1, 1)])
    chain_wave(a, tatters, 10, 0.45)
    a.event(0.45, "eventAttack")

    hurt(rig, "body", "head")
    gonna_die(rig, "root", "body", "head", tilt=-12)
    a = death(rig, "root", fall=(0.0, -0.6), turn=0, duration=1.6)
    a.scale("body", [(0, 1, 1), (1.6, 1.4, 0.2, "easeIn")])


