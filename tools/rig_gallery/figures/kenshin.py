"""The Kenshin hero rig."""
from anims import build_all, glow_slots, ring_slot
from body import Body, along, build_skeleton, chain
from hero_parts import BACK, Hero, boot, eye_slot, leg_slots, limb_slots, side_of, slash_slots
from riglib import circ, crescent, ell, hexa, poly, rect


def build():
    black, grey, red, skin, steel, lacquer = "#16161C", "#34343F", "#D7263D", "#E8C39E", "#C8D0D8", "#0B0B0F"
    b = Body(limb_spread=0.03, arm=(0.26, 0.25), leg=(0.38, 0.36), torso_len=0.46)
    rig = build_skeleton("kenshin", b)
    scarf = chain(rig, "scarf", "torso", (-0.04, 1.27), [192, 197, 202, 207, 212], [0.2, 0.2, 0.2, 0.19, 0.18])
    H = Hero(chains=[(scarf, side_of(rig, scarf))], run_chain=[-18, 4], run_lean=-18)
    glow_slots(rig, "#FFD6DC", red)
    # scarf ribbon: each piece a tapering band along its bone
    widths = [0.13, 0.12, 0.11, 0.1, 0.09, 0.08]
    for i, n in enumerate(scarf):
        x, y, a = rig.world[n]
        l = rig.bones[[bb["name"] for bb in rig.bones].index(n)]["length"]
        w0, w1 = widths[i], widths[i + 1]
        pts = along((x, y), a, [(-0.03, w0 / 2), (l + 0.03, w1 / 2), (l + 0.03, -w1 / 2), (-0.03, -w0 / 2)])
        if i == len(scarf) - 1:
            pts = along((x, y), a, [(-0.03, w0 / 2), (l + 0.06, w1 / 2 + 0.03), (l - 0.02, 0.0),
                                     (l + 0.06, -w1 / 2 - 0.03), (-0.03, -w0 / 2)])
        rig.slot(n, n, poly(pts, red))
    # katana on the back: hilt up behind the head
    rig.slot("sheath", "torso", poly(along((0.16, 0.86), 122, [(0, 0.03), (0.6, 0.03), (0.6, -0.03), (0, -0.03)]), lacquer))
    rig.slot("hilt", "torso", poly(along((0.16, 0.86), 122, [(0.6, 0.07), (0.64, 0.07), (0.64, 0.025), (0.84, 0.025),
                                                             (0.84, -0.025), (0.64, -0.025), (0.64, -0.07), (0.6, -0.07)]),
                                   red))
    jB = limb_slots(rig, "B", (black, 0.12), (grey, 0.11), None, tint=BACK)
    rig.slot("handB", "handB", circ(jB["wrist"][0], jB["wrist"][1] - 0.04, 0.066, grey), colour=BACK)
    wraps = lambda x: [ell(x, 0.3, 0.15, 0.08, grey)]
    leg_slots(rig, "B", (black, 0.15), (black, 0.13, wraps(-0.03)), boot(grey, toe=0.15, top=0.07), tint=BACK)
    leg_slots(rig, "F", (black, 0.15), (black, 0.13, wraps(0.03)), boot(grey, toe=0.15, top=0.07))
    rig.layers("torso", "torso", [
        poly([(-0.13, 0.8), (0.12, 0.8), (0.14, 1.0), (0.13, 1.2), (0.08, 1.3), (-0.09, 1.3), (-0.14, 1.2),
              (-0.15, 1.0)], black),
        poly([(0.02, 1.28), (0.1, 1.2), (0.02, 0.95), (-0.04, 0.98)], "#24242C", rim=False),
        rect(0.0, 0.86, 0.3, 0.08, grey),
        poly([(0.0, 0.9), (0.1, 0.88), (0.14, 0.76), (0.08, 0.78)], grey, rim=False),
    ])
    rig.layers("head", "head", [
        ell(0.03, 1.47, 0.34, 0.37, black),
        poly([(0.02, 1.44), (0.22, 1.45), (0.22, 1.53), (0.03, 1.54)], skin, rim=False),
        poly([(-0.13, 1.56), (0.19, 1.57), (0.2, 1.61), (-0.12, 1.61)], grey, rim=False),
        poly([(-0.13, 1.61), (-0.22, 1.66), (-0.3, 1.6), (-0.2, 1.57)], grey),
    ])
    eye_slot(rig, 0.15, 1.49, skin=skin, radius=0.02)
    rig.slot("knot", "torso", ell(0.0, 1.28, 0.26, 0.12, red))
    jF = limb_slots(rig, "F", (black, 0.12), (grey, 0.11), None)
    grip = (jF["wrist"][0], jF["wrist"][1] - 0.04)
    rig.slot("katana", "handF", {"blade": poly(along(grip, 30, [
        (0.04, 0.022), (0.5, 0.03), (0.82, 0.05), (0.9, 0.02), (0.82, -0.002), (0.5, -0.01), (0.04, -0.022)]), steel)},
        setup=None)
    rig.slot("katanaHilt", "handF", {"hilt": poly(along(grip, 30, [(-0.14, 0.025), (0.02, 0.025), (0.02, 0.06),
                                                                  (0.045, 0.06), (0.045, -0.06), (0.02, -0.06),
                                                                  (0.02, -0.025), (-0.14, -0.025)]), red)}, setup=None)
    rig.slot("handF", "handF", circ(grip[0], grip[1], 0.066, grey))
    sh = jF["shoulder"]
    slash_slots(rig, {"slash1": crescent(sh, 0.98, -60, 75, 0.16, hexa("#FFE1E6", 0.9)),
                      "slash2": crescent(sh, 1.0, 115, -45, 0.16, hexa("#FFE1E6", 0.9)),
                      "slash3": poly([(0.35, sh[1] - 0.21), (1.45, sh[1] - 0.19), (1.55, sh[1] - 0.17),
                                      (1.45, sh[1] - 0.15), (0.35, sh[1] - 0.13)], hexa(red, 0.85),
                                     outline=False, rim=False)})
    ring_slot(rig, red)
    draw = {"katana": [(0, "blade"), (0.38, None)], "katanaHilt": [(0, "hilt"), (0.38, None)],
            "hilt": [(0, None), (0.38, "main")]}
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-30, 140, 155), "armF2": (20, 0, 5), "handF": (-40, 20, 30),
                                      "torso": (-18, 8, 10), "head": (-6, 6, 6), "armB1": (-30, 40, 40)},
         "slashes": [("slash", "slash1")], "shows": draw},
        {"name": "attack2", "bones": {"armF1": (-150, -290, -312, -360), "armF2": (60, 5, 10), "handF": (50, -30, -40),
                                      "torso": (6, -22, -26), "head": (4, -8, -8), "armB1": (30, -30, -35)},
         "slashes": [("slash", "slash2")], "shows": draw},
        {"name": "attack3", "bones": {"armF1": (-60, 88, 86), "armF2": (110, 2, 5), "handF": (-10, -112, -112),
                                      "torso": (12, -28, -30), "head": (6, 10, 10), "armB1": (60, -40, -45)},
         "slashes": [("slash", "slash3")], "shows": draw},
        # the shuriken cast: the empty hand winds back over the shoulder and flicks forward
        {"name": "throw", "event": "eventAttackSkill2", "duration": 0.36,
         "bones": {"armF1": (-160, 70, 80, 0), "armF2": (-40, 5, 10), "handF": (30, -20, -25),
                   "torso": (-14, 10, 12), "head": (-4, 6, 6), "armB1": (40, -30, -30)}},
    ]
    rig.events["eventAttackSkill2"] = {}
    build_all(rig, H)
    return rig
