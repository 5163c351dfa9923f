"""The Worgen hero rig."""
from anims import build_all, glow_slots, ring_slot
from body import Body, along, build_skeleton, chain
from hero_parts import BACK, Hero, leg_slots, limb_slots, side_of, slash_slots
from riglib import circ, crescent, ell, hexa, poly, rect


def claws(rig, bone, centre, angle, colour):
    for i, dv in enumerate((-0.05, 0.0, 0.05)):
        rig.slot(f"claw{bone}{i}", bone, poly(along(centre, angle, [(0.05, dv - 0.018), (0.17, dv - 0.01),
                                                                    (0.05, dv + 0.018)]), colour))


def tail_slots(rig, tail, length, width, colours, reach=0.1):
    """A bushy tail: one ellipse per bone of the chain, each a little smaller; colours[i] for bone i."""
    for i, n in enumerate(tail):
        x, y, a = rig.world[n]
        c = along((x, y), a, [(reach, 0.0)])[0]
        rig.slot(n, n, ell(c[0], c[1], length - 0.03 * i * length / 0.26, width - 0.015 * i * width / 0.14,
                           colours[i], rotation=a))


def build():
    fur, light, hood, claw, nose, amber, strap = "#5B3A29", "#8A6046", "#3B4A3A", "#EDE4D3", "#1A1210", "#FFB000", "#2E211A"
    b = Body(hip=(0.0, 0.8), torso_angle=58, torso_len=0.5, head_angle=15, head_len=0.3, arm=(0.3, 0.3),
             arm_angles=(262, 276), leg=(0.34, 0.36), leg_angles=(296, 250), foot_angle=-30, limb_spread=0.04,
             shoulder_back=0.09)
    rig = build_skeleton("worgen", b)
    tail = chain(rig, "tail", "hip", (-0.1, 0.82), [200, 212, 224], [0.18, 0.18, 0.16])
    H = Hero(chains=[(tail, side_of(rig, tail))], run_chain=[-30, 6], run_lean=-8, attack_lean=-4, run_arm=10)
    glow_slots(rig, "#FFE2A0", amber)
    tail_slots(rig, tail, 0.26, 0.14, [fur, fur, light])
    jB = limb_slots(rig, "B", (fur, 0.16), (fur, 0.15), None, tint=BACK)
    hb = (jB["wrist"][0], jB["wrist"][1] - 0.05)
    claws(rig, "handB", hb, 285, claw)
    rig.slot("handB", "handB", circ(hb[0], hb[1], 0.09, fur), colour=BACK)

    def paw(a):
        x, y = a
        return poly([(x - 0.06, y + 0.02), (x + 0.05, y + 0.04), (x + 0.2, y - 0.1), (x + 0.26, y - 0.15),
                     (x + 0.06, y - 0.16), (x - 0.04, y - 0.08)], fur)
    leg_slots(rig, "B", (fur, 0.21), (fur, 0.14), paw, tint=BACK)
    leg_slots(rig, "F", (fur, 0.21), (fur, 0.14), paw)
    hip = rig.world["hip"][:2]
    rig.layers("torso", "torso", [
        poly(along(hip, 58, [(-0.08, 0.15), (0.2, 0.22), (0.45, 0.2), (0.6, 0.12), (0.6, -0.1), (0.42, -0.17),
                             (0.15, -0.19), (-0.06, -0.15)]), fur),
        poly(along(hip, 58, [(0.1, -0.17), (0.4, -0.15), (0.5, -0.08), (0.3, -0.07), (0.1, -0.09)]), light, rim=False),
        poly(along(hip, 58, [(0.02, 0.17), (0.06, 0.2), (0.5, -0.15), (0.46, -0.18)]), strap, rim=False),
        poly(along(hip, 58, [(0.22, 0.26), (0.52, 0.24), (0.66, 0.06), (0.56, -0.1), (0.44, -0.02), (0.28, 0.06),
                             (0.14, 0.14)]), hood),
    ])
    n = rig.world["head"][:2]
    rig.layers("head", "head", [
        ell(*along(n, 15, [(0.12, 0.02)])[0], 0.3, 0.28, fur, rotation=15),
        poly(along(n, -8, [(0.12, 0.08), (0.38, 0.05), (0.4, -0.03), (0.32, -0.08), (0.12, -0.09)]), light),
        poly(along(n, -8, [(0.2, -0.08), (0.24, -0.13), (0.27, -0.08), (0.31, -0.12), (0.33, -0.07)]), claw, rim=False),
        circ(*along(n, -8, [(0.39, 0.03)])[0], 0.035, nose, rim=False),
        poly(along(n, 15, [(0.04, 0.16), (0.08, 0.34), (0.15, 0.17)]), fur),
        poly(along(n, 15, [(-0.1, -0.1), (-0.08, 0.14), (0.06, 0.25), (0.2, 0.25), (0.3, 0.13), (0.24, 0.1),
                           (0.12, 0.15), (0.02, 0.1), (0.0, -0.08)]), hood),
    ])
    ex, ey = along(n, 15, [(0.2, 0.045)])[0]
    rig.slot("eyeGlow", "head", circ(ex, ey, 0.05, hexa(amber, 0.35), outline=False, rim=False))
    rig.slot("eye", "head", {"open": circ(ex, ey, 0.028, amber, rim=False),
                             "closed": rect(ex, ey, 0.06, 0.012, nose, outline=False, rim=False)}, setup="open")
    jF = limb_slots(rig, "F", (fur, 0.16), (fur, 0.15), None)
    hf = (jF["wrist"][0], jF["wrist"][1] - 0.05)
    rig.slot("cuffF", "armF2", ell(jF["wrist"][0], jF["wrist"][1] + 0.06, 0.18, 0.1, strap))
    claws(rig, "handF", hf, 285, claw)
    rig.slot("handF", "handF", circ(hf[0], hf[1], 0.095, fur))
    sh = jF["shoulder"]
    marks = {}
    for i, dr in enumerate((0.0, 0.12, 0.24)):
        marks[f"swipe{i}"] = crescent(sh, 0.95 - dr, 110, -45, 0.08, hexa(amber, 0.9))
        marks[f"rise{i}"] = crescent((sh[0] - 0.05, sh[1]), 0.9 - dr, -70, 70, 0.08, hexa(amber, 0.9))
        marks[f"lunge{i}"] = poly([(0.45, sh[1] - 0.1 - dr), (1.25, sh[1] - 0.02 - dr), (1.3, sh[1] - dr),
                                   (0.45, sh[1] - 0.06 - dr)], hexa(amber, 0.85), outline=False, rim=False)
    slash_slots(rig, marks, ("slash", "slashB", "slashC"))
    ring_slot(rig, amber)
    trio = lambda k: [("slash", k + "0"), ("slashB", k + "1"), ("slashC", k + "2")]
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-150, -290, -310, -360), "armF2": (40, 10, 10), "handF": (30, -20, -20),
                                      "torso": (10, -20, -22), "head": (5, -10, -10), "armB1": (30, -30, -35)},
         "slashes": trio("swipe")},
        {"name": "attack2", "bones": {"armB1": (-40, 150, 160), "armB2": (10, 0, 0), "armF1": (20, -40, -40),
                                      "torso": (-15, 10, 10), "head": (-5, 6, 6)},
         "slashes": trio("rise")},
        {"name": "attack3", "bones": {"armF1": (-60, 80, 75), "armB1": (-70, 70, 65), "armF2": (60, 0, 0),
                                      "armB2": (60, 0, 0), "head": (20, -15, -15), "torso": (15, -25, -28)},
         "slashes": trio("lunge")},
    ]
    build_all(rig, H)
    return rig
