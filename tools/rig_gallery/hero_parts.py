"""Parts every hero rig shares: the hero's proportions record, limb and leg slots, boots, a blinking eye and
slash effects."""
from body import joints
from riglib import cap, circ, ell, poly, rect

BACK = "#B0B0B8"  # tint of the far arm and leg: a step darker, so the limbs read apart


class Hero:
    def __init__(self, **kw):
        self.chains = []
        self.attacks = []
        self.idle_pose, self.run_pose, self.hold_pose = {}, {}, {}
        self.run_lean, self.run_thigh, self.run_arm = -14.0, 0.0, 0.0
        self.run_chain = [55, 8]
        self.attack_lean = -8.0
        self.__dict__.update(kw)


def side_of(rig, names):
    """+1 when turning a chain counter-clockwise swings it towards the back, -1 otherwise."""
    a = rig.angle(names[0]) % 360
    return -1 if a > 180 else 1


def limb_slots(rig, side, upper, lower, hand, tint=None):
    """upper/lower: (colour, width[, extra shapes]); hand: list of shapes on the hand bone."""
    j = joints(rig, side)
    key = "arm" + side
    rig.slot(key + "1", key + "1", cap(j["shoulder"], j["elbow"], upper[1], upper[0]), colour=tint)
    rig.slot(key + "2", key + "2", cap(j["elbow"], j["wrist"], lower[1], lower[0]), colour=tint)
    for i, s in enumerate(upper[2] if len(upper) > 2 else []):
        rig.slot(f"{key}1x{i}", key + "1", s, colour=tint)
    for i, s in enumerate(lower[2] if len(lower) > 2 else []):
        rig.slot(f"{key}2x{i}", key + "2", s, colour=tint)
    return j


def leg_slots(rig, side, thigh, shin, foot, tint=None):
    j = joints(rig, side)
    key = "leg" + side
    rig.slot(key + "1", key + "1", cap(j["hipj"], j["knee"], thigh[1], thigh[0]), colour=tint)
    rig.slot(key + "2", key + "2", cap(j["knee"], j["ankle"], shin[1], shin[0]), colour=tint)
    for i, s in enumerate(shin[2] if len(shin) > 2 else []):
        rig.slot(f"{key}2x{i}", key + "2", s, colour=tint)
    rig.slot("foot" + side, "foot" + side, foot(j["ankle"]), colour=tint)


def boot(colour, toe=0.17, heel=0.07, top=0.09):
    def make(a):
        x, y = a
        return poly([(x - heel, y - 0.08), (x + toe, y - 0.08), (x + toe + 0.01, y - 0.04), (x + toe - 0.06, y + 0.0),
                     (x + 0.06, y + top * 0.6), (x + 0.05, y + top), (x - heel + 0.01, y + top)], colour)
    return make


def eye_slot(rig, x, y, colour="#16161C", skin=None, white="#FFFFFF", radius=0.024):
    """An eye that blinks: the white and pupil, or (closed) a lid over them."""
    if skin:
        rig.slot("eyeWhite", "head", ell(x, y, radius * 2.6, radius * 3, white, rim=False, outline=False))
        closed = ell(x, y, radius * 2.8, radius * 3.2, skin, rim=False)
    else:
        closed = rect(x, y - 0.005, radius * 2.4, 0.014, colour, outline=False, rim=False)
    rig.slot("eye", "head", {"open": circ(x + radius * 0.3, y, radius, colour, rim=False), "closed": closed},
             setup="open")


def slash_slots(rig, shapes, names=("slash",)):
    for n in names:
        rig.slot(n, "fx", {k: v for k, v in shapes.items() if v is not None}, setup=None)
