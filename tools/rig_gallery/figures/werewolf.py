"""Worgen's werewolf form (RAGE): a larger, hunched wolf-man with a dark mane, long claws and amber eyes."""
from anims import build_attacks, build_motion, motion_mixes, pose_keys
from body import Body, along, build_skeleton, chain
from figures.worgen import claws, tail_slots
from hero_parts import BACK, Hero, leg_slots, limb_slots, side_of, slash_slots
from riglib import circ, crescent, ell, hexa, poly, rect

FUR, LIGHT, MANE, CLAW, NOSE, AMBER = "#4A2E20", "#7A5238", "#2A1A12", "#EDE4D3", "#140C08", "#FFB000"


def paw(a):
    x, y = a
    return poly([(x - 0.08, y + 0.03), (x + 0.06, y + 0.05), (x + 0.26, y - 0.12), (x + 0.32, y - 0.18),
                 (x + 0.07, y - 0.2), (x - 0.05, y - 0.1)], FUR)


def mane(rig, names):
    """Tufts along the mane chain and over the shoulders, spiky at the edge."""
    for i, n in enumerate(names):
        x, y, a = rig.world[n]
        rig.slot(n, n, poly(along((x, y), a, [(-0.05, 0.14), (0.12, 0.2), (0.3, 0.1), (0.22, 0.02), (0.34, -0.06),
                                              (0.14, -0.12), (0.2, -0.2), (-0.02, -0.14)]), MANE))


def head(rig):
    n = rig.world["head"][:2]
    rig.layers("head", "head", [
        ell(*along(n, 12, [(0.14, 0.03)])[0], 0.38, 0.34, FUR, rotation=12),
        poly(along(n, -10, [(0.14, 0.1), (0.5, 0.06), (0.53, -0.03), (0.42, -0.09), (0.14, -0.11)]), LIGHT),
        poly(along(n, -16, [(0.2, -0.1), (0.46, -0.1), (0.44, -0.17), (0.2, -0.17)]), LIGHT),
        poly(along(n, -10, [(0.24, -0.09), (0.28, -0.16), (0.31, -0.09), (0.36, -0.15), (0.39, -0.08),
                            (0.44, -0.13), (0.46, -0.07)]), CLAW, rim=False),
        circ(*along(n, -10, [(0.52, 0.03)])[0], 0.045, NOSE, rim=False),
        poly(along(n, 12, [(0.0, 0.18), (0.04, 0.44), (0.16, 0.2)]), FUR),
        poly(along(n, 12, [(0.12, 0.2), (0.2, 0.42), (0.26, 0.18)]), MANE),
    ])
    ex, ey = along(n, 12, [(0.26, 0.06)])[0]
    rig.slot("eyeGlow", "head", circ(ex, ey, 0.07, hexa(AMBER, 0.4), outline=False, rim=False))
    rig.slot("eye", "head", {"open": circ(ex, ey, 0.034, AMBER, rim=False),
                             "closed": rect(ex, ey, 0.07, 0.014, NOSE, outline=False, rim=False)}, setup="open")


def build():
    b = Body(hip=(0.0, 1.0), torso_angle=60, torso_len=0.64, head_angle=10, head_len=0.36, arm=(0.4, 0.4),
             arm_angles=(262, 280), leg=(0.46, 0.48), leg_angles=(300, 248), foot_angle=-30, limb_spread=0.05,
             shoulder_back=0.12)
    rig = build_skeleton("werewolf", b)
    tail = chain(rig, "tail", "hip", (-0.14, 1.02), [200, 212, 224], [0.24, 0.24, 0.2])
    neck = rig.world["head"][:2]
    manes = chain(rig, "mane", "torso", (neck[0] - 0.22, neck[1] - 0.02), [200, 222], [0.22, 0.22])
    H = Hero(chains=[(tail, side_of(rig, tail)), (manes, side_of(rig, manes))], run_chain=[-30, 6], run_lean=-10,
             attack_lean=-6, run_arm=12)
    tail_slots(rig, tail, 0.34, 0.18, [FUR, FUR, MANE], reach=0.13)
    jB = limb_slots(rig, "B", (FUR, 0.2), (FUR, 0.18), None, tint=BACK)
    hb = (jB["wrist"][0], jB["wrist"][1] - 0.06)
    claws(rig, "handB", hb, 285, CLAW)
    rig.slot("handB", "handB", circ(hb[0], hb[1], 0.11, FUR), colour=BACK)
    leg_slots(rig, "B", (FUR, 0.27), (FUR, 0.17), paw, tint=BACK)
    leg_slots(rig, "F", (FUR, 0.27), (FUR, 0.17), paw)
    hip = rig.world["hip"][:2]
    rig.layers("torso", "torso", [
        poly(along(hip, 60, [(-0.1, 0.2), (0.25, 0.3), (0.55, 0.3), (0.78, 0.18), (0.8, -0.14), (0.55, -0.24),
                             (0.18, -0.24), (-0.08, -0.18)]), FUR),
        poly(along(hip, 60, [(0.14, -0.22), (0.52, -0.2), (0.66, -0.1), (0.4, -0.08), (0.14, -0.1)]), LIGHT, rim=False),
    ])
    mane(rig, manes)
    head(rig)
    rig.layers("ruff", "torso", [
        poly(along(hip, 60, [(0.5, 0.3), (0.72, 0.36), (0.86, 0.22), (0.96, 0.02), (0.84, -0.1), (0.9, -0.22),
                             (0.7, -0.18), (0.6, 0.04)]), MANE),
    ])
    jF = limb_slots(rig, "F", (FUR, 0.2), (FUR, 0.19), None)
    hf = (jF["wrist"][0], jF["wrist"][1] - 0.06)
    for i, dv in enumerate((-0.07, 0.0, 0.07)):
        rig.slot(f"talon{i}", "handF", poly(along(hf, 285, [(0.06, dv - 0.024), (0.26, dv - 0.012), (0.06, dv + 0.024)]),
                                            CLAW))
    rig.slot("handF", "handF", circ(hf[0], hf[1], 0.12, FUR))
    sh = jF["shoulder"]
    marks = {f"rake{i}": crescent(sh, 1.15 - 0.14 * i, 115, -50, 0.09, hexa(AMBER, 0.92)) for i in range(3)}
    slash_slots(rig, marks, ("slash", "slashB", "slashC"))
    H.attacks = [
        {"name": "animationMeleeAttack",
         "bones": {"armF1": (-150, -295, -315, -360), "armF2": (40, 10, 10), "handF": (30, -25, -25),
                   "armB1": (40, -40, -45), "torso": (10, -22, -24), "head": (6, -12, -12)},
         "slashes": [("slash", "rake0"), ("slashB", "rake1"), ("slashC", "rake2")]},
    ]
    # The form's controller plays the running model and the claw; it never dies or is reborn (the hero is, in
    # his own figure).
    build_motion(rig, H)
    build_attacks(rig, H)
    motion_mixes(rig)
    roar(rig, H)
    return rig


def roar(rig, H):
    """The transformation: crouch, then rear up with the arms flung wide and the head thrown back."""
    a = rig.anim("animSkill1", 0.7)
    times = [0, 0.15, 0.4, 0.6, 0.7]
    poses = [
        {"hipXY": (0, 0)},
        {"hipXY": (0, -0.14), "torso": -20, "head": 12, "armF1": -40, "armB1": -30, "legF1": 30, "legF2": -50,
         "legB1": 20, "legB2": -45},
        {"hipXY": (0, 0.06), "torso": 18, "head": 30, "armF1": 120, "armF2": 30, "armB1": 100, "armB2": 30,
         "legF1": 0, "legF2": 0, "legB1": 0, "legB2": 0, "torsoS": (1.06, 1.06)},
        {"hipXY": (0, 0.04), "torso": 14, "head": 26, "armF1": 110, "armB1": 95, "torsoS": (1.04, 1.04)},
        {},
    ]
    pose_keys(a, times, poses)
    a.show("eye", [(0, "open")])
    a.color("eyeGlow", [(0, "#FFFFFFFF"), (0.4, "#FFFFFFFF"), (0.7, "#FFFFFF80")])
