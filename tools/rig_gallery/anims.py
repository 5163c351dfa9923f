"""The hero animation set, shared by every hero rig (same bone names, per-hero attacks and chains)."""
import math

from riglib import hexa

LAG = 0.07  # seconds each secondary bone trails the one before it
LIMBS = ["hip", "torso", "head", "armF1", "armF2", "handF", "armB1", "armB2", "handB",
         "legF1", "legF2", "footF", "legB1", "legB2", "footB"]


def sampled(duration, f, n=12):
    return [(duration * i / n, f(duration * i / n), "linear") for i in range(n + 1)]


def pose_keys(a, times, poses, curve="easeInOut"):
    """poses: list of dicts bone -> angle | (x, y) for hip translate under key 'hipXY' | 'hipS' scale."""
    # In order of first appearance, so the written rig is the same on every run.
    bones = list(dict.fromkeys(b for p in poses for b in p))
    for b in bones:
        last = (0.0, 0.0) if b == "hipXY" else (1.0, 1.0) if b in ("hipS", "torsoS") else 0.0
        keys = []
        for t, p in zip(times, poses):
            last = p.get(b, last)
            keys.append((t, last))
        if b == "hipXY":
            a.move("hip", [(t, v[0], v[1], curve) for t, v in keys])
        elif b in ("hipS", "torsoS"):
            a.scale(b[:-1], [(t, v[0], v[1], curve) for t, v in keys])
        else:
            a.rot(b, [(t, v, curve) for t, v in keys])


def chain_wave(a, chain, base, amp, period, grow=1.25):
    """Loops: every bone of the chain waves, each LAG behind the one before; base is toward the back."""
    names, sign = chain
    for i, n in enumerate(names):
        b0 = base[i] if i < len(base) else base[-1]
        am = amp * grow ** i
        ph = 2 * math.pi * LAG * i / period
        a.rot(n, sampled(a.duration, lambda t, b0=b0, am=am, ph=ph:
                         sign * b0 + am * math.sin(2 * math.pi * t / period - ph)))


def chain_follow(a, chain, keys, curl=0.35):
    """One-shots: bone 0 follows `keys` (time, degrees toward the back); each later bone repeats the
    move LAG later and smaller, which reads as cloth catching up."""
    names, sign = chain
    for i, n in enumerate(names):
        k = curl if i else 1.0
        a.rot(n, [(t + i * LAG, sign * v * k) for t, v in keys])


# ---------------------------------------------------------------- motion

def idle(rig, H):
    a = rig.anim("idle", 1.2)
    a.scale("torso", [(0, 1, 1), (0.6, 0.985, 1.025), (1.2, 1, 1)])
    for b, amp in (("torso", 1.5), ("head", -2.5), ("armF1", 3), ("armB1", -3), ("armF2", 4), ("armB2", 4)):
        base = H.idle_pose.get(b, 0)
        a.rot(b, sampled(1.2, lambda t, amp=amp, base=base: base + amp * math.sin(2 * math.pi * t / 1.2), 8))
    for b, v in H.idle_pose.items():
        if b not in a.bones:
            a.rot(b, [(0, v)])
    for ch in H.chains:
        chain_wave(a, ch, [8, 3], 4, 1.2)
    a.show("eye", [(0, "open"), (0.95, "closed"), (1.05, "open")])


def run(rig, H):
    T = 0.5
    a = rig.anim("Run", T)
    w = 2 * math.pi / T

    def thigh(t):
        return 40 * math.cos(w * t)

    def shin(t):
        ph = (t % T) / T
        if ph < 0.5:
            return -14 - 16 * math.sin(math.pi * ph / 0.5)
        return -25 - 95 * math.sin(math.pi * (ph - 0.5) / 0.5)

    for side, off in (("F", 0.0), ("B", T / 2)):
        a.rot("leg" + side + "1", sampled(T, lambda t, o=off: thigh(t + o) + H.run_thigh, 16))
        a.rot("leg" + side + "2", sampled(T, lambda t, o=off: shin(t + o), 16))
        a.rot("foot" + side, sampled(T, lambda t, o=off: -0.55 * (thigh(t + o) + shin(t + o)) - 8, 16))
        a.rot("arm" + side + "1", sampled(T, lambda t, o=off: -1.1 * thigh(t + o) + H.run_arm, 16))
        a.rot("arm" + side + "2", sampled(T, lambda t, o=off: 75 + 18 * math.sin(w * (t + o)), 16))
    a.move("hip", [(t, 0.0, -0.05 * math.cos(2 * w * (t - 0.04)) + 0.01, c) for t, _, c in sampled(T, float, 16)])
    a.rot("torso", sampled(T, lambda t: H.run_lean + 3 * math.cos(2 * w * t), 8))
    a.rot("head", sampled(T, lambda t: -H.run_lean * 0.5 - 3 * math.cos(2 * w * t), 8))
    for b, v in H.run_pose.items():
        a.rot(b, [(0, v)])
    for ch in H.chains:
        chain_wave(a, ch, H.run_chain, 12, T / 2)
    for t in (0.0, T / 2):
        a.event(t, "footstep")


def jump(rig, H):
    a = rig.anim("Jump", 0.45)
    times = [0, 0.04, 0.13, 0.3, 0.45]
    poses = [
        {"hipXY": (0, 0)},
        {"hipXY": (0, -0.1), "legF1": 38, "legF2": -62, "footF": 24, "legB1": 20, "legB2": -58, "footB": 30,
         "torso": -22, "head": 10, "armF1": -35, "armF2": 30, "armB1": -45, "armB2": 30},
        {"hipXY": (0, 0.05), "legF1": 8, "legF2": -10, "footF": -30, "legB1": -18, "legB2": -12, "footB": -35,
         "torso": -6, "head": 6, "armF1": 150, "armF2": 20, "armB1": 125, "armB2": 25, "torsoS": (1.06, 1)},
        {"hipXY": (0, 0.06), "legF1": 62, "legF2": -80, "footF": 10, "legB1": 22, "legB2": -85, "footB": -10,
         "torso": -12, "head": 4, "armF1": 55, "armF2": 55, "armB1": 35, "armB2": 60, "torsoS": (1, 1)},
        {},
    ]
    pose_keys(a, times, poses)
    for b, v in H.hold_pose.items():
        a.rot(b, [(0, v)])
    for ch in H.chains:
        chain_follow(a, ch, [(0, H.run_chain[0]), (0.13, 5), (0.3, 40), (0.45, 55)])


def fall(rig, H):
    a = rig.anim("Fall", 0.5)
    times = [0, 0.2, 0.5]
    pose = {"hipXY": (0, 0.02), "legF1": 22, "legF2": -34, "footF": -10, "legB1": -14, "legB2": -55, "footB": -20,
            "torso": 4, "head": 8, "armF1": 140, "armF2": 35, "armB1": 112, "armB2": 40}
    pose_keys(a, times, [{"hipXY": (0, 0)}, pose, pose])
    for b, v in H.hold_pose.items():
        a.rot(b, [(0, v)])
    for ch in H.chains:
        chain_follow(a, ch, [(0, 30), (0.15, 95), (0.3, 82), (0.45, 100)])


def double_jump(rig, H):
    T = 0.36
    a = rig.anim("DoubleJump", T)
    r = 0.22  # spin about the tucked body's centre, this far above the hip

    def spin(t):
        return -360 * t / T

    a.rot("hip", sampled(T, spin, 12))
    a.move("hip", [(T * i / 12, r * math.sin(math.radians(-spin(T * i / 12))) + 0.0,
                    0.1 + r - r * math.cos(math.radians(spin(T * i / 12))), "linear") for i in range(13)])
    tuck = {"legF1": 95, "legF2": -118, "footF": 20, "legB1": 82, "legB2": -122, "footB": 15, "torso": -32,
            "head": -14, "armF1": 55, "armF2": 80, "armB1": 32, "armB2": 88}
    tuck.update(H.hold_pose)
    for b, v in tuck.items():
        a.rot(b, [(0, v)])
    for names, sign in H.chains:
        chain_wave(a, (names, 1), [40, 15], 10, T / 2)


def death(rig, H, name, forward):
    a = rig.anim(name, 1.1 if forward else 1.0)
    if not forward:
        times = [0, 0.08, 0.3, 0.55, 0.68, 0.85]
        poses = [
            {"hipXY": (0, 0), "hip": 0},
            {"hipXY": (-0.06, 0.02), "torso": 18, "head": 25, "armF1": 100, "armF2": 20, "armB1": 80,
             "legF1": 15, "legB1": -10, "handF": 20},
            {"hipXY": (-0.15, -0.3), "hip": 25, "legF1": 60, "legF2": -100, "legB1": 40, "legB2": -90,
             "torso": 10, "head": 10, "armF1": 150, "armB1": 120, "armF2": 10},
            {"hipXY": (-0.35, -0.6), "hip": 82, "legF1": 25, "legF2": -45, "legB1": 10, "legB2": -20,
             "torso": 5, "head": 12, "armF1": 165, "armF2": 10, "armB1": 172, "handF": 60},
            {"hipXY": (-0.36, -0.55), "hip": 78},
            {"hipXY": (-0.37, -0.62), "hip": 84, "legF1": 18, "legF2": -28, "head": 16, "armF1": 176},
        ]
        follow = [(0, 0), (0.08, 30), (0.3, -10), (0.55, 70), (0.7, 40), (1.0, 45)]
    else:
        times = [0, 0.08, 0.3, 0.55, 0.7, 0.9]
        poses = [
            {"hipXY": (0, 0), "hip": 0},
            {"hipXY": (0.05, 0), "torso": -25, "head": -20, "armF1": -50, "armB1": -40, "armF2": 30},
            {"hipXY": (0.05, -0.38), "hip": -10, "legF1": 75, "legF2": -120, "legB1": 50, "legB2": -115,
             "torso": -20, "head": -5, "armF1": 40, "armB1": 30, "armF2": 20, "footF": 30, "footB": 30},
            {"hipXY": (0.12, -0.6), "hip": -78, "legF1": 0, "legF2": -10, "legB1": -5, "legB2": -30,
             "torso": -5, "head": -12, "armF1": 150, "armB1": 140, "armF2": 15, "handF": -40},
            {"hipXY": (0.13, -0.56), "hip": -74},
            {"hipXY": (0.14, -0.63), "hip": -82, "legB2": -40, "head": -16, "footF": 10, "footB": 10},
        ]
        follow = [(0, 0), (0.08, -20), (0.3, 30), (0.55, 80), (0.7, 50), (1.1, 60)]
    pose_keys(a, times, poses)
    for ch in H.chains:
        chain_follow(a, ch, follow)
    a.show("eye", [(0, "open"), (0.5, "closed")])


def reborn(rig, H):
    a = rig.anim("reborn", 1.2)
    lying = {"hipXY": (-0.37, -0.62), "hip": 84, "legF1": 18, "legF2": -28, "legB1": 10, "legB2": -20,
             "torso": 5, "head": 16, "armF1": 176, "armF2": 10, "armB1": 172, "handF": 60}
    times = [0, 0.25, 0.5, 0.82, 1.02, 1.1, 1.2]
    poses = [
        lying,
        {"hipXY": (-0.2, -0.3), "hip": 40, "legF1": 40, "legF2": -60, "torso": 0, "head": 0, "armF1": 90,
         "armB1": 80, "handF": 20},
        {"hipXY": (0, 0.25), "hip": 0, "legF1": 6, "legF2": -12, "legB1": -6, "legB2": -10, "footF": -25,
         "footB": -25, "torso": 4, "head": 15, "armF1": 150, "armF2": 0, "armB1": 130, "armB2": 0, "handF": 0,
         "hipS": (1, 1)},
        {"hipXY": (0, 0.3), "armF1": 160, "armB1": 140},
        {"hipXY": (0, -0.08), "legF1": 28, "legF2": -48, "legB1": 22, "legB2": -46, "footF": 20, "footB": 24,
         "torso": -8, "head": 0, "armF1": 30, "armF2": 40, "armB1": 20, "armB2": 40, "hipS": (0.85, 1.08)},
        {"hipXY": (0, 0), "hipS": (1, 1)},
        {"hipXY": (0, 0), "hip": 0, "legF1": 0, "legF2": 0, "legB1": 0, "legB2": 0, "footF": 0, "footB": 0,
         "torso": 0, "head": 0, "armF1": 0, "armF2": 0, "armB1": 0, "armB2": 0, "handF": 0, "hipS": (1, 1)},
    ]
    pose_keys(a, times, poses)
    for ch in H.chains:
        chain_follow(a, ch, [(0, 45), (0.3, 20), (0.5, 70), (0.82, 60), (1.02, 10), (1.2, 0)])
    a.show("aura", [(0, "aura"), (1.2, None)])
    a.show("rays", [(0, "rays"), (1.2, None)])
    a.show("ring", [(0, None), (0.95, "ring"), (1.2, None)])
    a.color("aura", [(0, "#FFFFFF00"), (0.3, "#FFFFFFE0"), (0.85, "#FFFFFFFF"), (1.2, "#FFFFFF00")])
    a.color("rays", [(0, "#FFFFFF00"), (0.4, "#FFFFFFB0"), (0.9, "#FFFFFFC0"), (1.2, "#FFFFFF00")])
    a.color("ring", [(0.95, "#FFFFFFFF"), (1.2, "#FFFFFF00")])
    a.scale("glow", [(0, 0.3, 0.3), (0.5, 1.1, 1.1), (0.85, 1.25, 1.25), (1.2, 1.5, 1.5)])
    a.rot("glow", [(0, 0, "linear"), (1.2, -80)])
    a.move("glow", [(0, -0.3, -0.5), (0.5, 0, 0.3), (0.85, 0, 0.3), (1.05, 0, 0)])
    a.scale("glowRing", [(0.95, 0.3, 0.3, "easeOut"), (1.2, 1.6, 0.8)])
    a.show("eye", [(0, "closed"), (0.45, "open")])


# ---------------------------------------------------------------- attacks

def attack(rig, H, spec):
    """spec: name, keyed bones {bone: (wind, strike, follow)}, slashes [(slot, attachment)], extra shows."""
    d = spec.get("duration", 0.42)
    a = rig.anim(spec["name"], d)
    tw, th, tf = 0.05, 0.1, 0.2
    for b, (wind, strike, follow, *rest) in spec["bones"].items():
        end = rest[0] if rest else 0
        start = H.run_pose.get(b, 0) if b == "torso" else 0
        a.rot(b, [(0, start + (H.attack_lean if b == "torso" else 0), "easeOut"), (tw, wind, "easeIn"),
                  (th, strike, "easeOut"), (tf, follow), (d, end)])
    for slot, att in spec.get("slashes", []):
        a.show(slot, [(0, None), (tw + 0.015, att), (tf + 0.06, None)])
        a.color(slot, [(tw + 0.015, "#FFFFFFC0"), (th, "#FFFFFFFF"), (tf + 0.06, "#FFFFFF00")])
    for slot, keys in spec.get("shows", {}).items():
        a.show(slot, keys)
    # A skill's cast names its own release event; base attacks also mark their end.
    hit = spec.get("event", "eventAttack")
    a.event(th, hit)
    if hit == "eventAttack":
        a.event(tf + 0.1, "eventEndAttack")


def build_motion(rig, H):
    """The running model's animations: what every runner of the stage plays."""
    idle(rig, H)
    run(rig, H)
    jump(rig, H)
    double_jump(rig, H)
    fall(rig, H)


def build_attacks(rig, H):
    for spec in H.attacks:
        attack(rig, H, spec)


def motion_mixes(rig):
    rig.mix("Run", "Jump", 0.04)
    rig.mix("Jump", "Fall", 0.2)
    rig.mix("DoubleJump", "Fall", 0.15)
    rig.mix("Fall", "Run", 0.06)


def build_all(rig, H):
    build_motion(rig, H)
    death(rig, H, "death", forward=False)
    death(rig, H, "death2", forward=True)
    reborn(rig, H)
    build_attacks(rig, H)
    motion_mixes(rig)
    rig.mix("death", "reborn", 0.2)
    rig.mix("death2", "reborn", 0.2)


def glow_slots(rig, colour, ring_colour):
    """Reborn light: aura and rays behind the body (added first), the landing ring in front (later)."""
    from riglib import circ, star
    rig.slot("aura", "glow", {"aura": circ(0, 0.85, 0.75, hexa(colour, 0.45), outline=False, rim=False)},
             setup=None)
    rig.slot("rays", "glow", {"rays": star(0, 0.85, 1.1, 0.35, 8, hexa(colour, 0.35), outline=False, rim=False)},
             setup=None)
    return ring_colour


def ring_slot(rig, colour):
    from riglib import crescent
    rig.bone("glowRing", "root", 0, 0.05, 0, 0.1)
    ring = crescent((0, 0.05), 0.8, 5, 355, 0.08, hexa(colour, 0.9), steps=30, taper=False)
    rig.slot("ring", "glowRing", {"ring": ring}, setup=None)
