"""Authoring helpers for the hero rigs in content/rigs.

Bones and shapes are given in world units of the setup pose (feet at the origin, facing +x, y up);
the helpers turn them into the bone-local numbers the rig format wants. Animations are keyed as
offsets from the setup pose, as the format reads them.
"""
import json
import math


def _r(v):
    return round(v, 4)


def rot(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def hexa(colour, alpha):
    return colour[:7] + "%02X" % int(round(alpha * 255))


class Shape:
    def __init__(self, kind, colour, **kw):
        self.kind, self.colour, self.kw = kind, colour, kw


def poly(points, colour, **flags):
    return Shape("polygon", colour, points=points, **flags)


def ell(cx, cy, w, h, colour, rotation=0, **flags):
    return Shape("ellipse", colour, c=(cx, cy), w=w, h=h, rotation=rotation, **flags)


def circ(cx, cy, radius, colour, **flags):
    return ell(cx, cy, 2 * radius, 2 * radius, colour, **flags)


def cap(a, b, width, colour, **flags):
    return Shape("capsule", colour, a=a, b=b, w=width, **flags)


def rect(cx, cy, w, h, colour, rotation=0, **flags):
    return Shape("rectangle", colour, c=(cx, cy), w=w, h=h, rotation=rotation, **flags)


def crescent(centre, radius, start, end, thickness, colour, steps=14, taper=True, **flags):
    """A slash arc: thick in the middle, pointed at both ends, from `start` to `end` degrees."""
    outer, inner = [], []
    for i in range(steps + 1):
        f = i / steps
        a = math.radians(start + (end - start) * f)
        t = thickness * math.sin(math.pi * f) ** 0.8 if taper else thickness
        outer.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
        inner.append((centre[0] + (radius - t) * math.cos(a), centre[1] + (radius - t) * math.sin(a)))
    pts = outer + (inner[::-1][1:-1] if taper else inner[::-1])
    flags.setdefault("outline", False)
    flags.setdefault("rim", False)
    return poly(pts, colour, **flags)


def star(cx, cy, r_out, r_in, points, colour, rotation=90, **flags):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, colour, **flags)


def flame(base, height, width, lean, colour, **flags):
    """A licking flame from `base` upwards, its tip pushed sideways by `lean`."""
    bx, by = base
    pts = [(bx - width / 2, by), (bx - width * 0.55, by + height * 0.35), (bx - width * 0.2 + lean * 0.5, by + height * 0.7),
           (bx + lean, by + height), (bx + width * 0.25 + lean * 0.4, by + height * 0.6), (bx + width * 0.55, by + height * 0.3),
           (bx + width / 2, by)]
    return poly(pts, colour, **flags)


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = [{"name": "root"}]
        self.world = {"root": (0.0, 0.0, 0.0)}
        self.slots = []
        self.animations = {}
        self.mixes = []
        self.events = {"eventAttack": {}, "eventEndAttack": {}, "footstep": {}}

    # ---- setup ----
    def bone(self, name, parent, x, y, angle, length=0.1):
        px, py, pa = self.world[parent]
        lx, ly = rot((x - px, y - py), -pa)
        self.bones.append({"name": name, "parent": parent, "x": _r(lx), "y": _r(ly),
                           "rotation": _r(angle - pa), "length": length})
        self.world[name] = (x, y, angle)

    def angle(self, bone):
        return self.world[bone][2]

    def _local(self, bone, p):
        bx, by, ba = self.world[bone]
        return rot((p[0] - bx, p[1] - by), -ba)

    def _attachment(self, bone, s):
        ba = self.world[bone][2]
        out = {"type": s.kind, "color": s.colour}
        kw = dict(s.kw)
        if s.kind == "polygon":
            verts = []
            for p in kw.pop("points"):
                lx, ly = self._local(bone, p)
                verts += [_r(lx), _r(ly)]
            out["vertices"] = verts
        elif s.kind == "capsule":
            a, b, w = kw.pop("a"), kw.pop("b"), kw.pop("w")
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            lx, ly = self._local(bone, mid)
            length = math.hypot(b[0] - a[0], b[1] - a[1]) + w
            out.update(x=_r(lx), y=_r(ly), length=_r(length), width=_r(w),
                       rotation=_r(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])) - ba))
        else:
            c = kw.pop("c")
            lx, ly = self._local(bone, c)
            out.update(x=_r(lx), y=_r(ly), width=_r(kw.pop("w")), height=_r(kw.pop("h")),
                       rotation=_r(kw.pop("rotation") - ba))
        out.update(kw)
        return out

    def slot(self, name, bone, shapes, setup="main", colour=None):
        """`shapes`: a Shape, a list of Shapes (one attachment per entry, named main, main2...),
        or a dict of attachment name -> Shape."""
        if isinstance(shapes, Shape):
            shapes = {"main": shapes}
        s = {"name": name, "bone": bone}
        if colour:
            s["color"] = colour
        if setup:
            s["attachment"] = setup
        s["attachments"] = {k: self._attachment(bone, v) for k, v in shapes.items()}
        self.slots.append(s)

    def layers(self, prefix, bone, shapes, colour=None):
        """Several always-visible shapes on one bone, each in its own slot, back to front."""
        for i, s in enumerate(shapes):
            self.slot(f"{prefix}{i}" if i else prefix, bone, s, colour=colour)

    def anim(self, name, duration):
        a = Anim(self, name, duration)
        self.animations[name] = a
        return a

    def mix(self, a, b, d):
        self.mixes.append({"from": a, "to": b, "duration": d})

    def to_json(self):
        return {
            "name": self.name,
            "style": {"outlineWidth": 0.04, "outlineShade": 0.45, "rimShade": 1.3, "rimFraction": 0.2,
                      "circleSegments": 18},
            "defaultMix": 0.1,
            "bones": self.bones,
            "slots": self.slots,
            "events": self.events,
            "animations": {k: v.to_json() for k, v in self.animations.items()},
            "mixes": self.mixes,
        }

    def write(self, path):
        with open(path, "w") as f:
            f.write(dump(self.to_json()))


class Anim:
    def __init__(self, rig, name, duration):
        self.rig, self.name, self.duration = rig, name, duration
        self.bones, self.slots, self.events = {}, {}, []

    def _keys(self, keys, fields, curve):
        out, last_t = [], -1
        for k in sorted(keys, key=lambda k: k[0]):
            t = min(max(k[0], 0.0), self.duration)
            if t <= last_t:
                continue
            last_t = t
            d = {"time": _r(t)}
            for f, v in zip(fields, k[1:]):
                d[f] = _r(v) if isinstance(v, float) else v
            c = k[len(fields) + 1] if len(k) > len(fields) + 1 else curve
            if c != "linear":
                d["curve"] = c
            out.append(d)
        return out

    def rot(self, bone, keys, curve="easeInOut"):
        assert bone in self.rig.world, bone
        self.bones.setdefault(bone, {})["rotate"] = self._keys(keys, ["angle"], curve)

    def move(self, bone, keys, curve="easeInOut"):
        assert bone in self.rig.world, bone
        self.bones.setdefault(bone, {})["translate"] = self._keys(keys, ["x", "y"], curve)

    def scale(self, bone, keys, curve="easeInOut"):
        assert bone in self.rig.world, bone
        self.bones.setdefault(bone, {})["scale"] = self._keys(keys, ["x", "y"], curve)

    def color(self, slot, keys, curve="linear"):
        self.slots.setdefault(slot, {})["color"] = self._keys(keys, ["color"], curve)

    def show(self, slot, keys):
        self.slots.setdefault(slot, {})["attachment"] = self._keys(keys, ["name"], "linear")

    def event(self, t, name):
        self.events.append({"time": _r(t), "name": name})

    def to_json(self):
        out = {"duration": _r(self.duration)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out


def dump(obj):
    """JSON with one bone, slot, attachment or timeline per line: small diffs, easy to read."""
    def inline(v):
        return json.dumps(v, separators=(", ", ": "))

    def walk(v, depth):
        pad = "  " * depth
        if isinstance(v, dict):
            if depth >= 3 or all(not isinstance(x, (dict, list)) for x in v.values()):
                return inline(v)
            items = [f'{pad}  {json.dumps(k)}: {walk(x, depth + 1)}' for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(v, list):
            if depth >= 3 or all(not isinstance(x, (dict, list)) for x in v):
                return inline(v)
            items = [f"{pad}  {walk(x, depth + 1)}" for x in v]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        return inline(v)
    return walk(obj, 0) + "\n"
