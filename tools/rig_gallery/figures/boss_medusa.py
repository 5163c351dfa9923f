"""Medusa: a serpent-haired gorgon on a coiled snake tail, jade-skinned. She lashes out with claws and tail
("meleAttack"), bends low to charge her gaze ("ready") and holds it ("rangeAttack") while twin beams run from
her eyes along the ground."""
import math

from boss_common import BossRig, bob, chain_wave, death, gonna_die, hurt, pose, sampled_pairs, wave
from riglib import cap, circ, ell, poly

JADE, JADE2, SCALE, BELLY = "#2E8B57", "#1F6B43", "#3FA66B", "#B8D98A"
HAIR, HAIR2, EYE, GOLD = "#4F772D", "#6A994E", "#B6FF5C", "#C9A227"
SNAKES = ((-0.16, 2.02, 150), (-0.08, 2.12, 120), (0.04, 2.16, 95), (0.14, 2.1, 70), (0.2, 1.98, 40))


def build():
    rig = BossRig("boss_medusa")
    rig.bone("hip", "root", 0, 0.95, 90, 0.1)
    tail = rig.chain("tail", "hip", (0, 0.95), (255, 205, 175, 150, 120), (0.55, 0.5, 0.45, 0.38, 0.3))
    rig.bone("torso", "hip", 0, 0.95, 96, 0.8)
    tx, ty = rig.end("torso")
    rig.bone("head", "torso", tx, ty, 90, 0.36)
    hair = []
    for i, (x, y, a) in enumerate(SNAKES):
        hair.append(rig.chain(f"snake{i}_", "head", (x, y), (a, a - 25), (0.18, 0.16)))
    rig.chain("armB", "torso", (-0.05, 1.58), (250, 300), (0.36, 0.32))
    rig.chain("armF", "torso", (0.08, 1.58), (290, 330), (0.36, 0.32))

    # Back to front: far arm, tail, torso, hair, head, near arm.
    a, b = rig.world["armB1"][:2], rig.world["armB2"][:2]
    rig.slot("armB1", "armB1", cap(a, b, 0.14, JADE2))
    rig.slot("armB2", "armB2", cap(b, rig.end("armB2"), 0.12, JADE2))
    for i, n in reversed(list(enumerate(tail))):
        a, b = rig.world[n][:2], rig.end(n)
        rig.slot(n, n, cap(a, b, 0.52 - 0.09 * i, JADE if i % 2 == 0 else SCALE))
    tip = rig.end("tail5")
    rig.slot("tailTip", "tail5", poly([(tip[0] - 0.06, tip[1] - 0.06), (tip[0] + 0.16, tip[1] + 0.2),
                                       (tip[0] + 0.06, tip[1] - 0.04)], JADE2))
    rig.slot("belly", "hip", ell(0.06, 0.8, 0.42, 0.5, BELLY, rim=False))
    rig.slot("torso", "torso", poly([(-0.22, 0.95), (0.22, 0.95), (0.2, 1.45), (0.26, 1.66), (-0.24, 1.68),
                                     (-0.2, 1.42)], JADE))
    rig.slot("bodice", "torso", poly([(-0.2, 1.38), (0.22, 1.38), (0.24, 1.58), (-0.22, 1.58)], GOLD, rim=False))
    rig.slot("neck", "torso", cap((tx - 0.02, ty - 0.12), (tx, ty + 0.04), 0.14, JADE))
    for i, names in enumerate(hair):
        for j, n in enumerate(names):
            a, b = rig.world[n][:2], rig.end(n)
            rig.slot(n, n, cap(a, b, 0.1 - 0.025 * j, HAIR if i % 2 else HAIR2))
        hx, hy = rig.end(names[-1])
        rig.slot(names[-1] + "head", names[-1], ell(hx, hy, 0.13, 0.09, HAIR2))
    hx, hy = rig.world["head"][:2]
    rig.slot("head", "head", ell(hx + 0.04, hy + 0.18, 0.36, 0.42, JADE))
    rig.slot("diadem", "head", poly([(hx - 0.14, hy + 0.32), (hx + 0.2, hy + 0.32), (hx + 0.04, hy + 0.44)], GOLD))
    rig.slot("eyes", "head", ell(hx + 0.15, hy + 0.2, 0.14, 0.07, EYE, outline=False, rim=False))
    rig.slot("mouth", "head", poly([(hx + 0.1, hy + 0.04), (hx + 0.2, hy + 0.06), (hx + 0.16, hy + 0.02)], "#0E3320",
                                   outline=False, rim=False))
    a, b = rig.world["armF1"][:2], rig.world["armF2"][:2]
    rig.slot("armF1", "armF1", cap(a, b, 0.15, JADE))
    c = rig.end("armF2")
    rig.slot("armF2", "armF2", cap(b, c, 0.13, JADE))
    rig.slot("claws", "armF2", poly([(c[0] - 0.04, c[1] + 0.04), (c[0] + 0.18, c[1] - 0.02), (c[0] + 0.02, c[1] - 0.02),
                                     (c[0] + 0.14, c[1] - 0.1), (c[0] - 0.04, c[1] - 0.06)], "#E6F2D0"))
    animate(rig, tail, hair)
    return rig


def writhe(a, hair, period=0.6, amp=12):
    for i, names in enumerate(hair):
        chain_wave(a, names, amp, period, lag=0.1 + 0.03 * i)


def bend(a, times, angles, drops, curve="easeInOut"):
    """Bows the upper body forward and down: torso rotation and hip drop per key."""
    a.rot("torso", [(t, ang, curve) for t, ang in zip(times, angles)])
    a.move("hip", [(t, 0.06 * abs(ang) / 60, -d, curve) for t, ang, d in zip(times, angles, drops)])


def animate(rig, tail, hair):
    a = rig.anim("idle", 1.4)
    wave(a, "torso", 3, 1.4)
    wave(a, "head", -4, 1.4, 0.2)
    chain_wave(a, tail[2:], 6, 1.4)
    writhe(a, hair, 0.7, 10)
    wave(a, "armF1", 5, 1.4, 0.3)
    bob(a, "hip", 0.03, 1.4)

    a = rig.anim("move", 0.6)
    chain_wave(a, tail, 10, 0.6, lag=0.1)
    pose(a, "torso", [(0, -12), (0.3, -16), (0.6, -12)])
    writhe(a, hair, 0.4, 14)
    bob(a, "hip", 0.05, 0.3)

    a = rig.anim("appear", 1.4)
    a.scale("torso", [(0, 0.6, 0.6), (0.6, 1.12, 1.12, "easeOut"), (1.0, 1.12, 1.12), (1.4, 1, 1)])
    a.move("hip", [(0, 0, -0.45), (0.6, 0, 0.12, "easeOut"), (1.4, 0, 0)])
    pose(a, "armF1", [(0, 0), (0.6, 120), (1.0, 120), (1.4, 0)])
    pose(a, "armB1", [(0, 0), (0.6, 110), (1.0, 110), (1.4, 0)])
    writhe(a, hair, 0.35, 22)
    chain_wave(a, tail, 8, 0.7)

    a = rig.anim("meleAttack", 0.8)
    bend(a, (0, 0.25, 0.38, 0.6, 0.8), (0, 15, -35, -35, 0), (0, 0, 0.15, 0.15, 0))
    pose(a, "armF1", [(0, 0), (0.25, 90), (0.38, -40, "easeOut"), (0.6, -40), (0.8, 0)])
    pose(a, "armF2", [(0, 0), (0.25, 40), (0.38, -10), (0.8, 0)])
    for i, n in enumerate(tail[2:]):
        pose(a, n, [(0, 0), (0.25, -20), (0.38 + 0.03 * i, 35 + 10 * i, "easeOut"), (0.8, 0)])
    writhe(a, hair, 0.3, 18)
    a.event(0.38, "eventAttack")

    a = rig.anim("ready", 0.6)
    bend(a, (0, 0.3, 0.6), (-58, -62, -58), (0.45, 0.48, 0.45))
    pose(a, "head", [(0, 28), (0.6, 28)])
    a.scale("head", sampled_pairs(0.6, lambda t: (1 + 0.04 * math.sin(2 * math.pi * t / 0.3),) * 2))
    writhe(a, hair, 0.3, 20)
    pose(a, "armF1", [(0, 40), (0.6, 40)])
    pose(a, "armB1", [(0, 30), (0.6, 30)])

    a = rig.anim("rangeAttack", 0.4)
    bend(a, (0, 0.2, 0.4), (-60, -62, -60), (0.47, 0.48, 0.47))
    pose(a, "head", [(0, 28), (0.4, 28)])
    writhe(a, hair, 0.2, 24)
    pose(a, "armF1", [(0, 60), (0.2, 64), (0.4, 60)])
    pose(a, "armB1", [(0, 50), (0.4, 50)])
    chain_wave(a, tail[2:], 4, 0.4)

    hurt(rig, "torso", "head")
    gonna_die(rig, "root", "torso", "head")
    death(rig, "root", fall=(-0.2, -0.3), turn=-60, duration=1.6)


