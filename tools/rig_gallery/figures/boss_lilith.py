"""Lilith: a winged demon queen in crimson and black with a horned crown, hovering. Her barrage is a wind-up
("rangeAttack1_1"), a held casting loop ("rangeAttack1_2") and a finish ("rangeAttack1_3"); her heavier bolt
leaves her hand on the event of "rangeAttack2"."""
import math

from boss_common import BossRig, bob, chain_wave, death, gonna_die, hurt, pose, wave
from riglib import cap, circ, ell, poly

CRIMSON, CRIMSON2, BLACK, SKIN = "#9E1B32", "#6E0F22", "#16111A", "#E8C4C4"
WING, WING2, GOLD, HORN, GLOW = "#1E1420", "#6E0F22", "#C9A227", "#2A2228", "#FF4FD8"


def wing_shape(root, span, up):
    """A bat wing from `root` spreading back (−x) and up: three long fingers with the membrane between."""
    rx, ry = root
    return poly([(rx, ry), (rx - span * 0.35, ry + up), (rx - span * 0.75, ry + up * 0.85), (rx - span, ry + up * 0.4),
                 (rx - span * 0.78, ry + up * 0.2), (rx - span * 0.8, ry - up * 0.15), (rx - span * 0.52, ry + up * 0.05),
                 (rx - span * 0.45, ry - up * 0.35), (rx - span * 0.25, ry - up * 0.05)], WING)


def build():
    rig = BossRig("boss_lilith")
    rig.bone("hip", "root", 0, 0.95, 90, 0.1)
    rig.bone("torso", "hip", 0, 0.98, 92, 0.72)
    tx, ty = rig.end("torso")
    rig.bone("head", "torso", tx, ty, 90, 0.36)
    rig.bone("wingB", "torso", -0.12, 1.55, 150, 1.0)
    rig.bone("wingF", "torso", -0.06, 1.5, 140, 1.0)
    hair = rig.chain("hair", "head", (tx - 0.12, ty + 0.26), (245, 260, 265), (0.28, 0.26, 0.24))
    rig.chain("armB", "torso", (-0.08, 1.58), (250, 280), (0.3, 0.28))
    rig.chain("armF", "torso", (0.1, 1.58), (280, 320), (0.3, 0.28))
    hem = rig.chain("hem", "hip", (0.0, 0.5), (265, 260), (0.28, 0.26))

    rig.slot("wingB", "wingB", wing_shape((-0.12, 1.55), 1.5, 1.0), colour=None)
    a, b = rig.world["armB1"][:2], rig.world["armB2"][:2]
    rig.slot("armB1", "armB1", cap(a, b, 0.11, SKIN))
    rig.slot("armB2", "armB2", cap(b, rig.end("armB2"), 0.1, SKIN))
    for i, n in enumerate(hair):
        a, b = rig.world[n][:2], rig.end(n)
        rig.slot(n, n, cap(a, b, 0.2 - 0.04 * i, BLACK))
    a, b = rig.world["hem1"][:2], rig.end("hem2")
    rig.slot("hem", "hem1", poly([(-0.34, 0.55), (0.34, 0.55), (0.3, 0.06), (0.1, 0.16), (-0.06, 0.0), (-0.22, 0.14),
                                  (-0.38, 0.04)], CRIMSON2))
    rig.slot("skirt", "hip", poly([(-0.2, 1.0), (0.2, 1.0), (0.36, 0.5), (-0.36, 0.5)], CRIMSON))
    rig.slot("torso", "torso", poly([(-0.2, 0.98), (0.2, 0.98), (0.24, 1.5), (0.18, 1.66), (-0.18, 1.66),
                                     (-0.24, 1.5)], BLACK))
    rig.slot("bodice", "torso", poly([(-0.14, 1.1), (0.16, 1.1), (0.2, 1.48), (0.0, 1.36), (-0.18, 1.48)], CRIMSON))
    rig.slot("neck", "torso", cap((tx, ty - 0.12), (tx, ty + 0.04), 0.12, SKIN))
    hx, hy = rig.world["head"][:2]
    rig.slot("hornB", "head", poly([(hx - 0.12, hy + 0.3), (hx - 0.34, hy + 0.62), (hx - 0.2, hy + 0.82),
                                    (hx - 0.24, hy + 0.6), (hx - 0.04, hy + 0.34)], HORN))
    rig.slot("head", "head", ell(hx + 0.03, hy + 0.18, 0.32, 0.38, SKIN))
    rig.slot("hairTop", "head", poly([(hx - 0.18, hy + 0.12), (hx - 0.16, hy + 0.34), (hx + 0.06, hy + 0.4),
                                      (hx + 0.2, hy + 0.3), (hx + 0.0, hy + 0.26), (hx - 0.06, hy + 0.1)], BLACK))
    rig.slot("crown", "head", poly([(hx - 0.14, hy + 0.34), (hx - 0.1, hy + 0.5), (hx - 0.02, hy + 0.4), (hx + 0.04, hy + 0.54),
                                    (hx + 0.1, hy + 0.4), (hx + 0.18, hy + 0.48), (hx + 0.16, hy + 0.32)], GOLD))
    rig.slot("hornF", "head", poly([(hx + 0.08, hy + 0.32), (hx + 0.3, hy + 0.62), (hx + 0.18, hy + 0.84),
                                    (hx + 0.2, hy + 0.6), (hx - 0.02, hy + 0.36)], HORN))
    rig.slot("eye", "head", ell(hx + 0.12, hy + 0.2, 0.07, 0.04, "#FFD23F", outline=False, rim=False))
    rig.slot("lips", "head", ell(hx + 0.12, hy + 0.06, 0.06, 0.03, CRIMSON, outline=False, rim=False))
    rig.slot("wingF", "wingF", wing_shape((-0.06, 1.5), 1.3, 0.85))
    rig.slot("wingEdge", "wingF", cap((-0.06, 1.5), (-0.5, 2.35), 0.06, WING2, rim=False))
    a, b = rig.world["armF1"][:2], rig.world["armF2"][:2]
    c = rig.end("armF2")
    rig.slot("armF1", "armF1", cap(a, b, 0.12, SKIN))
    rig.slot("armF2", "armF2", cap(b, c, 0.1, SKIN))
    rig.slot("glove", "armF2", ell(c[0], c[1], 0.14, 0.12, BLACK))
    rig.slot("charge", "armF2", {"orb": circ(c[0] + 0.12, c[1], 0.2, GLOW + "C0", outline=False, rim=False)},
             setup=None)
    rig.slot("halo", "head", {"glow": circ(hx + 0.1, hy + 0.9, 0.34, GLOW + "70", outline=False, rim=False)},
             setup=None)
    animate(rig, hair, hem)
    return rig


def flap(a, period, amp):
    wave(a, "wingB", amp, period)
    wave(a, "wingF", amp * 0.9, period, 0.05)


def animate(rig, hair, hem):
    a = rig.anim("idle", 1.2)
    flap(a, 1.2, 10)
    bob(a, "hip", 0.1, 1.2)
    chain_wave(a, hair, 6, 1.2)
    chain_wave(a, hem, 8, 1.2)
    wave(a, "armF1", 4, 1.2, 0.2)

    a = rig.anim("move", 0.6)
    flap(a, 0.3, 22)
    pose(a, "torso", [(0, -10), (0.6, -10)])
    chain_wave(a, hair, 12, 0.3)
    chain_wave(a, hem, 14, 0.3)
    bob(a, "hip", 0.08, 0.3)

    a = rig.anim("appear", 1.6)
    pose(a, "wingB", [(0, -30), (0.6, 35, "easeOut"), (1.1, 35), (1.6, 0)])
    pose(a, "wingF", [(0, -30), (0.6, 30, "easeOut"), (1.1, 30), (1.6, 0)])
    pose(a, "armF1", [(0, 0), (0.6, 130), (1.1, 130), (1.6, 0)])
    pose(a, "armB1", [(0, 0), (0.6, 120), (1.1, 120), (1.6, 0)])
    pose(a, "head", [(0, 0), (0.6, 10), (1.1, 10), (1.6, 0)])
    a.show("halo", [(0, None), (0.5, "glow"), (1.2, None)])
    chain_wave(a, hair, 14, 0.5)

    a = rig.anim("rangeAttack1_1", 0.7)
    pose(a, "armF1", [(0, 0), (0.7, 150)])
    pose(a, "armB1", [(0, 0), (0.7, 140)])
    pose(a, "wingB", [(0, 0), (0.7, 25)])
    pose(a, "wingF", [(0, 0), (0.7, 22)])
    a.show("halo", [(0, None), (0.4, "glow")])

    a = rig.anim("rangeAttack1_2", 0.5)
    pose(a, "armF1", [(0, 150), (0.25, 156), (0.5, 150)])
    pose(a, "armB1", [(0, 140), (0.25, 146), (0.5, 140)])
    a.show("halo", [(0, "glow")])
    a.scale("head", [(0, 1, 1), (0.25, 1.03, 1.03), (0.5, 1, 1)])
    flap(a, 0.5, 14)
    chain_wave(a, hair, 10, 0.5)

    a = rig.anim("rangeAttack1_3", 0.5)
    pose(a, "armF1", [(0, 150), (0.5, 0)])
    pose(a, "armB1", [(0, 140), (0.5, 0)])
    a.show("halo", [(0, "glow"), (0.2, None)])
    flap(a, 0.5, 10)

    a = rig.anim("rangeAttack2", 1.0)
    pose(a, "armF1", [(0, 0), (0.35, 110), (0.5, 75, "easeOut"), (0.75, 75), (1.0, 0)])
    pose(a, "armF2", [(0, 0), (0.35, 30), (0.5, 0), (1.0, 0)])
    pose(a, "torso", [(0, 0), (0.35, 10), (0.5, -10), (1.0, 0)])
    a.show("charge", [(0, None), (0.15, "orb"), (0.5, None)])
    flap(a, 0.5, 16)
    a.event(0.5, "eventAttack")

    hurt(rig, "torso", "head")
    gonna_die(rig, "root", "torso", "head", tilt=-14)
    a = death(rig, "root", fall=(0.2, -1.2), turn=-40, duration=1.8)
    pose(a, "wingB", [(0, 0), (1.0, -50)])
    pose(a, "wingF", [(0, 0), (1.0, -45)])


