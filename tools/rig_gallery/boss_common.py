"""Shared pieces of the boss rigs: a rig that remembers bone lengths, sampled waves, and the animations
every boss has in the same shape (hurt flinch, dying slump, death with a fade).

Boss rigs face +x with their feet (or hover point) at y = 0; the boss templates mirror them to face the hero.
Every boss has "idle", "move", "appear", "hurt", "gonna_die" and "death"; its attacks carry "eventAttack"
where the blow lands or the shot leaves.
"""
import math

from riglib import Rig

WHITE = "#FFFFFF"


class BossRig(Rig):
    def __init__(self, name):
        super().__init__(name)
        self.length = {}
        self.events = {"eventAttack": {}}

    def bone(self, name, parent, x, y, angle, length=0.1):
        super().bone(name, parent, x, y, angle, length)
        self.length[name] = length

    def end(self, bone):
        x, y, a = self.world[bone]
        ln = self.length[bone]
        return (x + ln * math.cos(math.radians(a)), y + ln * math.sin(math.radians(a)))

    def chain(self, prefix, parent, start, angles, lengths):
        names, p, par = [], start, parent
        for i, (a, ln) in enumerate(zip(angles, lengths), 1):
            n = f"{prefix}{i}"
            self.bone(n, par, p[0], p[1], a, ln)
            p = self.end(n)
            names.append(n)
            par = n
        return names


def sampled(duration, f, n=12, curve="linear"):
    return [(duration * i / n, f(duration * i / n), curve) for i in range(n + 1)]


def wave(a, bone, amp, period, phase=0.0, base=0.0, n=12):
    a.rot(bone, sampled(a.duration, lambda t: base + amp * math.sin(2 * math.pi * (t / period - phase)), n))


def chain_wave(a, names, amp, period, lag=0.08, grow=1.2):
    """Hair, tails and cloth: each bone of the chain waves a little later and wider than the one before."""
    for i, n in enumerate(names):
        wave(a, n, amp * grow ** i, period, phase=lag * i / period)


def sampled_pairs(duration, f, n=12, curve="linear"):
    """Keys for translate or scale timelines: f(t) gives (x, y)."""
    return [(duration * i / n,) + tuple(f(duration * i / n)) + (curve,) for i in range(n + 1)]


def bob(a, bone, dy, period, n=12):
    a.move(bone, sampled_pairs(a.duration, lambda t: (0.0, dy * math.sin(2 * math.pi * t / period)), n))


def pose(a, bone, keys, curve="easeInOut"):
    """keys: (time, angle[, curve]) for one bone; the curve is the one towards the next key."""
    a.rot(bone, [(k[0], k[1], k[2] if len(k) > 2 else curve) for k in keys])


def fade_out(a, rig, t0, t1):
    for s in rig.slots:
        a.color(s["name"], [(t0, WHITE + "FF"), (t1, WHITE + "00")])


def hurt(rig, body, head):
    """A sharp flinch back, over in 0.35 s (played on its own track over whatever the boss does)."""
    a = rig.anim("hurt", 0.35)
    pose(a, body, [(0, 0), (0.06, 9), (0.35, 0)])
    pose(a, head, [(0, 0), (0.05, 14), (0.35, 0)])
    return a


def gonna_die(rig, root, body, head, tilt=-18):
    """Slumped and trembling while the soul escapes: a loop."""
    a = rig.anim("gonna_die", 0.6)
    a.rot(body, sampled(0.6, lambda t: tilt + 2.5 * math.sin(2 * math.pi * t / 0.15), 12))
    pose(a, head, [(0, -20), (0.3, -26), (0.6, -20)])
    a.move(root, sampled_pairs(0.6, lambda t: (0.03 * math.sin(2 * math.pi * t / 0.1), -0.05), 12))
    return a


def death(rig, root, fall=(-0.4, -0.2), turn=-70, duration=1.4):
    """Topples backwards and fades out."""
    a = rig.anim("death", duration)
    a.rot(root, [(0, 0), (duration * 0.45, turn, "easeIn"), (duration, turn)])
    a.move(root, [(0, 0, 0), (duration * 0.45, fall[0], fall[1], "easeIn"), (duration, fall[0], fall[1])])
    fade_out(a, rig, duration * 0.5, duration)
    return a


def pulse(a, bone, k, period):
    a.scale(bone, sampled_pairs(a.duration, lambda t: (1 + k * math.sin(2 * math.pi * t / period),
                                                       1 + k * math.sin(2 * math.pi * t / period))))
