"""The Raven hero rig."""
from anims import build_all, glow_slots, ring_slot
from body import Body, along, build_skeleton, chain, joints
from hero_parts import BACK, Hero, boot, eye_slot, leg_slots, limb_slots, side_of, slash_slots
from riglib import circ, crescent, ell, hexa, poly, rect, star


def build():
    coat, foam, brass = "#1F4E79", "#E8F4F8", "#C9A227"
    skin, hair, hat, breeches, boots, steel = "#E8C39E", "#2A1E18", "#1A1F2B", "#2B3445", "#2A1E18", "#C8D0D8"
    b = Body()
    rig = build_skeleton("raven", b)
    coat_tails = chain(rig, "coat", "hip", (-0.1, 0.84), [258, 262], [0.22, 0.24])
    feather = chain(rig, "feather", "head", (-0.1, 1.76), [150], [0.18])
    H = Hero(chains=[(coat_tails, side_of(rig, coat_tails)), (feather, side_of(rig, feather))],
             run_chain=[45, 10])

    glow_slots(rig, "#FFF1B8", foam)
    # coat tails behind everything, with the foam lining showing on the inside edge
    rig.slot("coat1", "coat1", poly([(-0.18, 0.88), (0.0, 0.86), (-0.04, 0.6), (-0.2, 0.6)], coat))
    rig.slot("coat2", "coat2", poly([(-0.21, 0.64), (-0.05, 0.64), (-0.1, 0.36), (-0.17, 0.42), (-0.25, 0.34),
                                     (-0.24, 0.5)], coat))
    rig.slot("coat2x", "coat2", poly([(-0.07, 0.62), (-0.04, 0.62), (-0.09, 0.39), (-0.11, 0.42)], foam,
                                     rim=False))
    rig.slot("feather1", "feather1", ell(-0.19, 1.81, 0.24, 0.07, foam, rotation=-28))
    # far arm, then the legs
    limb_slots(rig, "B", (coat, 0.15), (coat, 0.14, [ell(rig.world["handB"][0], rig.world["handB"][1] + 0.05,
                                                          0.19, 0.1, foam)]), None, tint=BACK)
    rig.slot("handB", "handB", circ(rig.world["handB"][0], rig.world["handB"][1] - 0.05, 0.072, skin), colour=BACK)
    leg_slots(rig, "B", (breeches, 0.17), (boots, 0.16, [ell(-0.035, 0.47, 0.2, 0.09, boots)]), boot(boots),
              tint=BACK)
    leg_slots(rig, "F", (breeches, 0.17), (boots, 0.16, [ell(0.035, 0.47, 0.2, 0.09, boots)]), boot(boots))
    # the coat's front skirt swings with the hips
    rig.slot("skirt", "hip", poly([(-0.14, 0.86), (0.15, 0.86), (0.19, 0.52), (0.06, 0.5), (-0.02, 0.62)], coat))
    rig.slot("skirtEdge", "hip", poly([(0.13, 0.86), (0.16, 0.86), (0.2, 0.53), (0.17, 0.52)], foam, rim=False))
    rig.layers("torso", "torso", [
        poly([(-0.16, 0.8), (0.15, 0.8), (0.16, 1.0), (0.15, 1.2), (0.09, 1.3), (-0.1, 1.31), (-0.17, 1.2),
              (-0.18, 1.0)], coat),
        poly([(0.05, 1.29), (0.15, 1.2), (0.155, 1.04), (0.1, 1.1), (0.03, 1.2)], foam, rim=False),
        rect(0.0, 0.86, 0.36, 0.07, "#3A2A1E"),
        rect(0.09, 0.86, 0.07, 0.06, brass, rim=False),
        circ(0.125, 1.0, 0.018, brass, outline=False, rim=False),
        circ(0.13, 0.93, 0.018, brass, outline=False, rim=False),
        poly([(-0.13, 1.24), (-0.04, 1.35), (0.02, 1.29), (-0.07, 1.22)], foam),
    ])
    # head: face, hair tied back, moustache, the tricorn with its brass trim
    rig.layers("head", "head", [
        poly([(-0.13, 1.36), (-0.2, 1.3), (-0.22, 1.38), (-0.14, 1.47)], hair),
        ell(0.04, 1.46, 0.37, 0.39, skin),
        poly([(0.2, 1.47), (0.25, 1.41), (0.2, 1.4)], skin, rim=False),
        poly([(0.1, 1.38), (0.2, 1.39), (0.23, 1.35), (0.15, 1.36), (0.11, 1.34)], hair, rim=False),
        poly([(0.1, 1.31), (0.16, 1.3), (0.13, 1.26)], hair, rim=False),
        circ(-0.06, 1.45, 0.04, "#D9AE86", rim=False),
    ])
    eye_slot(rig, 0.14, 1.49, skin=skin)
    rig.layers("hat", "head", [
        poly([(-0.32, 1.66), (-0.2, 1.6), (0.0, 1.58), (0.2, 1.59), (0.38, 1.66), (0.3, 1.68), (0.2, 1.76),
              (0.04, 1.82), (-0.12, 1.8), (-0.22, 1.72)], hat),
        poly([(-0.32, 1.66), (-0.2, 1.6), (0.0, 1.58), (0.2, 1.59), (0.38, 1.66), (0.33, 1.67), (0.2, 1.63),
              (0.0, 1.62), (-0.2, 1.64)], brass, rim=False),
        circ(0.04, 1.71, 0.035, foam, rim=False),
    ])
    # sword arm: sleeve, the wide foam cuff, the cutlass, the hand over the grip
    jF = limb_slots(rig, "F", (coat, 0.15), (coat, 0.14), None)
    wx, wy = jF["wrist"]
    rig.slot("cuffF", "armF2", ell(wx, wy + 0.05, 0.2, 0.11, foam))
    grip = (wx + 0.0, wy - 0.05)
    rig.slot("weapon", "handF", {"cutlass": poly(along(grip, 38, [
        (0.06, 0.03), (0.3, 0.035), (0.52, 0.05), (0.66, 0.07), (0.76, 0.04), (0.72, 0.0), (0.5, -0.01),
        (0.28, -0.02), (0.06, -0.03)]), steel)}, setup="cutlass")
    rig.slot("guard", "handF", poly(along(grip, 38, [(0.02, 0.08), (0.07, 0.06), (0.07, -0.07), (-0.02, -0.09),
                                                       (-0.09, -0.04), (-0.07, 0.0), (0.0, -0.05), (0.03, 0.0)]),
                                    brass))
    rig.slot("handF", "handF", circ(grip[0], grip[1], 0.075, skin))
    sh = joints(rig, "F")["shoulder"]
    slash_slots(rig, {
        "slash1": crescent(sh, 0.95, 115, -40, 0.2, hexa(foam, 0.9)),
        "slash2": crescent(sh, 0.9, -70, 70, 0.18, hexa(foam, 0.9)),
        "slash3": poly([(0.35, sh[1] - 0.22), (1.35, sh[1] - 0.2), (1.45, sh[1] - 0.17), (1.35, sh[1] - 0.14),
                        (0.35, sh[1] - 0.12)], hexa(foam, 0.85), outline=False, rim=False),
    })
    # TIDE: a curling wave of blue and foam rolls out ahead with the tide strike; a ring of water turns
    # around him while the buff lasts. GHOSTSHIP: the raised cutlass glows ghost-green as the ship is called.
    sea, shallow = "#2E6FA8", "#7FC8F8"
    rig.bone("tide", "root", 0.3, 0.0, 0, 0.1)  # on the ground, upright whatever the body does
    rig.slot("tideWave", "tide", {"wave": poly([(0.3, 0.05), (2.7, 0.05), (2.75, 0.5), (2.6, 0.95), (2.75, 1.2),
                                               (2.55, 1.5), (2.2, 1.72), (1.8, 1.7), (1.45, 1.45), (1.0, 1.0),
                                               (0.6, 0.55)], hexa(sea, 0.88))}, setup=None)
    rig.slot("tideCurl", "tide", {"curl": ell(2.3, 1.12, 0.42, 0.5, hexa(shallow, 0.9), outline=False, rim=False)},
             setup=None)
    rig.slot("tideFoam", "tide", {"foam": poly([(1.45, 1.45), (1.8, 1.7), (2.2, 1.72), (2.55, 1.5), (2.75, 1.2),
                                               (2.62, 1.28), (2.45, 1.45), (2.15, 1.58), (1.85, 1.56), (1.55, 1.36)],
                                              foam, outline=False, rim=False)}, setup=None)
    rig.slot("tideAura", "glow", {"aura": crescent((0, 0.85), 0.78, 200, 520, 0.12, hexa(shallow, 0.6), steps=28)},
             setup=None)
    rig.slot("summonGlow", "handF", {"glow": star(grip[0] + 0.55, grip[1] + 0.45, 0.32, 0.1, 6,
                                                  hexa("#C9F2D8", 0.85), outline=False, rim=False)}, setup=None)
    ring_slot(rig, "#FFF1B8")
    H.attacks = [
        {"name": "attack1", "bones": {"armF1": (-150, -290, -312, -360), "armF2": (60, 5, 10), "handF": (40, -40, -50),
                                      "torso": (6, -22, -26), "head": (4, -8, -8), "armB1": (30, -30, -35)},
         "slashes": [("slash", "slash1")]},
        {"name": "attack2", "bones": {"armF1": (-40, 150, 165), "armF2": (10, 0, 5), "handF": (-30, 30, 40),
                                      "torso": (-20, 10, 12), "head": (-6, 8, 8), "armB1": (-30, 40, 40)},
         "slashes": [("slash", "slash2")]},
        {"name": "attack3", "bones": {"armF1": (-60, 88, 86), "armF2": (110, 2, 5), "handF": (-10, -118, -118),
                                      "torso": (12, -28, -30), "head": (6, 10, 10), "armB1": (60, -40, -45),
                                      "armB2": (20, 50, 50)},
         "slashes": [("slash", "slash3")]},
        # the tide strike: a low wind-up and a rising sweep that throws the wave forward
        {"name": "attackSkill1", "duration": 0.5,
         "bones": {"armF1": (-70, 150, 140), "armF2": (40, 0, 5), "handF": (-20, 30, 40), "torso": (14, -16, -12),
                   "head": (6, -6, -6), "armB1": (50, -50, -45)},
         "slashes": [("tideWave", "wave"), ("tideCurl", "curl"), ("tideFoam", "foam")]},
        # the call of the ship: the cutlass raised high, glowing; its release marks nothing the kit waits on
        {"name": "attackSkill2", "event": "eventAttackSkill2", "duration": 0.6,
         "bones": {"armF1": (-30, 165, 160), "armF2": (10, -10, -10), "handF": (-20, 40, 40), "torso": (-6, -14, -12),
                   "head": (-4, -16, -14), "armB1": (20, -40, -40)},
         "slashes": [("summonGlow", "glow")]},
    ]
    rig.events["eventAttackSkill2"] = {}
    build_all(rig, H)
    # the wave rises from the ground as the sweep comes through and rolls on forward
    tide = rig.animations["attackSkill1"]
    tide.scale("tide", [(0, 0.2, 0.1, "easeOut"), (0.1, 1.0, 1.0), (0.26, 1.08, 1.12), (0.5, 1.08, 1.12)])
    tide.move("tide", [(0, -0.2, 0, "easeOut"), (0.26, 0.5, 0), (0.5, 0.7, 0)])
    buff_skill1(rig)
    return rig


def buff_skill1(rig):
    """TIDE's buff pose, looping on the skill track: the cutlass held ready, the ring of water turning."""
    a = rig.anim("buffSkill1", 1.0)
    a.rot("armF1", [(0, 70), (0.5, 78), (1.0, 70)])
    a.rot("armF2", [(0, 20), (0.5, 14), (1.0, 20)])
    a.rot("handF", [(0, -25), (0.5, -30), (1.0, -25)])
    a.show("tideAura", [(0, "aura")])
    a.rot("glow", [(0, 0, "linear"), (0.5, -180, "linear"), (1.0, -360, "linear")])
    a.color("tideAura", [(0, "#FFFFFFB0"), (0.5, "#FFFFFFFF"), (1.0, "#FFFFFFB0")])
